// The text pane on its own: positions and lengths in bytes of the code page text mapped onto the
// Qt document, the text as read and assigned, the find, word wrap, and the user's edits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CodePage.h"
#include "System/Cp932.h"
#include "Vcl/RichEdit.h"

namespace {

using namespace std::string_view_literals;
using sys::AnsiString;
using vcl::TRichEdit;

// A shown pane in a window of its own.
class PaneTest : public testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(300, 200);
    pane_ = new TRichEdit(host_.get());
    pane_->SetBounds(0, 0, 300, 200);
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
  }
  void TearDown() override {
    delete pane_;
    host_.reset();
  }

  QTextEdit* Edit() { return pane_->Edit(); }
  // The Qt characters selected, as Unicode.
  QString Selected() { return Edit()->textCursor().selectedText(); }
  void Type(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, modifiers, QString(c));
      QApplication::sendEvent(Edit(), &press);
    }
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Edit(), static_cast<Qt::Key>(key), modifiers);
  }
  // Colour of the character at Qt position `position`.
  QColor ColourAt(int position) {
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
  }

  std::unique_ptr<QWidget> host_;
  TRichEdit* pane_ = nullptr;
};

// One character of a text: as the document holds it, and as the code page text holds it.
struct Character {
  const char* unicode;  // UTF-8; "\n" for a line end
  std::string_view bytes;
};

struct MappingCase {
  const char* name;
  std::vector<Character> characters;
};

void PrintTo(const MappingCase& c, std::ostream* os) {
  *os << c.name;
}

class PositionTest : public PaneTest, public testing::WithParamInterface<MappingCase> {};

// Every character is found at its bytes, with a line end taking two, and a position inside a
// character stands for the whole character.
TEST_P(PositionTest, PositionsCountBytesOfTheCodePageText) {
  const MappingCase& c = GetParam();
  QString unicode;
  AnsiString bytes;
  std::vector<int> starts;
  for (const Character& ch : c.characters) {
    unicode += QString::fromUtf8(ch.unicode);
    starts.push_back(static_cast<int>(bytes.size()));
    bytes += ch.bytes;
  }
  starts.push_back(static_cast<int>(bytes.size()));
  Edit()->setPlainText(unicode);
  ASSERT_EQ(pane_->Text(), bytes);

  for (std::size_t i = 0; i < c.characters.size(); ++i) {
    const int start = starts[i];
    const int length = starts[i + 1] - start;
    SCOPED_TRACE("character " + std::to_string(i) + " at byte " + std::to_string(start));
    pane_->SetSelStart(start);
    EXPECT_EQ(pane_->SelStart(), start);
    EXPECT_EQ(pane_->SelLength(), 0);
    pane_->SetSelLength(length);
    EXPECT_EQ(pane_->SelStart(), start);
    EXPECT_EQ(pane_->SelLength(), length);
    EXPECT_EQ(pane_->SelText(), bytes.substr(start, length));
    const QString expected = QString::fromUtf8(c.characters[i].unicode);
    EXPECT_EQ(Selected(), expected == "\n" ? QString(QChar::ParagraphSeparator) : expected);
    for (int inside = start + 1; inside < start + length; ++inside) {
      pane_->SetSelStart(inside);
      EXPECT_EQ(pane_->SelStart(), start) << "from byte " << inside;
    }
  }
  // The whole text, and the insertion point at its end.
  pane_->SetSelStart(0);
  pane_->SetSelLength(static_cast<int>(bytes.size()));
  EXPECT_EQ(pane_->SelText(), bytes);
  pane_->SetSelStart(static_cast<int>(bytes.size()) + 5);
  EXPECT_EQ(pane_->SelStart(), static_cast<int>(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PositionTest,
    testing::Values(
        MappingCase{"SingleAndDoubleByte",
                    {{"a", "a"}, {"あ", "\x82\xA0"}, {"b", "b"}, {"漢", "\x8A\xBF"}, {"c", "c"}}},
        MappingCase{"HalfWidthKatakana",
                    {{"ｶ", "\xB6"}, {"ﾅ", "\xC5"}, {"仮", "\x89\xBC"}, {"ﾞ", "\xDE"}, {"A", "A"}}},
        MappingCase{"LineEnds",
                    {{"一", "\x88\xEA"},
                     {"\n", "\r\n"},
                     {"\n", "\r\n"},
                     {"x", "x"},
                     {"\n", "\r\n"},
                     {"二", "\x93\xF1"}}},
        MappingCase{"TrailingLineEnd", {{"末", "\x96\x96"}, {"\n", "\r\n"}}},
        MappingCase{"CharactersTheCodePageCannotHold",
                    {{"a", "a"}, {"😀", "\x00"sv}, {"あ", "\x82\xA0"}, {"¥", "\x00"sv}, {"b", "b"}}},
        MappingCase{"LeadByteValuesAsTrailBytes",
                    {{"ぃ", "\x82\xA1"}, {"ぁ", "\x82\x9F"}, {"\n", "\r\n"}, {"ア", "\x83\x41"}}}),
    [](const testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

TEST_F(PaneTest, TextIsReadWithCrLfLineEnds) {
  Edit()->setPlainText("a\nb");
  EXPECT_EQ(pane_->Text(), "a\r\nb");
  Edit()->moveCursor(QTextCursor::End);
  Key(Qt::Key_Return);
  Key(Qt::Key_Return, Qt::ShiftModifier);  // a line break within the paragraph
  Type("c");
  EXPECT_EQ(pane_->Text(), "a\r\nb\r\n\r\nc");
  EXPECT_EQ(pane_->SelStart(), 9);
}

TEST_F(PaneTest, AssigningTheTextItHoldsKeepsEveryCharactersFormat) {
  const AnsiString text = Cp("一行目\r\n二行目");
  pane_->SetText(text);
  pane_->SetSelStart(8);
  pane_->SetSelLength(2);
  pane_->SelAttributes()->SetColor(vcl::clRed);
  pane_->SetSelStart(0);

  pane_->SetText(text);
  EXPECT_EQ(ColourAt(4), QColor(255, 0, 0));  // "二"
  EXPECT_EQ(pane_->Text(), text);

  pane_->SetText(Cp("一行目"));
  EXPECT_NE(ColourAt(0), QColor(255, 0, 0));
}

// Code page 932 gives "㈱" two codes; the pane reads back the one it was given until the text is
// edited.
TEST_F(PaneTest, TheAssignedCodesStandUntilTheTextIsEdited) {
  const AnsiString ibm = "\xFA\x58" + Cp("です");
  pane_->SetText(ibm);
  EXPECT_EQ(pane_->Text(), ibm);
  pane_->SetSelStart(0);
  pane_->SetSelLength(2);
  EXPECT_EQ(pane_->SelText(), "\xFA\x58");
  EXPECT_EQ(pane_->FindText("\xFA\x58", 0, 6), 0);
  pane_->SelAttributes()->SetColor(vcl::clRed);
  pane_->SetText(ibm);
  EXPECT_EQ(ColourAt(0), QColor(255, 0, 0));

  Edit()->moveCursor(QTextCursor::End);
  Type("x");
  EXPECT_EQ(pane_->Text(), "\x87\x8A" + Cp("です") + "x");
}

TEST_F(PaneTest, NewTextTakesTheDefaultFormat) {
  pane_->SetText("old");
  pane_->SetSelStart(0);
  pane_->SetSelLength(3);
  pane_->SelAttributes()->SetColor(vcl::clRed);

  pane_->DefAttributes()->SetColor(vcl::clBlack);
  pane_->SetText("");
  pane_->SetText("old\r\nnew");
  for (int position = 0; position < 7; ++position) {
    EXPECT_EQ(ColourAt(position), QColor(0, 0, 0)) << position;
  }
  pane_->DefAttributes()->SetColor(vcl::clRed);
  pane_->SetText("red");
  EXPECT_EQ(ColourAt(1), QColor(255, 0, 0));
}

struct FindCase {
  const char* name;
  AnsiString text;
  AnsiString word;
  int start, length;
  int found;
};

void PrintTo(const FindCase& c, std::ostream* os) {
  *os << c.name;
}

class FindTest : public PaneTest, public testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, FindsTheFirstWholeOccurrenceInTheRange) {
  const FindCase& c = GetParam();
  pane_->SetText(c.text);
  EXPECT_EQ(pane_->FindText(c.word, c.start, c.length), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Words, FindTest,
    testing::Values(FindCase{"FromTheStart", "666 666", "66", 0, 7, 0},
                    FindCase{"AtOrAfterTheStart", "666 666", "66", 1, 6, 1},
                    FindCase{"PastTheStart", "666 666", "66", 2, 5, 4},
                    FindCase{"EndsWithinTheRange", "abcabc", "abc", 1, 5, 3},
                    FindCase{"NotBeyondTheRange", "abcabc", "abc", 1, 4, -1},
                    FindCase{"SameCaseOnly", "NC Nc nC nc", "nc", 0, 11, 9},
                    FindCase{"OtherCaseNotAtAll", "NC", "nc", 0, 2, -1},
                    FindCase{"ATrailByteIsNoCharacter", Cp("ア、"), "A", 0, 4, -1},
                    FindCase{"AfterDoubleByteCharacters", Cp("ア、A"), "A", 0, 5, 4},
                    FindCase{"NoMatchAcrossTwoCharacters", Cp("ああ"), "\xA0\x82", 0, 4, -1},
                    FindCase{"NoMatchEndingInsideACharacter", Cp("あい"), "\x82\xA0\x82", 0, 4, -1},
                    FindCase{"AStartInsideACharacter", Cp("あい"), Cp("い"), 1, 3, 2},
                    FindCase{"NoMatchFromInsideACharacter", Cp("ああ"), "\xA0\x82\xA0", 1, 3, -1},
                    FindCase{"DoubleByteWordOnLaterLines", Cp("研究\r\nの研究\r\n"), Cp("研究"), 2,
                             10, 8},
                    FindCase{"NotPastTheRangesEnd", Cp("研究\r\nの研究\r\n"), Cp("研究"), 2, 9, -1},
                    FindCase{"HalfWidthKatakana", Cp("ｱｲｳｲ"), Cp("ｲ"), 2, 2, 3},
                    FindCase{"ALineEndWhole", "a\r\nb", "\r\n", 0, 4, 1},
                    FindCase{"NotTheHalfOfALineEnd", "a\r\nb", "\n", 0, 4, -1},
                    FindCase{"NotEndingInsideALineEnd", "a\r\nb", "a\r", 0, 4, -1},
                    FindCase{"AcrossALineEnd", "a\r\nb", "a\r\nb", 0, 4, 0},
                    FindCase{"EmptyWord", "abc", "", 0, 3, -1},
                    FindCase{"StartBeyondTheText", "abc", "c", 7, 3, -1}),
    [](const testing::TestParamInfo<FindCase>& info) { return info.param.name; });

// A character the code page cannot hold reads as one byte that matches nothing, not even itself.
TEST_F(PaneTest, TheBytesOfUnheldCharactersMatchNothing) {
  Edit()->setPlainText(QString::fromUtf8("a😀b🙂"));
  ASSERT_EQ(pane_->Text(), AnsiString("a\0b\0", 4));
  EXPECT_EQ(pane_->FindText(AnsiString("\0", 1), 0, 4), -1);
  EXPECT_EQ(pane_->FindText(AnsiString("a\0", 2), 0, 4), -1);
  EXPECT_EQ(pane_->FindText("b", 0, 4), 2);
}

TEST_F(PaneTest, AWordWrapChangeResetsSelectionAndViewAndKeepsFormatsAndFocus) {
  AnsiString text;
  for (int line = 0; line < 60; ++line) text += "line " + std::to_string(line) + "\r\n";
  text += Cp("最後");
  pane_->SetText(text);
  pane_->SetFocus();
  pane_->SetSelStart(static_cast<int>(text.size()) - 4);
  pane_->SetSelLength(4);
  pane_->SelAttributes()->SetColor(vcl::clRed);
  ASSERT_GT(Edit()->verticalScrollBar()->value(), 0);
  pane_->DefAttributes()->SetColor(vcl::clRed);

  pane_->SetWordWrap(true);  // the value it has: nothing happens
  EXPECT_EQ(pane_->SelLength(), 4);

  pane_->SetWordWrap(false);
  EXPECT_FALSE(pane_->WordWrap());
  EXPECT_EQ(Edit()->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_EQ(pane_->SelLength(), 0);
  EXPECT_EQ(pane_->SelStart(), 0);
  EXPECT_EQ(Edit()->verticalScrollBar()->value(), 0);
  EXPECT_EQ(Edit()->horizontalScrollBar()->value(), 0);
  EXPECT_TRUE(pane_->Focused());
  EXPECT_EQ(pane_->Text(), text);
  EXPECT_EQ(ColourAt(Edit()->document()->characterCount() - 2), QColor(255, 0, 0));
  // The default format comes from the font again.
  EXPECT_EQ(pane_->DefaultFormat().foreground().color(), vcl::ColorToQColor(vcl::clWindowText));

  pane_->SetWordWrap(true);
  EXPECT_EQ(Edit()->lineWrapMode(), QTextEdit::WidgetWidth);
}

// A pane without height shows no line, so it lays its text out in the new mode only when it gets
// a height again; the re-creation's state is there at once.
TEST_F(PaneTest, APaneWithoutHeightTakesTheWrapModeWhenItIsGivenOne) {
  pane_->SetText("one\r\ntwo");
  pane_->SetSelStart(5);
  pane_->SetHeight(0);
  pane_->SetWordWrap(false);
  EXPECT_FALSE(pane_->WordWrap());
  EXPECT_EQ(pane_->SelStart(), 0);
  EXPECT_EQ(Edit()->lineWrapMode(), QTextEdit::WidgetWidth);
  pane_->SetHeight(200);
  EXPECT_EQ(Edit()->lineWrapMode(), QTextEdit::NoWrap);

  // Off and on again without height: the widget keeps wrapping throughout.
  pane_->SetWordWrap(true);
  pane_->SetHeight(0);
  pane_->SetWordWrap(false);
  pane_->SetWordWrap(true);
  pane_->SetHeight(200);
  EXPECT_TRUE(pane_->WordWrap());
  EXPECT_EQ(Edit()->lineWrapMode(), QTextEdit::WidgetWidth);
}

// Text written while the pane has no height: once it has its height back, the vertical scroll
// bar shows exactly when the text is taller than the pane, whatever it showed before.
TEST_F(PaneTest, TheScrollBarFollowsTheTextWrittenWithoutHeight) {
  std::string tall;
  for (int line = 0; line < 60; ++line) tall += "line\r\n";
  const struct {
    const char* name;
    std::string before;
    std::string after;
    bool bar;
  } cases[] = {
      {"short after short", "one", "two", false},
      {"tall after short", "one", tall, true},
      {"short after tall", tall, "one", false},
      {"tall after tall", tall, tall + "end", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pane_->SetText(c.before);
    QCoreApplication::processEvents();
    pane_->SetHeight(0);
    pane_->SetText(c.after);
    pane_->SetHeight(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(Edit()->verticalScrollBar()->isVisible(), c.bar);
    EXPECT_EQ(Edit()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  }
}

// Typing, pasting and undoing change the text; positions and the find follow at once.
TEST_F(PaneTest, TheUsersEditsAreMappedAfresh) {
  pane_->SetText(Cp("研究\r\n所"));
  pane_->SetFocus();
  Edit()->moveCursor(QTextCursor::End);
  ASSERT_EQ(pane_->SelStart(), 8);

  Type(QString::fromUtf8("ｹﾝ研究"));
  EXPECT_EQ(pane_->Text(), Cp("研究\r\n所ｹﾝ研究"));
  EXPECT_EQ(pane_->SelStart(), 14);
  EXPECT_EQ(pane_->FindText(Cp("研究"), 2, 12), 10);

  QApplication::clipboard()->setText(QString::fromUtf8("\n貼\r\n"));
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(pane_->Text(), Cp("研究\r\n所ｹﾝ研究\r\n貼\r\n"));
  EXPECT_EQ(pane_->SelStart(), 20);
  EXPECT_EQ(pane_->FindText(Cp("貼"), 0, 20), 16);

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(pane_->Text(), Cp("研究\r\n所ｹﾝ研究"));
  EXPECT_EQ(pane_->SelStart(), 14);
  EXPECT_EQ(pane_->FindText(Cp("貼"), 0, 14), -1);
  EXPECT_EQ(pane_->FindText(Cp("研究"), 2, 12), 10);
}

}  // namespace
