// The heading and explanation searches on the classification's own headings, with the word typed
// into the search box.
#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <numeric>

#include "SearchFixture.h"

namespace {

std::vector<int> Entries(int first, int last) {
  std::vector<int> entries(last - first + 1);
  std::iota(entries.begin(), entries.end(), first);
  return entries;
}

struct HeadingCase {
  const char* word;  // UTF-8
  int hits;
  const char* firstRow;  // UTF-8, or null for no check
};

void PrintTo(const HeadingCase& c, std::ostream* os) {
  *os << '"' << c.word << '"';
}

class HeadingSearchTest : public SearchTest, public testing::WithParamInterface<HeadingCase> {};

// The word is used as it stands: blanks count, case and width matter, and a match that starts on
// the second byte of a double-byte character is none.
TEST_P(HeadingSearchTest, ListsEveryHeadingThatHoldsTheWord) {
  const HeadingCase& c = GetParam();
  TForm1& f = Form();
  Search(QString::fromUtf8(c.word));

  EXPECT_EQ(f.Edit1->Text(), Cp(c.word));
  EXPECT_TRUE(f.ListView1->Visible());
  EXPECT_FALSE(f.ListView2->Visible());
  EXPECT_EQ(f.Edit5->Text(), CountText(c.hits));
  const std::vector<AnsiString> rows = Rows(f.ListView1);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.hits));
  // Each row is the heading of the entry its cell names, indentation included, in entry order.
  const std::vector<int> entries = HitRows(c.hits);
  EXPECT_EQ(std::adjacent_find(entries.begin(), entries.end(), std::greater_equal<>()),
            entries.end());
  EXPECT_EQ(rows, HeadingRows(entries));
  if (c.firstRow) {
    EXPECT_EQ(Utf8(rows.at(0)), c.firstRow);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RealHeadings, HeadingSearchTest,
    testing::Values(
        HeadingCase{" ", 471, "A 専門的･技術的職業"}, HeadingCase{"  ", 459, "  01 科学研究者"},
        HeadingCase{"    ", 379, "    011 自然科学系研究者"}, HeadingCase{"     ", 0, nullptr},
        HeadingCase{"A", 1, "A 専門的･技術的職業"},  // not the "ア" of 061, "連" of 27
        HeadingCase{"a", 0, nullptr}, HeadingCase{"･", 127, nullptr},  // not the "磁" of 535
        HeadingCase{"・", 3, nullptr}, HeadingCase{"011", 1, "    011 自然科学系研究者"},
        HeadingCase{"労働省", 0, nullptr}));  // entry 0 only, which is not searched

using HeadingListTest = SearchTest;

TEST_F(HeadingListTest, OneBlankListsAllEntriesInOrderWithoutNote) {
  TForm1& f = Form();
  Search(" ");
  EXPECT_EQ(Rows(f.ListView1), HeadingRows(Entries(1, 471)));
  EXPECT_EQ(HitRows(471), Entries(1, 471));
  EXPECT_EQ(f.Edit5->Text(), CountText(471));
}

// Both searches show the list before they fill it, so the rows appear as they are found.
TEST_F(HeadingListTest, ListFillsWhileShown) {
  TForm1& f = Form();
  std::vector<bool> shownAtEachRow;
  QObject::connect(f.ListView1->List()->model(), &QAbstractItemModel::rowsInserted, f.ListView1,
                   [&] { shownAtEachRow.push_back(f.ListView1->Visible()); });
  Search(" ");
  ClickMode(f.SpeedButton2);
  EXPECT_EQ(shownAtEachRow, std::vector<bool>(471 + 199, true));
}

// Report view with one column that fills the list, no sorting, single selection, the first
// column editable in place.
TEST_F(HeadingListTest, ResultListSettings) {
  TForm1& f = Form();
  Search("    ");
  QTreeWidget* list = f.ListView1->List();
  ASSERT_EQ(list->columnCount(), 1);
  EXPECT_EQ(list->headerItem()->text(0).toStdString(), "該当する職業分類");
  EXPECT_EQ(list->header()->sectionSize(0), list->viewport()->width());
  EXPECT_FALSE(list->isSortingEnabled());
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);

  ClickRow(f.ListView1, 1);
  ClickRow(f.ListView1, 3);
  EXPECT_EQ(f.ListView1->SelCount(), 1);
  EXPECT_EQ(f.ListView1->Selected()->Index(), 3);
  EXPECT_EQ(list->selectedItems().size(), 1);
  EXPECT_TRUE(f.ListView1->Items()->Item(3)->flags().testFlag(Qt::ItemIsEditable));
}

struct ExplanationCase {
  const char* word;  // UTF-8
  int hits;
  int rows;
  bool note;
};

void PrintTo(const ExplanationCase& c, std::ostream* os) {
  *os << '"' << c.word << '"';
}

class RealExplanationSearchTest : public SearchTest,
                                  public testing::WithParamInterface<ExplanationCase> {};

// Every text's first line holds its heading, so a blank is in all 471 texts: the first 199 are
// listed, all are counted, and the note follows the count.
TEST_P(RealExplanationSearchTest, ListsTheFirst199AndCountsAll) {
  const ExplanationCase& c = GetParam();
  TForm1& f = Form();
  ClickMode(f.SpeedButton2);
  Search(QString::fromUtf8(c.word));

  EXPECT_EQ(f.Edit2->Text(), Cp(c.word));
  EXPECT_TRUE(f.ListView1->Visible());
  EXPECT_EQ(Rows(f.ListView1), HeadingRows(Entries(1, c.rows)));
  EXPECT_EQ(HitRows(c.rows), Entries(1, c.rows));
  EXPECT_EQ(f.Edit5->Text(), CountText(c.hits) + (c.note ? CountNote() : ""));
}

INSTANTIATE_TEST_SUITE_P(RealTexts, RealExplanationSearchTest,
                         testing::Values(ExplanationCase{" ", 471, 199, true},
                                         ExplanationCase{"労働省", 0, 0, false}));

}  // namespace
