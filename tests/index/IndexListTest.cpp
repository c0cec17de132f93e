// The index list as laid out: a hidden report of two columns, the name column 220 pixels wide and
// the reading column taking what it leaves, whole-row selection, the name editable in place.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "IndexFixture.h"

namespace {

class IndexListTest : public IndexTest {
 protected:
  QTreeWidget* List() { return Form().ListView2->List(); }
  int NameWidth() { return List()->header()->sectionSize(0); }
  int ReadingWidth() { return List()->header()->sectionSize(1); }
  // What the name column leaves of the list's inner width.
  int WidthLeft() { return List()->viewport()->width() - 220; }
};

TEST_F(IndexListTest, LaidOutHiddenWithTwoColumns) {
  EXPECT_FALSE(Form().ListView2->Visible());
  ASSERT_EQ(List()->columnCount(), 2);
  EXPECT_EQ(List()->headerItem()->text(0).toStdString(), "該当する職業名");
  EXPECT_EQ(List()->headerItem()->text(1).toStdString(), "よみ");
  EXPECT_EQ(List()->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(List()->selectionMode(), QAbstractItemView::SingleSelection);

  Search("印判");
  EXPECT_EQ(NameWidth(), 220);
  EXPECT_EQ(ReadingWidth(), 0);
}

TEST_F(IndexListTest, ReadingColumnTakesTheWidthLeft) {
  Search("印判");
  DragSplitter(150);
  ASSERT_EQ(Form().Panel1->Width(), 370);
  EXPECT_GT(WidthLeft(), 0);
  EXPECT_EQ(ReadingWidth(), WidthLeft());

  DragSplitter(-100);
  ASSERT_EQ(Form().Panel1->Width(), 270);
  EXPECT_EQ(ReadingWidth(), WidthLeft());

  // 199 rows need a vertical scroll bar, which narrows the inner width.
  Click(Form().Button1->Widget());
  Search("-");
  ASSERT_TRUE(QTest::qWaitFor([&] { return List()->verticalScrollBar()->isVisible(); }));
  EXPECT_EQ(NameWidth(), 220);
  EXPECT_EQ(ReadingWidth(), WidthLeft());
}

TEST_F(IndexListTest, PaneWidenedWhileTheListIsHidden) {
  DragSplitter(150);
  ASSERT_EQ(Form().Panel1->Width(), 370);
  Search("印判");
  EXPECT_GT(ReadingWidth(), 0);
  EXPECT_EQ(ReadingWidth(), WidthLeft());
}

TEST_F(IndexListTest, ChosenRowIsSelectedAcrossBothColumns) {
  Search("印判");
  ChooseRow(2);
  const QAbstractItemModel* model = List()->model();
  EXPECT_TRUE(List()->selectionModel()->isSelected(model->index(2, 0)));
  EXPECT_TRUE(List()->selectionModel()->isSelected(model->index(2, 1)));
}

TEST_F(IndexListTest, OnlyTheNameIsEditable) {
  DragSplitter(150);
  Search("印判");
  const QPoint reading = List()->visualRect(List()->model()->index(0, 1)).center();
  Click(List()->viewport(), reading);
  ASSERT_EQ(List()->currentIndex().column(), 1);
  Click(List()->viewport(), reading);
  QTest::qWait(QApplication::doubleClickInterval() + 150);
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);

  EditCaption(1, "数学");
  EXPECT_EQ(Caption(1), "数学");
  EXPECT_EQ(Reading(1), "ｲﾝﾊﾞﾝﾁｮｳｺｸｼ");
}

// Only a second click on the selected item's text opens an in-place edit: F2 opens none, in the
// outline and in both result lists.
TEST_F(IndexListTest, NoKeyOpensAnInPlaceEdit) {
  TForm1& f = Form();
  auto expectOnlyTheClickEdits = [&](QTreeWidget* view, QTreeWidgetItem* item) {
    ASSERT_TRUE(item->isSelected());
    Key(view, Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "F2 opened an edit";
    QLineEdit* editor = ClickAgainToEdit(view, item);
    ASSERT_NE(editor, nullptr) << "the second click opened no edit";
    Key(editor, Qt::Key_Escape);
  };

  QTreeWidget* tree = f.TreeView1->Tree();
  QTreeWidgetItem* node = tree->topLevelItem(1);
  const QRect label = tree->visualItemRect(node);
  Click(tree->viewport(), {label.left() + 4, label.center().y()});
  SCOPED_TRACE("the outline");
  expectOnlyTheClickEdits(tree, node);

  Search("印判");
  ASSERT_GT(RowCount(), 0);
  ChooseRow(0);
  SCOPED_TRACE("the index list");
  expectOnlyTheClickEdits(List(), List()->topLevelItem(0));

  Click(f.Button1->Widget());
  Click(f.SpeedButton1->Widget());
  Search(QString::fromUtf8("管理"));
  ClickRow(f.ListView1, 0);
  SCOPED_TRACE("the heading and explanation list");
  expectOnlyTheClickEdits(f.ListView1->List(), f.ListView1->List()->topLevelItem(0));
}

}  // namespace
