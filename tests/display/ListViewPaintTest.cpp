// How the result list paints: rows appended while the list is visible are painted once, after
// the list has found its scroll bar and fitted its column, and the scroll bar with them; and a cell
// drawn again from the picture kept of it looks exactly as the style draws it, in every state and
// after any change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "OnScreen.h"
#include "ReportList.h"

namespace {

class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class ListPaintTest : public testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(300, 220);
    list_ = NewReportList(host_.get());
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
  }
  void TearDown() override {
    delete list_;
    host_.reset();
  }

  void Fill(int rows, const std::string& prefix) {
    for (int row = 0; row < rows; ++row) {
      list_->Items()->Add()->SetCaption(prefix + std::to_string(row));
    }
  }

  static void CatchUp() {
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  }

  // The rows as the screen shows them after a repaint.
  QImage Shown() {
    QWidget* rows = list_->List()->viewport();
    rows->update();
    CatchUp();
    return OnScreen(host_.get(), rows);
  }

  // The rows as Qt's own item delegate draws them.
  QImage ShownByQt() {
    QTreeWidget* widget = list_->List();
    QAbstractItemDelegate* ours = widget->itemDelegate();
    QStyledItemDelegate qts;
    widget->setItemDelegate(&qts);
    QImage shown = Shown();
    widget->setItemDelegate(ours);
    return shown;
  }

  std::unique_ptr<QWidget> host_;
  vcl::TListView* list_ = nullptr;
};

// As the heading search fills it: hidden, emptied, shown, then rows appended one at a time, more
// than fit, so that the list needs its scroll bar.
TEST_F(ListPaintTest, RowsAppendedWhileVisibleArePaintedOnce) {
  Fill(3, "before ");
  CatchUp();
  list_->SetVisible(false);
  list_->Items()->Clear();
  list_->SetVisible(true);
  QTreeWidget* widget = list_->List();
  PaintCount paints(widget->viewport());
  PaintCount scrollBarPaints(widget->verticalScrollBar());
  Fill(40, "row ");
  CatchUp();

  EXPECT_EQ(paints.count, 1);
  // The scroll bar that appears is painted with the rows, not on its own afterwards.
  EXPECT_EQ(scrollBarPaints.count, 1);
  EXPECT_TRUE(widget->verticalScrollBar()->isVisible());
  EXPECT_EQ(widget->header()->sectionSize(0), widget->viewport()->width());
}

// A row's new caption is painted: on a row the list shows, at once; on a row just appended, with
// the layout of the new rows.
TEST_F(ListPaintTest, NewCaptionIsPainted) {
  Fill(3, "row ");
  CatchUp();
  PaintCount paints(list_->List()->viewport());
  list_->Items()->Item(1)->SetCaption("changed");
  CatchUp();
  EXPECT_EQ(paints.count, 1);

  vcl::TListItem* appended = list_->Items()->Add();
  appended->SetCaption("appended");
  CatchUp();
  EXPECT_EQ(paints.count, 2);
  EXPECT_EQ(appended->Caption(), "appended");
}

// A caption given as its row is appended is the row's text for the model; changing it later
// tells the model's views once, of that cell and its display and edit roles, as Qt's item tells
// them, and giving it the same text again tells them nothing.
TEST_F(ListPaintTest, CaptionGivenAtAppendingChangesAsQtsItemTellsIt) {
  Fill(3, "row ");
  CatchUp();
  QAbstractItemModel* model = list_->List()->model();
  const QModelIndex cell = model->index(1, 0);
  EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), "row 1");
  EXPECT_EQ(cell.data(Qt::EditRole).toString(), "row 1");
  struct Notice {
    QModelIndex from, to;
    QList<int> roles;
  };
  std::vector<Notice> notices;
  QObject watching;  // ends the connection with the test
  QObject::connect(model, &QAbstractItemModel::dataChanged, &watching,
                   [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                     notices.push_back({from, to, roles});
                   });

  list_->Items()->Item(1)->SetCaption("row 1");
  EXPECT_TRUE(notices.empty());
  list_->Items()->Item(1)->SetCaption("changed");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].from, cell);
  EXPECT_EQ(notices[0].to, cell);
  EXPECT_EQ(notices[0].roles, (QList<int>{Qt::DisplayRole, Qt::EditRole}));
  EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), "changed");
  EXPECT_EQ(list_->Items()->Item(1)->Caption(), "changed");
}

struct LookCase {
  const char* name;
  std::string prefix;  // of every row's text
  int selected;        // row, or -1
};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}

class ListLookTest : public ListPaintTest, public testing::WithParamInterface<LookCase> {};

TEST_P(ListLookTest, CellsLookAsTheStyleDrawsThem) {
  const LookCase& c = GetParam();
  Fill(20, c.prefix);
  list_->SetFocus();
  if (c.selected >= 0) list_->List()->setCurrentItem(list_->List()->topLevelItem(c.selected));
  CatchUp();
  EXPECT_EQ(Shown(), ShownByQt()) << "first paint";
  // Drawn again from the kept pictures, and after a row's text changed.
  EXPECT_EQ(Shown(), ShownByQt()) << "painted again";
  list_->Items()->Item(1)->SetCaption(c.prefix + "changed");
  CatchUp();
  EXPECT_EQ(Shown(), ShownByQt()) << "a row's text changed";
}

INSTANTIATE_TEST_SUITE_P(
    States, ListLookTest,
    testing::Values(LookCase{"plain", "row ", -1}, LookCase{"selected", "row ", 2},
                    LookCase{"elided", std::string(80, 'W') + " ", -1},
                    LookCase{"japanese", "\x8c\x9f\x8d\xf5\x8c\x8b\x89\xca ", 4}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

}  // namespace
