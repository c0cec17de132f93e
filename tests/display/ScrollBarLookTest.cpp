// A scroll bar drawn from the pictures kept of its looks looks exactly as Qt draws it, at rest and
// while the mouse is over it or pressing it, in either orientation and after any change of its
// range, position, page step, size, state, palette or direction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "OnScreen.h"
#include "Vcl/ScrollBarPictures.h"

namespace {

enum class Mouse { Away, OverSlider, OverArrow, PressingSlider };

struct BarCase {
  const char* name;
  Qt::Orientation orientation = Qt::Vertical;
  int length = 200;
  int maximum = 100;
  int value = 0;
  int pageStep = 20;
  bool enabled = true;
  bool darkPalette = false;
  bool rightToLeft = false;
  Mouse mouse = Mouse::Away;
};

void PrintTo(const BarCase& c, std::ostream* os) {
  *os << c.name;
}

// Qt's scroll bar, which tells where its parts are.
class Bar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

  QPoint Centre(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this).center();
  }
};

class ScrollBarLookTest : public testing::TestWithParam<BarCase> {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(560, 300);
    ours_ = new Bar(host_.get());
    new vcl::ScrollBarPictures(ours_);
    qts_ = new Bar(host_.get());
    // The pointer starts away from the window, whose bars would show it over them.
    host_->move(0, 0);
    QCursor::setPos(host_->screen()->geometry().bottomRight());
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    CatchUp();
  }

  static void CatchUp() {
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  }

  void Apply(Bar* bar, QPoint at, const BarCase& c) {
    bar->setOrientation(c.orientation);
    const int thickness = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    bar->setGeometry(QRect(at, c.orientation == Qt::Vertical ? QSize(thickness, c.length)
                                                             : QSize(c.length, thickness)));
    bar->setRange(0, c.maximum);
    bar->setPageStep(c.pageStep);
    bar->setValue(c.value);
    bar->setEnabled(c.enabled);
    bar->setLayoutDirection(c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (c.darkPalette) bar->setPalette(QPalette(QColor(40, 40, 60)));
    CatchUp();
  }

  // The bar as the screen shows it after a repaint.
  QImage Shown(QWidget* bar) {
    bar->update();
    CatchUp();
    return OnScreen(host_.get(), bar);
  }

  void MouseAway() {
    QTest::mouseMove(host_.get(), QPoint(host_->width() - 1, host_->height() - 1));
  }

  // The bar at rest, twice (the second time from the kept picture), with the mouse on it, and
  // at rest again after the mouse has gone.
  std::vector<QImage> Looks(Bar* bar, const BarCase& c) {
    MouseAway();
    std::vector<QImage> looks{Shown(bar), Shown(bar)};
    if (c.mouse == Mouse::Away) return looks;
    const QPoint point = bar->Centre(c.mouse == Mouse::OverArrow ? QStyle::SC_ScrollBarAddLine
                                                                 : QStyle::SC_ScrollBarSlider);
    QTest::mouseMove(bar, point);
    if (c.mouse == Mouse::PressingSlider) QTest::mousePress(bar, Qt::LeftButton, {}, point);
    looks.push_back(Shown(bar));
    if (c.mouse == Mouse::PressingSlider) QTest::mouseRelease(bar, Qt::LeftButton, {}, point);
    looks.push_back(Shown(bar));
    MouseAway();
    looks.push_back(Shown(bar));
    return looks;
  }

  std::unique_ptr<QWidget> host_;
  Bar* ours_ = nullptr;
  Bar* qts_ = nullptr;
};

TEST_P(ScrollBarLookTest, LooksAsQtDrawsIt) {
  const BarCase& c = GetParam();
  // Ours shown first in the default look, which the case changes in one respect (or none).
  Apply(ours_, QPoint(10, 10), BarCase{"default"});
  Shown(ours_);
  Apply(ours_, QPoint(10, 10), c);
  Apply(qts_,
        QPoint(10, 10) +
            QPoint(c.orientation == Qt::Vertical ? 40 : 0, c.orientation == Qt::Vertical ? 0 : 40),
        c);
  const std::vector<QImage> ours = Looks(ours_, c);
  const std::vector<QImage> qts = Looks(qts_, c);
  ASSERT_EQ(ours.size(), qts.size());
  const char* steps[] = {"at rest", "at rest again", "mouse on it", "released", "mouse gone"};
  for (size_t i = 0; i < ours.size(); ++i) EXPECT_EQ(ours[i], qts[i]) << steps[i];
}

INSTANTIATE_TEST_SUITE_P(
    States, ScrollBarLookTest,
    testing::Values(BarCase{"default_look"}, BarCase{.name = "maximum", .maximum = 400},
                    BarCase{.name = "value", .value = 37}, BarCase{.name = "at_end", .value = 100},
                    BarCase{.name = "page_step", .pageStep = 60},
                    BarCase{.name = "length", .length = 120},
                    BarCase{.name = "no_range", .maximum = 0},
                    BarCase{.name = "disabled", .enabled = false},
                    BarCase{.name = "palette", .darkPalette = true},
                    BarCase{.name = "horizontal", .orientation = Qt::Horizontal, .value = 30},
                    BarCase{.name = "right_to_left",
                            .orientation = Qt::Horizontal,
                            .value = 30,
                            .rightToLeft = true},
                    BarCase{.name = "over_slider", .value = 40, .mouse = Mouse::OverSlider},
                    BarCase{.name = "over_arrow", .value = 40, .mouse = Mouse::OverArrow},
                    BarCase{.name = "pressing_slider", .value = 40, .mouse = Mouse::PressingSlider},
                    BarCase{.name = "horizontal_pressing",
                            .orientation = Qt::Horizontal,
                            .value = 40,
                            .mouse = Mouse::PressingSlider}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

}  // namespace
