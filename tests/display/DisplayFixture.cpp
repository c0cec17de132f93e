/*
 * Helpers for the display tests: they find an entry by its code and its row in the hit list, click
 * it, and turn the pane's colouring into a byte mask. RedMarks and MarksOf build masks of the same
 * shape, with red or marked characters and line ends kept and every other byte written as "_", so
 * the two compare byte for byte.
 */
#include "DisplayFixture.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <string>

namespace {

// Bytes of the character at `at`: a line end, a double-byte character or one byte.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // A CR LF pair is one character, and RedMarks advances the document position by one for it.
  if (text.substr(at, 2) == "\r\n") return 2;
  return sys::IsLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
}

}  // namespace

EntryNumber DisplayTest::EntryWithCode(std::string_view code) {
  // Entry 0 is skipped; with no match the test fails and 0 comes back.
  for (EntryNumber e = 1; e < EntryCount; ++e) {
    std::string_view heading = EntryHeadings[e];
    heading.remove_prefix(heading.find_first_not_of(' '));
    // The blank after the code keeps "01" from matching the heading of "012".
    if (heading.starts_with(code) && heading.substr(code.size(), 1) == " ") return e;
  }
  ADD_FAILURE() << "no entry with code " << code;
  return 0;
}

int DisplayTest::RowOf(EntryNumber e) {
  for (int r = 0; r < Form().ListView1->Items()->Count(); ++r) {
    // HitEntries counts from 1, so row r stands for HitEntries[r + 1].
    if (HitEntries[r + 1] == e) return r;
  }
  return -1;
}

void DisplayTest::Choose(EntryNumber e) {
  const int row = RowOf(e);
  ASSERT_GE(row, 0) << "no row for " << Utf8(EntryHeadings[e]);
  QTreeWidget* list = Form().ListView1->List();
  list->scrollToItem(list->topLevelItem(row));
  ClickRow(Form().ListView1, row);
}

void DisplayTest::ClickMode(vcl::TSpeedButton* button) {
  Click(button->Widget());
}

AnsiString DisplayTest::RedMarks(vcl::TRichEdit* pane) {
  const AnsiString text = pane->Text();
  QTextDocument* document = pane->Edit()->document();
  AnsiString marks;
  int position = 0;
  for (std::size_t at = 0; at < text.size(); ++position) {
    const std::size_t length = CharacterLength(text, at);
    QTextCursor cursor(document);
    // A cursor's char format is that of the character before it, so position + 1 reads the
    // character at position.
    cursor.setPosition(position + 1);
    const bool red = cursor.charFormat().foreground().color() == QColor(255, 0, 0);
    const std::string_view character = std::string_view(text).substr(at, length);
    marks += red || character == "\r\n" ? std::string(character) : std::string(length, '_');
    at += length;
  }
  return marks;
}

AnsiString DisplayTest::MarksOf(std::string_view text,
                                std::initializer_list<std::string_view> words) {
  std::string red(text.size(), '_');
  for (std::string_view word : words) {
    // Steps by whole characters so that no match starts on a trail byte, and resumes after a
    // match: "66" in "666" gives "66_".
    for (std::size_t at = 0; at < text.size();) {
      if (text.substr(at, word.size()) == word) {
        red.replace(at, word.size(), word);
        at += word.size();
      } else {
        at += CharacterLength(text, at);
      }
    }
  }
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
       at = text.find("\r\n", at + 2)) {
    red.replace(at, 2, "\r\n");
  }
  return red;
}

int DisplayTest::RunCount(std::string_view marks) {
  int runs = 0;
  bool inRun = false;
  for (std::size_t at = 0; at < marks.size(); ++at) {
    const bool red = marks[at] != '_' && marks[at] != '\r' && marks[at] != '\n';
    if (red && !inRun) ++runs;
    inRun = red;
  }
  return runs;
}

void DisplayTest::ExpectShownFromStart(vcl::TRichEdit* pane) {
  EXPECT_EQ(pane->SelLength(), 0);
  EXPECT_EQ(pane->SelStart(), 0);
  EXPECT_EQ(pane->Edit()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(pane->WordWrap());
  EXPECT_EQ(pane->Edit()->lineWrapMode(), QTextEdit::WidgetWidth);
}
