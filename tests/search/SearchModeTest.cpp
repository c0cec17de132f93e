// The mode buttons: a click sets the caption colours, empties the two other carriers and hands
// the search box's word to its own carrier, so that at most one search runs.
#include <QApplication>
#include <algorithm>
#include <cmath>

#include "SearchFixture.h"

namespace {

using Texts = std::vector<AnsiString>;

struct ModeButtons {
  vcl::TSpeedButton* buttons[3];
  vcl::TEdit* carriers[3];
};

ModeButtons Modes(TForm1& f) {
  return {{f.SpeedButton1, f.SpeedButton2, f.SpeedButton3}, {f.Edit1, f.Edit2, f.Edit3}};
}

// Mode `down` is down, its caption navy and the others grey.
void ExpectMode(TForm1& f, int down) {
  const ModeButtons m = Modes(f);
  for (int i = 0; i < 3; ++i) {
    vcl::TSpeedButton* b = m.buttons[i];
    EXPECT_EQ(b->Down(), i == down) << b->Name();
    const vcl::TColor color = i == down ? vcl::clNavy : vcl::clGrayText;
    EXPECT_EQ(b->Font()->Color(), color) << b->Name();
    EXPECT_EQ(b->Widget()->palette().color(QPalette::ButtonText), vcl::ColorToQColor(color))
        << b->Name();
  }
}

class ModeClickAtStartTest : public SearchTest, public testing::WithParamInterface<int> {};

// At start the carriers hold their layout texts: a click with an empty search box empties all
// three and the hit-count display, and shows no list. The down button included.
TEST_P(ModeClickAtStartTest, EmptiesEveryCarrierAndTheCountDisplay) {
  TForm1& f = Form();
  const int mode = GetParam();
  ClickMode(Modes(f).buttons[mode]);
  ExpectMode(f, mode);
  for (vcl::TEdit* carrier : Modes(f).carriers) EXPECT_EQ(carrier->Text(), "") << carrier->Name();
  EXPECT_EQ(f.Edit5->Text(), "");
  EXPECT_FALSE(f.ListView1->Visible());
  EXPECT_FALSE(f.ListView2->Visible());
  EXPECT_EQ(Focused(), f.Edit4);
}

INSTANTIATE_TEST_SUITE_P(EachMode, ModeClickAtStartTest, testing::Values(0, 1, 2));

struct Switch {
  int from, to;
  int hits;  // of "●" in the new mode: every text opens with it, no heading or index line holds it
  bool note;
};

void PrintTo(const Switch& s, std::ostream* os) {
  *os << s.from + 1 << " to " << s.to + 1;
}

class ModeSwitchTest : public SearchTest, public testing::WithParamInterface<Switch> {};

// With a word, the old mode's search ends and exactly one search runs in the new mode on the same
// word; its list shows, the other list is hidden.
TEST_P(ModeSwitchTest, RunsOneSearchInTheNewMode) {
  const Switch& s = GetParam();
  TForm1& f = Form();
  ClickMode(Modes(f).buttons[s.from]);
  Search("●");
  ASSERT_EQ(Modes(f).carriers[s.from]->Text(), Cp("●"));
  TakeCountDisplayTexts();

  ClickMode(Modes(f).buttons[s.to]);
  ExpectMode(f, s.to);
  const AnsiString count = CountText(s.hits) + (s.note ? CountNote() : "");
  EXPECT_EQ(TakeCountDisplayTexts(), (Texts{"", count}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Modes(f).carriers[i]->Text(), i == s.to ? Cp("●") : "") << i;
  }
  EXPECT_EQ(f.ListView1->Visible(), s.to != 2);
  EXPECT_EQ(f.ListView2->Visible(), s.to == 2);
  EXPECT_EQ((s.to == 2 ? f.ListView2 : f.ListView1)->Items()->Count(), std::min(s.hits, 199));
  EXPECT_EQ(Focused(), f.Edit4);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ModeSwitchTest,
                         testing::Values(Switch{0, 1, 471, true}, Switch{1, 0, 0, false},
                                         Switch{0, 2, 0, false}, Switch{2, 1, 471, true},
                                         Switch{1, 2, 0, false}, Switch{2, 0, 0, false}));

using SearchModeTest = SearchTest;

// Once a search has run, a switch with an empty search box changes only the buttons.
TEST_F(SearchModeTest, SwitchWithAnEmptyBoxChangesOnlyTheButtons) {
  TForm1& f = Form();
  Search("A");
  Key(f.Edit4->Widget(), Qt::Key_Backspace);
  TakeCountDisplayTexts();
  for (int mode : {1, 2, 0}) {
    ClickMode(Modes(f).buttons[mode]);
    ExpectMode(f, mode);
    EXPECT_EQ(TakeCountDisplayTexts(), Texts{});
    for (vcl::TEdit* carrier : Modes(f).carriers) EXPECT_EQ(carrier->Text(), "");
    EXPECT_FALSE(f.ListView1->Visible());
    EXPECT_FALSE(f.ListView2->Visible());
  }
}

// A click on the mode already chosen runs no search: the list keeps its rows, the chosen row and
// the keyboard focus; only the captions take their colours, as on any first click.
TEST_F(SearchModeTest, ClickOnTheChosenModeKeepsTheList) {
  TForm1& f = Form();
  Search("01");
  ClickRow(f.ListView1, 1);
  ASSERT_EQ(Focused(), f.ListView1);
  const Texts rows = Rows(f.ListView1);
  TakeCountDisplayTexts();

  ClickMode(f.SpeedButton1);
  ExpectMode(f, 0);
  EXPECT_EQ(TakeCountDisplayTexts(), Texts{});
  EXPECT_EQ(Rows(f.ListView1), rows);
  ASSERT_EQ(f.ListView1->SelCount(), 1);
  EXPECT_EQ(f.ListView1->Selected()->Index(), 1);
  EXPECT_EQ(Focused(), f.ListView1);
  EXPECT_TRUE(f.ListView1->Visible());
}

// A switch right after a hit display hides the list that holds the focus; the mode buttons take
// none, so no control holds it until the user puts it somewhere.
TEST_F(SearchModeTest, SwitchAfterAHitDisplayLeavesNoControlFocused) {
  TForm1& f = Form();
  Search("01");
  ClickRow(f.ListView1, 0);
  ASSERT_EQ(Focused(), f.ListView1);

  ClickMode(f.SpeedButton3);
  EXPECT_FALSE(f.ListView1->Visible());
  EXPECT_EQ(QApplication::focusWidget(), nullptr) << (Focused() ? Focused()->Name() : "");
  EXPECT_TRUE(f.Widget()->isActiveWindow());
  Click(f.Edit4->Widget());
  EXPECT_EQ(Focused(), f.Edit4);
}

// The contrast ratio of two colours, from their relative luminances (WCAG 2).
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto linear = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// After a mode click with a word, the white count on the grey bar and the grey captions on the
// button face read at a contrast of 3 : 1 at least, as the controls are drawn.
TEST_F(SearchModeTest, GreyCaptionsAndTheCountOnTheBarAreReadable) {
  TForm1& f = Form();
  Search("0");
  ClickMode(f.SpeedButton2);
  ASSERT_FALSE(f.Edit5->Text().empty());
  const QColor bar = f.PanelUnder->Widget()->palette().color(QPalette::Window);
  EXPECT_EQ(f.Edit5->Widget()->palette().color(QPalette::Base), bar);
  EXPECT_GE(Contrast(f.Edit5->Widget()->palette().color(QPalette::Text), bar), 3.0);
  for (vcl::TSpeedButton* grey : {f.SpeedButton1, f.SpeedButton3}) {
    const QPalette palette = grey->Widget()->palette();
    EXPECT_GE(Contrast(palette.color(QPalette::ButtonText), palette.color(QPalette::Button)), 3.0)
        << grey->Name();
  }
}

// Grey text follows the palette's disabled text where that reads well on both, else its
// placeholder text laid over the button face, else a mid grey.
TEST(GreyTextTest, FollowsThePaletteWhereItReadsWell) {
  const QPalette original = QApplication::palette();
  struct Case {
    const char* name;
    QColor disabledText, placeholder, expected;
  } const cases[] = {
      {"dark disabled text", QColor(100, 100, 100), QColor(0, 0, 0, 128), QColor(100, 100, 100)},
      {"light disabled text", QColor(190, 190, 190), QColor(90, 90, 90), QColor(90, 90, 90)},
      {"translucent placeholder", QColor(190, 190, 190), QColor(0, 0, 0, 128),
       QColor(119, 119, 119)},
      {"neither", QColor(190, 190, 190), QColor(200, 0, 0, 40), QColor(128, 128, 128)},
  };
  for (const Case& c : cases) {
    QPalette palette = original;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(239, 239, 239));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, c.disabledText);
    palette.setColor(QPalette::Active, QPalette::PlaceholderText, c.placeholder);
    QApplication::setPalette(palette);
    EXPECT_EQ(vcl::ColorToQColor(vcl::clGrayText).rgb(), c.expected.rgb()) << c.name;
  }
  QApplication::setPalette(original);
}

}  // namespace
