// Which characters a marking run turns red, through searches and rows chosen by the user, and the
// state a run leaves the pane and the focus in.
#include <QApplication>
#include <QClipboard>

#include "DisplayFixture.h"

namespace {

using RedMarkingTest = DisplayTest;

TEST_F(RedMarkingTest, OverlappingOccurrencesAreMarkedFromTheLeft) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("666");
  Search("66");
  Choose(e);
  ASSERT_EQ(f.RichEdit1->Text(), EntryTexts[e]);
  const AnsiString marks = RedMarks(f.RichEdit1);
  EXPECT_EQ(Utf8(marks), Utf8(MarksOf(EntryTexts[e], {"66"})));
  EXPECT_EQ(RunCount(marks), 5);
  EXPECT_EQ(marks.find("666"), AnsiString::npos);
}

// Eleven occurrences on six lines, among half-width katakana: each mark lies exactly over its
// occurrence, however many line ends and double-byte characters stand before it.
TEST_F(RedMarkingTest, EveryOccurrenceIsMarkedExactlyOnEveryLine) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("011");
  Search(QString::fromUtf8("研究"));
  Choose(e);
  const AnsiString marks = RedMarks(f.RichEdit1);
  EXPECT_EQ(Utf8(marks), Utf8(MarksOf(EntryTexts[e], {Cp("研究")})));
  EXPECT_EQ(RunCount(marks), 11);
}

TEST_F(RedMarkingTest, ALetterMatchesOnlyInTheSameCase) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("551");
  ClickMode(f.SpeedButton2);
  Search("nc");
  Choose(e);
  const AnsiString marks = RedMarks(f.RichEdit1);
  EXPECT_EQ(Utf8(marks), Utf8(MarksOf(EntryTexts[e], {"nc"})));
  EXPECT_EQ(RunCount(marks), 1);
}

// The index search for "A" lists "034-20 AV…". The text of 034 holds no "A", only "、" and "ア",
// whose second byte is the byte of "A": the word marks nothing, the occupation code its one
// occurrence.
TEST_F(RedMarkingTest, AByteThatIsOnlyASecondByteMarksNothing) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("034");
  ASSERT_NE(EntryTexts[e].find('A'), std::string_view::npos);
  ClickMode(f.SpeedButton3);
  Search("A");
  ASSERT_GE(f.ListView2->Items()->Count(), 1);
  ASSERT_EQ(f.ListView2->Items()->Item(0)->Caption().substr(0, 6), "034-20");
  ClickRow(f.ListView2, 0);
  ASSERT_EQ(f.RichEdit1->Text(), EntryTexts[e]);
  const AnsiString marks = RedMarks(f.RichEdit1);
  EXPECT_EQ(Utf8(marks), Utf8(MarksOf(EntryTexts[e], {"034-20"})));
  EXPECT_EQ(RunCount(marks), 1);
}

// Two blanks stand in the indentation of headings but in no text.
TEST_F(RedMarkingTest, AWordThatIsNotInTheTextMarksNothing) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("666");
  Search("  ");
  Choose(e);
  ASSERT_EQ(f.RichEdit1->Text(), EntryTexts[e]);
  EXPECT_EQ(RunCount(RedMarks(f.RichEdit1)), 0);
  ExpectShownFromStart(f.RichEdit1);
  EXPECT_EQ(Focused(), f.ListView1);
}

// A word pasted into the search box may hold half of a line end, which the explanation search
// finds in every text of more than one line. A mark covers whole characters of the pane, so the
// half marks nothing, and the run ends.
TEST_F(RedMarkingTest, HalfALineEndMarksNothing) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("666");
  ClickMode(f.SpeedButton2);
  for (const char* half : {"\n", "\r"}) {
    SCOPED_TRACE(half[0] == '\n' ? "LF" : "CR");
    Click(f.Button1->Widget());
    QApplication::clipboard()->setText(half);
    Key(f.Edit4->Widget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(f.Edit4->Text(), half);
    Choose(e);
    ASSERT_EQ(f.RichEdit1->Text(), EntryTexts[e]);
    EXPECT_EQ(RunCount(RedMarks(f.RichEdit1)), 0);
    ExpectShownFromStart(f.RichEdit1);
  }
}

// The pane stays editable. What the user types and undoes there leaves the marks where they were,
// and undoing never brings back a text the pane held before the display.
TEST_F(RedMarkingTest, TypingAndUndoingInThePaneKeepTheMarks) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("011");
  Search(QString::fromUtf8("研究"));
  Choose(e);
  QWidget* pane = f.RichEdit1->Edit()->viewport();
  Click(pane);
  Key(f.RichEdit1->Edit(), Qt::Key_Home, Qt::ControlModifier);
  Type(f.RichEdit1->Edit(), QString::fromUtf8("研究ｹﾝ"));
  Key(f.RichEdit1->Edit(), Qt::Key_Return);
  ASSERT_EQ(f.RichEdit1->Text(), Cp("研究ｹﾝ\r\n") + AnsiString(EntryTexts[e]));
  EXPECT_EQ(f.RichEdit1->FindText(Cp("研究"), 2, 100), 24);  // in the heading line

  for (int i = 0; i < 4; ++i) Key(f.RichEdit1->Edit(), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(f.RichEdit1->Text(), EntryTexts[e]);
  EXPECT_EQ(Utf8(RedMarks(f.RichEdit1)), Utf8(MarksOf(EntryTexts[e], {Cp("研究")})));
}

// A run by itself: the first occurrence gives the pane the focus; no occurrence leaves the focus
// where it was. Either way the pane ends shown from its start, wrapped, with nothing selected.
TEST_F(RedMarkingTest, ARunMovesTheFocusOnlyWhenItFindsTheWord) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("011");
  f.RichEdit1->SetText(EntryTexts[e]);
  ASSERT_EQ(Focused(), f.Edit4);

  f.Find_clRed(Cp("存在しない語"));
  EXPECT_EQ(Focused(), f.Edit4);
  EXPECT_EQ(RunCount(RedMarks(f.RichEdit1)), 0);
  ExpectShownFromStart(f.RichEdit1);

  f.Find_clRed(Cp("理学"));
  EXPECT_EQ(Focused(), f.RichEdit1);
  ExpectShownFromStart(f.RichEdit1);
  // Runs add up.
  f.Find_clRed(Cp("工学"));
  EXPECT_EQ(Utf8(RedMarks(f.RichEdit1)), Utf8(MarksOf(EntryTexts[e], {Cp("理学"), Cp("工学")})));
}

}  // namespace
