// Selecting a node of the outline shows the entry at the node's pre-order position: its text in
// the text pane and its group labels in the header panels, replacing only what differs.
#include <QApplication>
#include <QTest>

#include "OutlineFixture.h"
#include "Vcl/Graphics.h"

namespace {

using OutlineBrowsingTest = OutlineTest;

TEST_F(OutlineBrowsingTest, ClickingATopLevelNodeShowsTheEntryAtItsPosition) {
  // Every branch is collapsed, so the entry is not the node's row on screen.
  struct Case {
    EntryNumber node;
    const char* label;
    const char* majorLabel;
  };
  const Case cases[] = {
      {102, "B 管理的職業", "B 管理的職業"},
      {261, "I-1 製造･制作の職業", "I 生産工程･労務の職業 I-1 製造･制作の職業"},
      {260, "I 生産工程･労務の職業", "I 生産工程･労務の職業"},
      {1, "A 専門的･技術的職業", "A 専門的･技術的職業"},
      {424, "I-2 定置機関･建設機械運転､電気作業の職業",
       "I 生産工程･労務の職業 I-2 定置機関･建設機械運転､電気作業の職業"},
  };
  for (const Case& c : cases) {
    for (EntryNumber n = 0; n < EntryCount; ++n) Tree()->collapseItem(Node(n));
    ASSERT_EQ(Node(c.node)->Text(), Cp(c.label));
    ClickNode(c.node);
    EXPECT_EQ(SelectedNode(), c.node);
    EXPECT_TRUE(Shows(c.node)) << c.label;
    EXPECT_EQ(Form().Panel3->Caption(), Cp(c.majorLabel)) << c.label;
    EXPECT_EQ(Form().Panel4->Caption(), "") << c.label;
  }
  EXPECT_EQ(Changes(), 5);
}

TEST_F(OutlineBrowsingTest, EditionEntryShowsTheUsageTextAndEmptiesBothPanels) {
  ClickNode(102);
  ClickNode(0);
  EXPECT_TRUE(Shows(0));
  EXPECT_EQ(Form().RichEdit1->Text(), EntryTexts[0]);
  EXPECT_EQ(Form().Panel3->Caption(), "");
  EXPECT_EQ(Form().Panel4->Caption(), "");
}

TEST_F(OutlineBrowsingTest, MediumAndMinorGroupsShowTheirMediumGroup) {
  ClickNode(1);  // expands A
  ClickNode(2);
  EXPECT_TRUE(Shows(2));
  EXPECT_EQ(Form().Panel3->Caption(), Cp("A 専門的･技術的職業"));
  EXPECT_EQ(Form().Panel4->Caption(), Cp("01 科学研究者"));
  ClickNode(3);
  EXPECT_TRUE(Shows(3));
  EXPECT_EQ(Form().Panel4->Caption(), Cp("01 科学研究者"));
  EXPECT_EQ(FirstLine(), QString::fromUtf8("●011 自然科学系研究者"));
}

TEST_F(OutlineBrowsingTest, NodesWordedUnlikeTheirHeadingsShowTheHeadingsWording) {
  ClickNode(261);  // I-1
  ClickNode(278);
  ASSERT_EQ(Node(278)->Text(), Cp("53 窯業製品製造職業"));
  EXPECT_TRUE(Shows(278));
  EXPECT_EQ(Form().Panel4->Caption(), Cp("53 窯業製品製造の職業"));
  EXPECT_EQ(FirstLine(), QString::fromUtf8("●53 窯業製品製造の職業"));

  ClickNode(438);  // I-3
  ClickNode(446);  // 76
  ClickNode(449);
  ASSERT_EQ(Node(449)->Text(), Cp("763 鉄筋士･"));
  EXPECT_TRUE(Shows(449));
  EXPECT_EQ(FirstLine(), QString::fromUtf8("●763 鉄筋工"));
}

TEST_F(OutlineBrowsingTest, EveryNodeShowsTheEntryAtItsPosition) {
  Tree()->expandAll();
  TabIntoOutline();
  for (EntryNumber n = 0; n < EntryCount; ++n) {
    if (n > 0) KeyOutline(Qt::Key_Down);
    ASSERT_EQ(SelectedNode(), n);
    ASSERT_TRUE(Shows(n)) << "node " << n;
  }
  EXPECT_EQ(Changes(), EntryCount);
}

TEST_F(OutlineBrowsingTest, ClickingTheSelectedNodeRunsNothing) {
  ClickNode(102);
  ASSERT_EQ(Changes(), 1);
  // The pane meanwhile shows something else, as after a hit display.
  Form().RichEdit1->SetText(EntryTexts[1]);
  MarkRed(0, 2);
  WaitPastDoubleClick();
  ClickNode(102);
  EXPECT_EQ(Changes(), 1);
  EXPECT_EQ(Form().RichEdit1->Text(), EntryTexts[1]);
  EXPECT_EQ(TextInColour(Qt::red), QString::fromUtf8("●"));
}

TEST_F(OutlineBrowsingTest, SelectingTheEntryAlreadyShownKeepsItsMarks) {
  // A hit display has shown entry 102 with the search word marked.
  TForm1& f = Form();
  f.RichEdit1->SetText(EntryTexts[102]);
  f.Panel3->SetCaption(MajorGroupLabels[102]);
  f.Panel4->SetCaption(MediumGroupLabels[102]);
  MarkRed(4, 4);  // "管理" after "●B "
  ASSERT_EQ(TextInColour(Qt::red), QString::fromUtf8("管理"));

  ClickNode(102);
  EXPECT_EQ(Changes(), 1);
  EXPECT_TRUE(Shows(102));
  EXPECT_EQ(TextInColour(Qt::red), QString::fromUtf8("管理"));

  // Another entry replaces the text, and its marks with it, in the pane's default colour.
  ClickNode(117);
  EXPECT_TRUE(Shows(117));
  EXPECT_EQ(TextInColour(Qt::red), "");
  EXPECT_EQ(TextInColour(f.RichEdit1->DefaultFormat().foreground().color()),
            f.RichEdit1->Edit()->toPlainText().remove('\n'));
}

TEST_F(OutlineBrowsingTest, CoveredOutlineStaysReachableByTheKeyboard) {
  TForm1& f = Form();
  Search(QString::fromUtf8("管理"));
  ASSERT_TRUE(f.ListView1->Visible());
  const int rows = f.ListView1->Items()->Count();
  const AnsiString hitCount = f.Edit5->Text();

  TabIntoOutline();
  EXPECT_EQ(SelectedNode(), 0);
  EXPECT_TRUE(Shows(0));
  KeyOutline(Qt::Key_Down);
  KeyOutline(Qt::Key_Down);
  EXPECT_EQ(SelectedNode(), 102);
  EXPECT_TRUE(Shows(102));
  EXPECT_TRUE(f.ListView1->Visible());
  EXPECT_EQ(f.ListView1->Items()->Count(), rows);
  EXPECT_EQ(f.Edit5->Text(), hitCount);
  EXPECT_EQ(f.Edit4->Text(), Cp("管理"));
}

}  // namespace
