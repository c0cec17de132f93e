// The right-button search: releasing the right mouse button over the text pane makes the pane's
// selected text the search word, exactly as selected.
#include <QTest>

#include "SearchFixture.h"

namespace {

using Texts = std::vector<AnsiString>;
using RightButtonSearchTest = SearchTest;

// Byte offset of a word in the text pane.
int Offset(TForm1& f, const AnsiString& word) {
  const std::size_t at = f.RichEdit1->Text().find(word);
  EXPECT_NE(at, std::string::npos);
  return static_cast<int>(at);
}

// The selection becomes the search word and the mode's search runs on it; the handler leaves the
// focus where the press left it and the pane's text and selection as they were.
TEST_F(RightButtonSearchTest, SearchesForTheSelection) {
  TForm1& f = Form();
  const AnsiString word = Cp("職業");
  SelectInPane(Offset(f, word), static_cast<int>(word.size()));
  QWidget* pane = f.RichEdit1->Edit()->viewport();
  QTest::mousePress(pane, Qt::RightButton, {}, pane->rect().center());
  vcl::TControl* focused = Focused();
  QTest::mouseRelease(pane, Qt::RightButton, {}, pane->rect().center());

  EXPECT_EQ(f.Edit4->Text(), word);
  EXPECT_EQ(f.Edit1->Text(), word);
  EXPECT_TRUE(f.ListView1->Visible());
  EXPECT_GT(f.ListView1->Items()->Count(), 0);
  EXPECT_EQ(f.Edit5->Text(), CountText(f.ListView1->Items()->Count()));
  EXPECT_EQ(Focused(), focused);
  EXPECT_EQ(f.RichEdit1->SelText(), word);
  EXPECT_EQ(f.RichEdit1->Text(), EntryTexts[0]);
}

// Nothing selected: the search box is emptied and the search ends, the focus stays.
TEST_F(RightButtonSearchTest, NothingSelectedEndsTheSearch) {
  TForm1& f = Form();
  Search("A");
  ClickRow(f.ListView1, 0);
  ASSERT_EQ(f.RichEdit1->SelLength(), 0);
  TakeCountDisplayTexts();

  ClickPane(Qt::RightButton);
  EXPECT_EQ(f.Edit4->Text(), "");
  EXPECT_EQ(f.Edit1->Text(), "");
  EXPECT_FALSE(f.ListView1->Visible());
  EXPECT_EQ(TakeCountDisplayTexts(), Texts{""});
  EXPECT_NE(Focused(), f.Edit4);
}

// Nothing selected and an empty search box: nothing happens, at start not even the carriers'
// layout texts go.
TEST_F(RightButtonSearchTest, NothingSelectedAndNoWordDoesNothing) {
  TForm1& f = Form();
  ClickPane(Qt::RightButton);
  EXPECT_EQ(f.Edit1->Text(), Cp("職業名検索"));
  EXPECT_EQ(f.Edit2->Text(), Cp("解説検索"));
  EXPECT_EQ(f.Edit3->Text(), Cp("索引検索"));
  EXPECT_EQ(f.Edit5->Text(), Cp("ヒット件数 ="));
  EXPECT_EQ(TakeCountDisplayTexts(), Texts{});
}

// The selection is the search word already: no search runs, the list keeps its rows and the
// chosen row.
TEST_F(RightButtonSearchTest, SelectionEqualToTheWordDoesNothing) {
  TForm1& f = Form();
  Search("専門");
  ClickRow(f.ListView1, 0);
  const Texts rows = Rows(f.ListView1);
  SelectInPane(Offset(f, Cp("専門")), 4);
  TakeCountDisplayTexts();

  ClickPane(Qt::RightButton);
  EXPECT_EQ(TakeCountDisplayTexts(), Texts{});
  EXPECT_EQ(Rows(f.ListView1), rows);
  ASSERT_EQ(f.ListView1->SelCount(), 1);
  EXPECT_EQ(f.ListView1->Selected()->Index(), 0);
}

struct Release {
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  bool searches;
};

void PrintTo(const Release& r, std::ostream* os) {
  *os << "button " << r.button << ", modifiers " << r.modifiers.toInt();
}

class ReleaseTest : public SearchTest, public testing::WithParamInterface<Release> {};

// Only the right button searches, with or without Shift or Ctrl held.
TEST_P(ReleaseTest, OnlyTheRightButtonSearches) {
  const Release& r = GetParam();
  TForm1& f = Form();
  const AnsiString word = Cp("職業");
  SelectInPane(Offset(f, word), static_cast<int>(word.size()));
  ClickPane(r.button, r.modifiers);
  EXPECT_EQ(f.Edit4->Text(), r.searches ? word : "");
  EXPECT_EQ(f.Edit1->Text(), r.searches ? word : Cp("職業名検索"));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ReleaseTest,
                         testing::Values(Release{Qt::RightButton, Qt::NoModifier, true},
                                         Release{Qt::RightButton, Qt::ShiftModifier, true},
                                         Release{Qt::RightButton, Qt::ControlModifier, true},
                                         Release{Qt::LeftButton, Qt::NoModifier, false},
                                         Release{Qt::MiddleButton, Qt::NoModifier, false}));

}  // namespace
