// The explanation search on texts made for it (see MakeSearchTexts.cpp): the first 199 hits are
// listed, every hit is counted, and an entry gives one row however often its text holds the word.
#include "SearchFixture.h"

namespace {

// Every second entry from `first` to `last`.
std::vector<int> EverySecond(int first, int last) {
  std::vector<int> entries;
  for (int e = first; e <= last; e += 2) entries.push_back(e);
  return entries;
}

struct ExplanationCase {
  const char* word;  // UTF-8
  std::vector<int> listed;
  int hits;
};

void PrintTo(const ExplanationCase& c, std::ostream* os) {
  *os << '"' << c.word << '"';
}

class ExplanationSearchTest : public SearchTest,
                              public testing::WithParamInterface<ExplanationCase> {};

TEST_P(ExplanationSearchTest, ListsTheFirst199HitsAndCountsAll) {
  const ExplanationCase& c = GetParam();
  TForm1& f = Form();
  ClickMode(f.SpeedButton2);
  Search(QString::fromUtf8(c.word));

  EXPECT_TRUE(f.ListView1->Visible());
  EXPECT_EQ(Rows(f.ListView1), HeadingRows(c.listed));
  EXPECT_EQ(HitRows(static_cast<int>(c.listed.size())), c.listed);
  EXPECT_EQ(f.Edit5->Text(), CountText(c.hits) + (c.hits >= 200 ? CountNote() : ""));
}

INSTANTIATE_TEST_SUITE_P(
    PlantedWords, ExplanationSearchTest,
    testing::Values(ExplanationCase{"乙", EverySecond(2, 398), 199},  // in 199 texts
                    ExplanationCase{"丙", EverySecond(1, 397), 200},  // in 200 texts
                    ExplanationCase{"丁", {5, 7}, 2}));               // three times in entry 5

using LineEndSearchTest = SearchTest;

// A selection across a line end takes the pane's CR LF into the search box, which keeps it as it
// was given, also when the user types on: the explanation search finds the texts that hold both
// lines around the line end, and no heading holds a line end.
TEST_F(LineEndSearchTest, SelectionAcrossALineEndSearchesWithTheLineEnd) {
  TForm1& f = Form();
  ClickMode(f.SpeedButton2);
  Search("丁と丁");
  ClickRow(f.ListView1, 0);
  ASSERT_EQ(f.RichEdit1->Text(), EntryTexts[5]);

  const AnsiString word = Cp("丁") + "\r\n" + Cp("丁");
  const std::size_t at = f.RichEdit1->Text().find(word);
  ASSERT_NE(at, std::string::npos);
  SelectInPane(static_cast<int>(at), static_cast<int>(word.size()));
  ClickPane(Qt::RightButton);

  EXPECT_EQ(f.Edit4->Text(), word);
  EXPECT_EQ(f.Edit2->Text(), word);
  EXPECT_EQ(Rows(f.ListView1), HeadingRows({5}));
  EXPECT_EQ(f.Edit5->Text(), CountText(1));

  ClickAndType("で");
  EXPECT_EQ(f.Edit4->Text(), word + Cp("で"));
  EXPECT_EQ(Rows(f.ListView1), HeadingRows({5}));

  ClickMode(f.SpeedButton1);
  EXPECT_EQ(f.Edit1->Text(), word + Cp("で"));
  EXPECT_EQ(f.ListView1->Items()->Count(), 0);
  EXPECT_EQ(f.Edit5->Text(), CountText(0));
}

}  // namespace
