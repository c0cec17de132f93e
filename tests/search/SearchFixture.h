// The main window for the search tests, with what they read back: the rows of a result list,
// the texts the hit-count display took, and the count texts as the user should see them.
#pragma once

#include <string>
#include <vector>

#include "WindowFixture.h"

class SearchTest : public WindowTest {
 protected:
  void SetUp() override;

  // The captions of a list's rows, in order.
  static std::vector<AnsiString> Rows(vcl::TListView* list);
  // The headings of the given entries, as rows of the heading and explanation list show them.
  static std::vector<AnsiString> HeadingRows(const std::vector<int>& entries);
  // The entries that the first `rows` cells of HitEntries give to the rows.
  static std::vector<int> HitRows(int rows);

  // "ヒット件数 ＝ " and the count, and the note that follows the count from 200 hits on.
  static AnsiString CountText(int count);
  static AnsiString CountNote();

  // Every text the hit-count display took since the last call, in order; a search with a word
  // leaves two (emptied, then the count), an emptying one.
  std::vector<AnsiString> TakeCountDisplayTexts();

  // Clicks a mode button with the left mouse button.
  static void ClickMode(vcl::TSpeedButton* button);
  // Presses and releases a mouse button over the middle of the text pane.
  void ClickPane(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Selects `length` bytes of the text pane from byte `start`.
  void SelectInPane(int start, int length);
  // Puts the focus into the search box with a click and types at the end of its text.
  void ClickAndType(const QString& text);

 private:
  std::vector<AnsiString> countDisplayTexts_;
};
