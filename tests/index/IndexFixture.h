// The window with the index search chosen, and what the index tests read back from it: the rows
// of the index list and the red runs of the text pane. Texts are read back as UTF-8, so that
// expectations and failure messages are readable.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "WindowFixture.h"

class IndexTest : public WindowTest {
 protected:
  void SetUp() override;

  // Row `row` of the index list: its caption and its reading.
  std::string Caption(int row);
  std::string Reading(int row);
  int RowCount() { return Form().ListView2->Items()->Count(); }

  // Chooses row `row` with the mouse.
  void ChooseRow(int row) { ClickRow(Form().ListView2, row); }
  // Presses a key in the index list.
  void ListKey(int key) { Key(Form().ListView2->List(), key); }
  // Edits the caption of row `row` in place as the user does: the row is chosen, clicked again, all
  // of its text selected, the new text typed, Enter.
  void EditCaption(int row, const QString& text);
  // Drags the splitter by `dx` pixels.
  void DragSplitter(int dx);

  // The maximal runs of red characters in the text pane, in text order. Fails the test on a
  // character that is neither black nor red.
  std::vector<std::string> RedRuns();
};
