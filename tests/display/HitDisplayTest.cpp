// Choosing a row of the heading and explanation list: the entry shown from its start with its
// labels and marks, the focus back in the list, and what later searches, clicks and keys leave.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <set>

#include "DisplayFixture.h"
#include "PaneFrames.h"
#include "WindowTextPalette.h"

namespace {

class HitDisplayTest : public DisplayTest {
 protected:
  // The entry, its labels and the marks of the words.
  testing::AssertionResult Shows(EntryNumber e, std::initializer_list<std::string_view> words) {
    TForm1& f = Form();
    if (f.RichEdit1->Text() != EntryTexts[e]) {
      return testing::AssertionFailure()
             << "the pane does not hold the text of " << Utf8(EntryHeadings[e]);
    }
    if (f.Panel3->Caption() != MajorGroupLabels[e] || f.Panel4->Caption() != MediumGroupLabels[e]) {
      return testing::AssertionFailure() << "the labels are \"" << Utf8(f.Panel3->Caption())
                                         << "\" and \"" << Utf8(f.Panel4->Caption()) << "\"";
    }
    const AnsiString marks = RedMarks(f.RichEdit1);
    if (marks != MarksOf(EntryTexts[e], words)) {
      return testing::AssertionFailure() << "the marks are\n" << Utf8(marks);
    }
    return testing::AssertionSuccess();
  }

  // The colours of the pane's characters.
  static std::set<std::string> Colours(vcl::TRichEdit* pane) {
    std::set<std::string> colours;
    const QTextDocument* document = pane->Edit()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        colours.insert(it.fragment().charFormat().foreground().color().name().toStdString());
      }
    }
    return colours;
  }

  // Whether the chosen row is selected and the list has the focus.
  testing::AssertionResult ListHoldsTheFocusOn(int row) {
    TForm1& f = Form();
    if (Focused() != f.ListView1) return testing::AssertionFailure() << "the list has no focus";
    if (f.ListView1->SelCount() != 1 || f.ListView1->Selected()->Index() != row) {
      return testing::AssertionFailure() << "row " << row << " is not the one selected";
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(HitDisplayTest, ShowsTheEntryFromItsStartAndGivesTheFocusBackToTheList) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("012");
  ClickMode(f.SpeedButton2);
  Search(QString::fromUtf8("最下行"));
  ASSERT_EQ(f.ListView1->Items()->Count(), 1);
  Choose(e);
  QApplication::processEvents();

  EXPECT_TRUE(Shows(e, {Cp("最下行")}));
  EXPECT_TRUE(ListHoldsTheFocusOn(0));
  // The only occurrence lies far below the view, which stays at the first line.
  ExpectShownFromStart(f.RichEdit1);
  EXPECT_EQ(f.RichEdit1->Align(), vcl::alClient);
  EXPECT_EQ(f.RichEdit1->Widget()->geometry(), QRect(0, 34, 549, 382));
  // The long second line is wrapped.
  QTextDocument* document = f.RichEdit1->Edit()->document();
  document->documentLayout()->blockBoundingRect(document->findBlockByNumber(1));
  EXPECT_GT(document->findBlockByNumber(1).layout()->lineCount(), 1);
}

TEST_F(HitDisplayTest, AMajorGroupShowsAnEmptyMediumGroupLabel) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("B");
  Search(QString::fromUtf8("管理"));
  Choose(e);
  EXPECT_TRUE(Shows(e, {Cp("管理")}));
  EXPECT_EQ(f.Panel4->Caption(), "");
}

TEST_F(HitDisplayTest, ArrowKeysStepFromHitToHit) {
  TForm1& f = Form();
  Search(QString::fromUtf8("竹"));
  ASSERT_EQ(f.ListView1->Items()->Count(), 3);
  ClickRow(f.ListView1, 0);
  ASSERT_TRUE(Shows(HitEntries[1], {Cp("竹")}));

  Key(f.ListView1->List(), Qt::Key_Down);
  EXPECT_TRUE(Shows(HitEntries[2], {Cp("竹")}));
  EXPECT_TRUE(ListHoldsTheFocusOn(1));
  ExpectShownFromStart(f.RichEdit1);
  Key(f.ListView1->List(), Qt::Key_Down);
  EXPECT_TRUE(Shows(HitEntries[3], {Cp("竹")}));
  EXPECT_TRUE(ListHoldsTheFocusOn(2));
  // Back to a row shown before: the same display again.
  ClickRow(f.ListView1, 0);
  EXPECT_TRUE(Shows(HitEntries[1], {Cp("竹")}));
  EXPECT_TRUE(ListHoldsTheFocusOn(0));
}

TEST_F(HitDisplayTest, AClickBelowTheRowsChangesNothing) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("666");
  Search(QString::fromUtf8("竹"));
  Choose(e);
  ASSERT_TRUE(Shows(e, {Cp("竹")}));

  QTreeWidget* list = f.ListView1->List();
  const QRect last = list->visualItemRect(list->topLevelItem(2));
  Click(list->viewport(), {last.center().x(), last.bottom() + 20});
  EXPECT_EQ(f.ListView1->SelCount(), 0);
  EXPECT_TRUE(Shows(e, {Cp("竹")}));
}

// Typing on leaves the shown entry, its labels and its marks until a row of the new list is
// chosen; choosing the entry already shown then marks the new word only.
TEST_F(HitDisplayTest, ANewSearchKeepsTheDisplayUntilARowIsChosen) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("666");
  Search("66");
  Choose(e);
  ASSERT_TRUE(Shows(e, {"66"}));

  Click(f.Edit4->Widget());
  Search("6");
  ASSERT_EQ(f.Edit4->Text(), "666");
  EXPECT_EQ(f.ListView1->SelCount(), 0);
  EXPECT_TRUE(Shows(e, {"66"}));

  Choose(e);
  EXPECT_TRUE(Shows(e, {"666"}));
}

TEST_F(HitDisplayTest, ChoosingTheShownEntryForAnotherWordDropsTheEarlierMarks) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("666");
  Search("66");
  Choose(e);
  ASSERT_TRUE(Shows(e, {"66"}));

  Click(f.Button1->Widget());
  EXPECT_TRUE(Shows(e, {"66"}));  // "Clear" keeps the display
  Search(QString::fromUtf8("竹"));
  Choose(e);
  EXPECT_TRUE(Shows(e, {Cp("竹")}));
}

// The text of B holds "㈱" under a code that encoding does not give back; the outline writes the
// same bytes, which the pane takes as the text it holds.
TEST_F(HitDisplayTest, SelectingTheShownEntryInTheOutlineKeepsTheMarks) {
  TForm1& f = Form();
  const EntryNumber e = EntryWithCode("B");
  ASSERT_NE(EntryTexts[e].find("\xFA\x58"), std::string_view::npos);
  Search(QString::fromUtf8("管理"));
  Choose(e);
  ASSERT_TRUE(Shows(e, {Cp("管理")}));

  Click(f.Button1->Widget());
  ASSERT_FALSE(f.ListView1->Visible());
  QTreeWidget* tree = f.TreeView1->Tree();
  const QRect node = tree->visualItemRect(f.TreeView1->Item(e));
  Click(tree->viewport(), {node.left() + 8, node.center().y()});
  ASSERT_EQ(f.TreeView1->Selected(), f.TreeView1->Item(e));
  EXPECT_TRUE(Shows(e, {Cp("管理")}));
}

TEST_F(HitDisplayTest, ARowWhoseCaptionWasEditedShowsItsEntry) {
  TForm1& f = Form();
  Search(QString::fromUtf8("竹"));
  ClickRow(f.ListView1, 1);
  QWidget* editor = ClickAgainToEdit(f.ListView1->List(), f.ListView1->Items()->Item(1));
  ASSERT_NE(editor, nullptr);
  Type(editor, "x");
  Key(editor, Qt::Key_Return);
  QApplication::processEvents();  // the editor hands its text over afterwards
  ASSERT_NE(f.ListView1->Items()->Item(1)->Caption(), EntryHeadings[HitEntries[2]]);

  ClickRow(f.ListView1, 0);
  ClickRow(f.ListView1, 1);
  EXPECT_TRUE(Shows(HitEntries[2], {Cp("竹")}));
}

// While the pane is out of the layout it is never drawn: every paint shows the end state.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(vcl::TRichEdit* pane) : pane_(pane) {
    pane->Widget()->installEventFilter(this);
    pane->Edit()->viewport()->installEventFilter(this);
  }
  int paints = 0;
  int paintsOutOfLayout = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      if (pane_->Align() != vcl::alClient || pane_->Height() == 0 || pane_->SelLength() != 0) {
        ++paintsOutOfLayout;
      }
    }
    return false;
  }

 private:
  vcl::TRichEdit* pane_;
};

TEST_F(HitDisplayTest, NoStateBetweenTheStepsIsPainted) {
  TForm1& f = Form();
  Search(QString::fromUtf8("研究"));
  PaintWatch watch(f.RichEdit1);
  Choose(EntryWithCode("011"));
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  f.RichEdit1->Widget()->repaint();
  EXPECT_GT(watch.paints, 0);
  EXPECT_EQ(watch.paintsOutOfLayout, 0);
}

// A paint in the middle of the display, were there one, would find no part of the pane on screen
// until the text is written and marked: the emptied pane, the marks selected one by one, the text
// unwrapped and the view scrolled to them never reach the screen.
TEST_F(HitDisplayTest, NoStateBetweenTheStepsIsOnScreen) {
  TForm1& f = Form();
  ClickMode(f.SpeedButton2);
  Search(QString::fromUtf8("言語学"));
  PaneFrames frames(f.RichEdit1);
  Choose(EntryWithCode("012"));
  ASSERT_GT(frames.Count(), 0);
  EXPECT_EQ(frames.FirstShownBeforeTheEnd().toStdString(), "");
  ExpectShownFromStart(f.RichEdit1);
}

// The text is written black, not in the system's window text: what is not marked is black on a
// desktop whose window text is another colour, the first time and when the pane's default
// format has been set from its font again by the marking.
class HitDisplayOnColouredText : public HitDisplayTest {
  WindowTextPalette palette_{QColor(0, 0, 160)};
};

TEST_F(HitDisplayOnColouredText, WritesTheTextBlack) {
  TForm1& f = Form();
  Search(QString::fromUtf8("竹"));
  ASSERT_EQ(f.ListView1->Items()->Count(), 3);
  for (int row = 0; row < 3; ++row) {
    if (row == 0) {
      ClickRow(f.ListView1, 0);
    } else {
      Key(f.ListView1->List(), Qt::Key_Down);
    }
    EXPECT_TRUE(Shows(HitEntries[row + 1], {Cp("竹")}));
    EXPECT_EQ(Colours(f.RichEdit1), (std::set<std::string>{"#000000", "#ff0000"})) << "row " << row;
  }
}

}  // namespace
