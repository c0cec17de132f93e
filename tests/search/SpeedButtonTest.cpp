// The speed buttons of one group: exactly one is down, a left click is a press and a release over
// the same button, the handler runs after the down state has changed, and they take no focus; a
// caption recoloured back draws as it drew before.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProxyStyle>
#include <QSet>
#include <QStyleOption>
#include <QTest>
#include <memory>

#include "Vcl/FormLayout.h"
#include "Vcl/SpeedButton.h"

namespace {

using vcl::TSpeedButton;

// A run of a click handler: which button, and the down states it saw.
struct Click {
  int button;
  std::vector<bool> downSeen;
  bool operator==(const Click&) const = default;
};

using Clicks = std::vector<Click>;

class SpeedButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    window_.resize(300, 60);
    edit_ = new QLineEdit(&window_);
    edit_->setGeometry(0, 30, 100, 20);
    for (int i = 0; i < 3; ++i) {
      buttons_[i] = std::make_unique<TSpeedButton>(&window_);
      const vcl::ControlLayout layout{.Class = "TSpeedButton",
                                      .Left = 50 * i,
                                      .Width = 44,
                                      .Height = 20,
                                      .Text = "mode",
                                      .GroupIndex = 1,
                                      .Down = i == 0};
      buttons_[i]->Configure(layout, vcl::clBtnFace, vcl::FontLayout{});
      buttons_[i]->OnClick = [this, i](vcl::TObject*) { clicks_.push_back({i, DownStates()}); };
    }
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    edit_->setFocus();
  }

  std::vector<bool> DownStates() const {
    return {buttons_[0]->Down(), buttons_[1]->Down(), buttons_[2]->Down()};
  }

  QWidget* Button(int i) const { return buttons_[i]->Widget(); }

  QWidget window_;
  QLineEdit* edit_ = nullptr;
  std::unique_ptr<TSpeedButton> buttons_[3];
  std::vector<Click> clicks_;
};

TEST_F(SpeedButtonTest, ClickPutsTheButtonDownBeforeItsHandlerRuns) {
  QTest::mouseClick(Button(2), Qt::LeftButton);
  EXPECT_EQ(DownStates(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(clicks_, (Clicks{{2, {false, false, true}}}));
}

TEST_F(SpeedButtonTest, ClickOnTheDownButtonKeepsItDownAndRunsTheHandler) {
  QTest::mouseClick(Button(0), Qt::LeftButton);
  QTest::mouseClick(Button(0), Qt::LeftButton);
  EXPECT_EQ(DownStates(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(clicks_, (Clicks{{0, {true, false, false}}, {0, {true, false, false}}}));
}

TEST_F(SpeedButtonTest, OnlyALeftClickOverTheSameButtonCounts) {
  QTest::mouseClick(Button(1), Qt::RightButton);
  QTest::mouseClick(Button(1), Qt::MiddleButton);
  // Pressed over one button, released over the next.
  QTest::mousePress(Button(1), Qt::LeftButton);
  QTest::mouseRelease(Button(1), Qt::LeftButton, {},
                      Button(1)->mapFrom(&window_, Button(2)->geometry().center()));
  EXPECT_EQ(DownStates(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(clicks_, Clicks{});
}

// Neither a click nor the Tab key gives a speed button the focus.
TEST_F(SpeedButtonTest, TakesNoFocus) {
  for (int i : {1, 2, 2, 0}) QTest::mouseClick(Button(i), Qt::LeftButton);
  EXPECT_TRUE(edit_->hasFocus());
  EXPECT_EQ(clicks_.size(), 4u);
  QTest::keyClick(edit_, Qt::Key_Tab);
  EXPECT_TRUE(edit_->hasFocus());
}

// The style names the pixmaps it draws button panels from by the identity of the palette it is
// given; it is given a new one at each recolouring unless the button draws with the palette it
// kept for those colours, and the pixmap cache keeps every name it has been given.
class PaletteWatch : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    if (control == CC_ToolButton) palettes.insert(option->palette.cacheKey());
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }
  mutable QSet<qint64> palettes;
};

TEST_F(SpeedButtonTest, CaptionRecolouredBackDrawsWithThePaletteItHadBefore) {
  PaletteWatch watch;
  Button(1)->setStyle(&watch);
  for (int round = 0; round < 10; ++round) {
    buttons_[1]->Font()->SetColor(round % 2 == 0 ? vcl::clNavy : vcl::clGrayText);
    Button(1)->grab();
  }
  Button(1)->setStyle(nullptr);
  EXPECT_EQ(watch.palettes.size(), 2);
}

}  // namespace
