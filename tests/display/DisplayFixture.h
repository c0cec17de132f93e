// The main window for the display tests, with what they read back from the text pane: which
// bytes are red, where the marks of a word belong, and the rows that stand for an entry.
#pragma once

#include <initializer_list>
#include <string_view>

#include "WindowFixture.h"

class DisplayTest : public WindowTest {
 protected:
  // The entry whose heading, without indentation, begins with the code and a blank.
  static EntryNumber EntryWithCode(std::string_view code);
  // The row of ListView1 that stands for the entry, or -1.
  int RowOf(EntryNumber e);
  // Clicks the row of ListView1 that stands for the entry; fails the test when there is none.
  void Choose(EntryNumber e);
  // Clicks a mode button.
  void ClickMode(vcl::TSpeedButton* button);

  // The pane's text with every red character kept and every other byte written as "_"; line
  // ends stay, so the lines stand as the text's lines.
  static AnsiString RedMarks(vcl::TRichEdit* pane);
  // The same for the text in which the words are marked as the marking should do it: each word
  // from the text's start, left to right, at every character where it occurs, going on after the
  // occurrence marked.
  static AnsiString MarksOf(std::string_view text, std::initializer_list<std::string_view> words);
  // The number of maximal runs of red characters in a mask of RedMarks.
  static int RunCount(std::string_view marks);

  // Nothing selected, the insertion point at the start, the first line in view, word wrap on.
  static void ExpectShownFromStart(vcl::TRichEdit* pane);
};
