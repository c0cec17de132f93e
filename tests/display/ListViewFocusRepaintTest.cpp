// When the result list gains or loses the focus, the rows whose look changes are repainted (the
// selected row's highlight shows only while the list has the focus) and the others are not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <memory>
#include <string>

#include "OnScreen.h"
#include "ReportList.h"

namespace {

// Collects the regions painted in a widget.
class PaintedRegion : public QObject {
 public:
  // Every paint event the widget receives passes through this filter, so each region Qt repaints
  // is added up until the next Take.
  explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
  // Returns the region painted since construction or since the last Take and leaves the collection
  // empty, so each step of a test sees only its own repaints.
  QRegion Take() { return std::exchange(region_, {}); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) region_ += static_cast<QPaintEvent*>(event)->region();
    // Returning false lets the paint go on to the widget; the filter only records it.
    return false;
  }

 private:
  QRegion region_;
};

class ListFocusRepaintTest : public testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(300, 260);
    list_ = NewReportList(host_.get());
    other_ = new QLineEdit(host_.get());
    // At y 210 the line edit sits below the 200-pixel-high list, so it can take the focus without
    // covering any row.
    other_->setGeometry(0, 210, 300, 30);
    for (int row = 0; row < 30; ++row) list_->Items()->Add()->SetCaption(std::to_string(row));
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    list_->SetFocus();
    // The click selects row 3 by the user's hand; the processEvents below lets the paints from the
    // click and the focus finish before a test starts collecting.
    QTest::mouseClick(Rows(), Qt::LeftButton, {}, RowRect(3).center());
    ASSERT_EQ(list_->Selected(), list_->Items()->Item(3));
    QApplication::processEvents();
  }
  void TearDown() override {
    delete list_;
    host_.reset();
  }

  // Rows are painted in the viewport, so paint regions and the rects of visualItemRect share its
  // coordinates.
  QWidget* Rows() { return list_->List()->viewport(); }
  QRect RowRect(int row) { return list_->List()->visualItemRect(list_->List()->topLevelItem(row)); }

  std::unique_ptr<QWidget> host_;
  vcl::TListView* list_ = nullptr;
  QLineEdit* other_ = nullptr;
};

TEST_F(ListFocusRepaintTest, TheSelectedRowIsRepaintedAndTheOthersAreNot) {
  PaintedRegion painted(Rows());
  // The list already has the focus after SetUp, so the first pass moves it away and the second
  // brings it back; each must fully repaint row 3 and leave rows 0 and 8 untouched.
  for (const bool toList : {false, true}) {
    SCOPED_TRACE(toList ? "focus back to the list" : "focus away from the list");
    if (toList) {
      list_->SetFocus();
    } else {
      other_->setFocus();
    }
    QApplication::processEvents();
    const QRegion region = painted.Take();
    EXPECT_TRUE(region.contains(RowRect(3)));
    EXPECT_FALSE(region.intersects(RowRect(0)));
    EXPECT_FALSE(region.intersects(RowRect(8)));
  }
}

// Counts the pixels of the grabbed area, given in the coordinates of rows, that exactly equal the
// palette's active highlight colour.
int HighlightedPixelsOnScreen(QWidget* host, QWidget* rows, const QRect& area) {
  const QImage shown = OnScreen(host, rows, area);
  const QRgb highlight = rows->palette().color(QPalette::Active, QPalette::Highlight).rgb();
  int count = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) count += shown.pixel(x, y) == highlight ? 1 : 0;
  }
  return count;
}

TEST_F(ListFocusRepaintTest, TheScreenShowsTheHighlightExactlyWhileTheListHasTheFocus) {
  EXPECT_GT(HighlightedPixelsOnScreen(host_.get(), Rows(), RowRect(3)), 0);
  other_->setFocus();
  QApplication::processEvents();
  // After the focus leaves, the whole viewport is checked, so no highlight may remain anywhere,
  // not only on row 3.
  EXPECT_EQ(HighlightedPixelsOnScreen(host_.get(), Rows(), Rows()->rect()), 0);
  list_->SetFocus();
  QApplication::processEvents();
  EXPECT_GT(HighlightedPixelsOnScreen(host_.get(), Rows(), RowRect(3)), 0);
}

}  // namespace
