// The outline control as the user works it: its state after filling, the keys, single-expand
// clicks, buttons, in-place label editing, the right button and dragging, the selection's
// highlight and the tip for a cut-off label.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <algorithm>

#include "OutlineFixture.h"
#include "System/Cp932.h"

namespace {

using TreeViewTest = OutlineTest;

TEST_F(TreeViewTest, FilledInTableOrderCollapsedUnselectedWithoutImages) {
  EXPECT_EQ(Outline().Count(), EntryCount);
  EXPECT_EQ(Tree()->topLevelItemCount(), 13);
  EXPECT_EQ(Tree()->indentation(), 19);
  EXPECT_TRUE(Tree()->rootIsDecorated());
  EXPECT_EQ(Outline().Selected(), nullptr);
  EXPECT_TRUE(Tree()->selectedItems().isEmpty());
  int n = 0;
  for (QTreeWidgetItemIterator it(Tree()); *it; ++it, ++n) {
    ASSERT_LT(n, EntryCount);
    auto* node = static_cast<TTreeNode*>(*it);
    EXPECT_EQ(node->Text(), OutlineNodes[n].Text) << "node " << n;
    EXPECT_EQ(node->childCount(), OutlineNodes[n].ChildCount) << "node " << n;
    EXPECT_EQ(node->AbsoluteIndex(), n);
    EXPECT_FALSE(node->isExpanded()) << "node " << n;
    EXPECT_TRUE(node->icon(0).isNull()) << "node " << n;
  }
  EXPECT_EQ(n, EntryCount);
  // Filling ran no handler.
  EXPECT_EQ(Form().Panel3->Caption(), Cp("　大分類"));
  EXPECT_EQ(Form().Panel4->Caption(), Cp("　中分類"));
  EXPECT_EQ(Changes(), 0);
}

// The column, and so the horizontal scroll range, is as wide as the widest label in view, the
// indentation included, whatever the labels hold.
TEST_F(TreeViewTest, ColumnFitsTheWidestVisibleLabel) {
  QHeaderView* header = Tree()->header();
  auto widestLabel = [this] {
    int widest = 0;
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) {
      const QRect rect = Tree()->visualItemRect(*it);
      if (rect.isValid() && rect.intersects(Tree()->viewport()->rect())) {
        widest = std::max(widest, rect.left() + Tree()->horizontalScrollBar()->value() +
                                      Tree()->sizeHintForIndex(Tree()->indexFromItem(*it)).width());
      }
    }
    return widest;
  };
  auto fitted = [&] {
    QApplication::processEvents();
    return header->sectionSize(0);
  };
  EXPECT_EQ(fitted(), widestLabel()) << "collapsed";
  QTreeWidgetItem* branch = Tree()->topLevelItem(9);
  branch->setExpanded(true);
  Tree()->scrollToItem(branch->child(branch->childCount() - 1));
  EXPECT_EQ(fitted(), widestLabel()) << "expanded";
  branch->setExpanded(false);
  Tree()->scrollToTop();
  for (int i = 0; i < Tree()->topLevelItemCount(); ++i) Tree()->topLevelItem(i)->setText(0, {});
  EXPECT_EQ(fitted(), widestLabel()) << "labels empty";
  // Even a row of empty labels is wider than the smallest section, which bounds the hidden
  // header's measure from below: the header's caption never widens the column.
  EXPECT_GT(fitted(), header->minimumSectionSize());
}

TEST_F(TreeViewTest, ArrowKeysExpandEnterCollapseAndLeave) {
  struct Step {
    int key;  // 0: take the focus by the Tab key
    EntryNumber selected;
    bool expanded;  // the selected node's state after the key
    int changes;
  };
  const Step steps[] = {
      {0, 0, false, 1},                    // taking the focus selects the first node
      {Qt::Key_Right, 0, false, 1},        // no children: nothing happens
      {Qt::Key_Down, 1, false, 2},         // A
      {Qt::Key_Right, 1, true, 2},         // expands A, the selection stays
      {Qt::Key_Right, 2, false, 3},        // first child: 01
      {Qt::Key_Right, 2, true, 3},         // expands 01
      {Qt::Key_Right, 3, false, 4},        // 011
      {Qt::Key_Right, 3, false, 4},        // a minor group has no children
      {Qt::Key_Down, 4, false, 5},         // 012
      {Qt::Key_Left, 2, true, 6},          // to the parent
      {Qt::Key_Left, 2, false, 6},         // collapses 01
      {Qt::Key_Down, 5, false, 7},         // 02, past the collapsed children of 01
      {Qt::Key_Left, 1, true, 8},          // to A
      {Qt::Key_Left, 1, false, 8},         // collapses A
      {Qt::Key_Left, 1, false, 8},         // a top-level node has no parent
      {Qt::Key_Down, 102, false, 9},       // B, past the collapsed children of A
      {Qt::Key_Up, 1, false, 10},          //
      {Qt::Key_End, 438, false, 11},       // I-3, the last visible node
      {Qt::Key_Home, 0, false, 12},        //
      {Qt::Key_PageDown, 438, false, 13},  // the 13 top-level nodes fit in one page
      {Qt::Key_PageUp, 0, false, 14},
  };
  int i = 0;
  for (const Step& s : steps) {
    if (s.key == 0) {
      TabIntoOutline();
    } else {
      KeyOutline(s.key);
    }
    EXPECT_EQ(SelectedNode(), s.selected) << "step " << i;
    EXPECT_EQ(Node(s.selected)->isExpanded(), s.expanded) << "step " << i;
    EXPECT_EQ(Changes(), s.changes) << "step " << i;
    EXPECT_TRUE(Shows(s.selected)) << "step " << i;
    EXPECT_EQ(Tree()->horizontalScrollBar()->value(), 0) << "step " << i;
    ++i;
  }
}

TEST_F(TreeViewTest, PageKeysMoveByAPageOfVisibleNodes) {
  // A and I-1 expanded: 55 visible nodes, more than two pages.
  Tree()->expandItem(Node(1));
  Tree()->expandItem(Node(261));
  TabIntoOutline();
  const QRect view = Tree()->viewport()->rect();
  auto inView = [&](EntryNumber n) {
    const QRect row = Tree()->visualItemRect(Node(n));
    return row.top() >= view.top() && row.bottom() <= view.bottom();
  };
  KeyOutline(Qt::Key_PageDown);
  const int page = SelectedNode();
  EXPECT_GT(page, 10);
  EXPECT_TRUE(inView(page));
  KeyOutline(Qt::Key_PageDown);
  EXPECT_GT(SelectedNode(), page);
  EXPECT_TRUE(inView(SelectedNode()));
  KeyOutline(Qt::Key_PageUp);
  KeyOutline(Qt::Key_PageUp);
  EXPECT_EQ(SelectedNode(), 0);
  EXPECT_TRUE(Shows(0));
}

TEST_F(TreeViewTest, TypingSelectsTheNextVisibleNodeBeginningWithIt) {
  TabIntoOutline();
  const int pause = QApplication::keyboardInputInterval() + 150;
  struct Step {
    const char* typed;
    EntryNumber selected;
  };
  const Step steps[] = {
      {"C", 117},  {"I-2", 424}, {"I", 438},  // the next node from the selection on
      {"01", 438},                            // medium group 01 is not visible
      {"B", 102},
  };
  for (const Step& s : steps) {
    QTest::qWait(pause);
    Type(Tree(), QString::fromUtf8(s.typed));
    EXPECT_EQ(SelectedNode(), s.selected) << s.typed;
    EXPECT_TRUE(Shows(s.selected)) << s.typed;
  }
  KeyOutline(Qt::Key_Right);
  QTest::qWait(pause);
  Type(Tree(), QStringLiteral("22"));
  EXPECT_EQ(SelectedNode(), 107);
}

TEST_F(TreeViewTest, ClickSelectsAndExpandsCollapsingTheBranchThatLostTheSelection) {
  ClickNode(1);  // A
  EXPECT_TRUE(Node(1)->isExpanded());
  ClickNode(2);  // 01, below A: A stays expanded
  EXPECT_TRUE(Node(1)->isExpanded());
  EXPECT_TRUE(Node(2)->isExpanded());
  ClickNode(3);    // 011
  ClickNode(102);  // B: the branch of 011 collapses up to the top
  EXPECT_FALSE(Node(2)->isExpanded());
  EXPECT_FALSE(Node(1)->isExpanded());
  EXPECT_TRUE(Node(102)->isExpanded());
  ClickNode(103);  // 21
  ClickNode(102);  // back to B: 21 collapses, B stays
  EXPECT_FALSE(Node(103)->isExpanded());
  EXPECT_TRUE(Node(102)->isExpanded());
  ClickNode(117, Qt::ControlModifier);  // C with Ctrl: B stays expanded
  EXPECT_TRUE(Node(102)->isExpanded());
  EXPECT_TRUE(Node(117)->isExpanded());
  EXPECT_EQ(SelectedNode(), 117);
  EXPECT_EQ(Changes(), 7);
  EXPECT_TRUE(Shows(117));
}

TEST_F(TreeViewTest, ButtonsExpandAndCollapseWithoutSelecting) {
  ClickNode(102);
  ASSERT_EQ(Changes(), 1);
  ClickButton(149);  // D
  EXPECT_TRUE(Node(149)->isExpanded());
  ClickButton(149);
  EXPECT_FALSE(Node(149)->isExpanded());
  EXPECT_EQ(SelectedNode(), 102);
  EXPECT_EQ(Changes(), 1);
  ClickButton(102);  // the selected node itself collapses and stays selected
  EXPECT_FALSE(Node(102)->isExpanded());
  EXPECT_EQ(SelectedNode(), 102);
  EXPECT_EQ(Changes(), 1);
  WaitPastDoubleClick();
  ClickNode(102);  // a click on the selected, collapsed node expands it
  EXPECT_TRUE(Node(102)->isExpanded());
  EXPECT_EQ(Changes(), 1);
}

TEST_F(TreeViewTest, CollapsingTheSelectedNodesBranchSelectsTheCollapsedNode) {
  ClickNode(1);
  ClickNode(2);
  ClickNode(3);
  ASSERT_EQ(Changes(), 3);
  ClickButton(1);
  EXPECT_FALSE(Node(1)->isExpanded());
  EXPECT_EQ(SelectedNode(), 1);
  EXPECT_EQ(Changes(), 4);
  EXPECT_TRUE(Shows(1));
  KeyOutline(Qt::Key_Down);  // the next visible node
  EXPECT_EQ(SelectedNode(), 102);
}

TEST_F(TreeViewTest, RightButtonAndDraggingSelectNothing) {
  ClickNode(102);
  Click(Tree()->viewport(), LabelPoint(117), Qt::RightButton);
  EXPECT_EQ(SelectedNode(), 102);
  EXPECT_EQ(Changes(), 1);

  QWidget* viewport = Tree()->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, LabelPoint(149));
  EXPECT_EQ(SelectedNode(), 149);
  for (EntryNumber over : {165, 200, 215}) {
    QMouseEvent move(QEvent::MouseMove, LabelPoint(over), viewport->mapToGlobal(LabelPoint(over)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
  }
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, LabelPoint(215));
  EXPECT_EQ(SelectedNode(), 149);
  EXPECT_EQ(Changes(), 2);
}

// Label editing: a click on the selected node's label while the outline has the focus.
class LabelEditTest : public OutlineTest {
 protected:
  // Selects B and opens the edit of its label.
  void OpenEdit() {
    ClickNode(102);
    WaitPastDoubleClick();
    ClickNode(102);
    ASSERT_TRUE(QTest::qWaitFor([this] { return LabelEditor() != nullptr; }, 3000));
  }
};

TEST_F(LabelEditTest, EditedLabelStaysInTheOutlineOnly) {
  struct Case {
    const char* name;
    QString typed;
    int closeKey;
    const char* label;
  };
  const Case cases[] = {
      {"confirmed", QStringLiteral("Kanri"), Qt::Key_Return, "Kanri"},
      {"confirmed empty", QString(), Qt::Key_Return, ""},
      {"cancelled", QStringLiteral("Kanri"), Qt::Key_Escape, "B 管理的職業"},
  };
  for (const Case& c : cases) {
    Node(102)->setText(0, QString::fromUtf8("B 管理的職業"));
    ClickNode(1);
    const int changes = Changes();
    OpenEdit();
    QWidget* editor = LabelEditor();
    Key(editor, Qt::Key_Delete);  // the whole label is selected when the edit opens
    QTest::keyClicks(editor, c.typed);
    Key(editor, c.closeKey);
    // The edit closes once the key has been handled.
    EXPECT_TRUE(QTest::qWaitFor([this] { return LabelEditor() == nullptr; }, 2000)) << c.name;
    EXPECT_EQ(Node(102)->Text(), Cp(c.label)) << c.name;
    EXPECT_EQ(Changes(), changes + 1) << c.name;
    EXPECT_EQ(Node(102)->AbsoluteIndex(), 102) << c.name;

    // The node still shows its entry (an empty label leaves nothing to click on).
    ClickNode(117);
    KeyOutline(Qt::Key_Up);
    ASSERT_EQ(SelectedNode(), 102);
    EXPECT_TRUE(Shows(102)) << c.name;
  }
  EXPECT_EQ(EntryHeadings[102], Cp("B 管理的職業"));
}

TEST_F(LabelEditTest, ClickingTheSelectedLabelWithoutTheFocusOpensNoEdit) {
  ClickNode(102);
  Form().Edit4->SetFocus();
  WaitPastDoubleClick();
  ClickNode(102);
  EXPECT_EQ(Focused(), &Outline());
  WaitPastDoubleClick();
  EXPECT_EQ(LabelEditor(), nullptr);
  EXPECT_EQ(Changes(), 1);
}

TEST_F(LabelEditTest, DoubleClickOnTheSelectedLabelOpensNoEdit) {
  ClickNode(102);
  WaitPastDoubleClick();
  QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, LabelPoint(102));
  WaitPastDoubleClick();
  EXPECT_EQ(LabelEditor(), nullptr);
  EXPECT_EQ(Changes(), 1);
}

TEST_F(LabelEditTest, OnlyTheLabelOpensTheEdit) {
  ClickNode(102);
  WaitPastDoubleClick();
  // Right of the label, in the row of the selected node.
  const QRect row = Tree()->visualItemRect(Node(102));
  Click(Tree()->viewport(), {row.left() + 150, row.center().y()});
  WaitPastDoubleClick();
  EXPECT_EQ(LabelEditor(), nullptr);
  EXPECT_EQ(SelectedNode(), 102);
}

// The highlight of the selected node: on its label only, and only while the outline has the
// focus.
int HighlightedPixels(QTreeWidget* tree, const QRect& area) {
  const QImage image = tree->viewport()->grab().toImage();
  const QRgb highlight = tree->palette().color(QPalette::Active, QPalette::Highlight).rgb();
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
      count += image.pixel(x, y) == highlight ? 1 : 0;
    }
  }
  return count;
}

TEST_F(TreeViewTest, SelectionIsHighlightedOnTheLabelWhileFocused) {
  ClickNode(102);
  const QRect row = Tree()->visualItemRect(Node(102));
  const int labelEnd =
      row.left() +
      QFontMetrics(Tree()->font()).horizontalAdvance(sys::ToUnicode(Node(102)->Text())) + 8;
  ASSERT_LT(labelEnd + 20, row.right());  // the cell is as wide as the widest label
  EXPECT_GT(
      HighlightedPixels(Tree(), QRect(row.left(), row.top(), labelEnd - row.left(), row.height())),
      0);
  EXPECT_EQ(HighlightedPixels(
                Tree(), QRect(labelEnd + 10, row.top(), row.right() - labelEnd - 10, row.height())),
            0);
  Form().Edit4->SetFocus();
  EXPECT_EQ(HighlightedPixels(Tree(), Tree()->viewport()->rect()), 0);
  TabIntoOutline();
  EXPECT_EQ(SelectedNode(), 102);
  EXPECT_GT(HighlightedPixels(Tree(), row), 0);
}

TEST_F(TreeViewTest, TipShowsALabelThatTheWidthCutsOff) {
  auto tipAt = [this](EntryNumber n) {
    QWidget* viewport = Tree()->viewport();
    const QPoint at = LabelPoint(n);
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tipAt(102), QString());
  EXPECT_EQ(tipAt(117), QString());
  EXPECT_EQ(tipAt(424), QString::fromUtf8("I-2 定置機関･建設機械運転､電気作業の職業"));
  tipAt(102);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

}  // namespace
