// The index search through the search box: which lines are hits, which of them get a row, what a
// row shows, and the hit count with its note. The index is the one that MakeIndexFixture.cpp
// writes.
#include <QAbstractItemModel>
#include <QTreeWidget>
#include <ostream>
#include <string>
#include <vector>

#include "IndexFixture.h"

namespace {

std::string HitCount(int n) {
  return "ヒット件数 ＝ " + std::to_string(n);
}

const std::string CountNote = "  ***   200件以上は表示されません。　***";

struct Row {
  std::string caption;
  std::string reading;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << "{" << row.caption << " | " << row.reading << "}";
}

// A word with fewer than 200 hits: every hit gets a row, in index order, and no note follows.
struct SmallResult {
  const char* word;
  std::vector<Row> rows;
};

void PrintTo(const SmallResult& result, std::ostream* out) {
  *out << "\"" << result.word << "\"";
}

const SmallResult SmallResults[] = {
    // A "/" stands only between name and reading, so "/ﾉ" finds the readings that begin with
    // "ﾉ" and not the one that holds it further on.
    {"/ﾉ",
     {{"021-10 農業技術者", "ﾉｳｷﾞｮｳｷﾞｼﾞｭﾂｼｬ"},
      {"021-10 農業指導員", "ﾉｳｷﾞｮｳｼﾄﾞｳｲﾝ"},
      {"021-XX 農業技術員", "ﾉｳｷﾞｮｳｷﾞｼﾞｭﾂｲﾝ"}}},
    // The names that end in "者".
    {"者/",
     {{"011-10 緯度観測技術者", "ｲﾄﾞｶﾝｿｸｷﾞｼﾞｭﾂｼｬ"},
      {"011-11 数学研究者", "ｽｳｶﾞｸｹﾝｷｭｳｼｬ"},
      {"021-10 農業技術者", "ﾉｳｷﾞｮｳｷﾞｼﾞｭﾂｼｬ"},
      {"034-20 HDD設計技術者", "HDDｾｯｹｲｷﾞｼﾞｭﾂｼｬ"},
      {"036-XX 原子力技術者", "ｹﾞﾝｼﾘｮｸｷﾞｼﾞｭﾂｼｬ"},
      {"717-XX 印判関係作業者", "ｲﾝﾊﾞﾝｶﾝｹｲｻｷﾞｮｳｼｬ"}}},
    // "工" ends in the byte of "H" on more than 400 lines; only the letter itself is a hit.
    {"H", {{"034-20 HDD設計技術者", "HDDｾｯｹｲｷﾞｼﾞｭﾂｼｬ"}}},
    // The occupation code is searched too.
    {"-XX",
     {{"021-XX 農業技術員", "ﾉｳｷﾞｮｳｷﾞｼﾞｭﾂｲﾝ"},
      {"036-XX 原子力技術者", "ｹﾞﾝｼﾘｮｸｷﾞｼﾞｭﾂｼｬ"},
      {"036-XX 放射線取扱主任者（医薬品、医薬部外品、化粧品、医療用具の製造業）",
       "ﾎｳｼｬｾﾝﾄﾘｱﾂｶｲｼｭﾆﾝｼｬ（ｲﾔｸﾋﾝ､ｲﾔｸﾌﾞｶﾞｲﾋﾝ､ｹｼｮｳﾋﾝ､ｲﾘｮｳﾖｳｸﾞﾉｾｲｿﾞｳｷﾞｮｳ）"},
      {"717-XX 印判関係作業者", "ｲﾝﾊﾞﾝｶﾝｹｲｻｷﾞｮｳｼｬ"}}},
    // Found in the readings alone.
    {"ｲﾝﾊﾞﾝ",
     {{"717-10 印判工", "ｲﾝﾊﾞﾝｺｳ"},
      {"717-11 印判彫刻師", "ｲﾝﾊﾞﾝﾁｮｳｺｸｼ"},
      {"717-98 印判工見習", "ｲﾝﾊﾞﾝｺｳﾐﾅﾗｲ"},
      {"717-XX 印判関係作業者", "ｲﾝﾊﾞﾝｶﾝｹｲｻｷﾞｮｳｼｬ"}}},
    // No folding of case or width; no hit still shows the list, empty, with the count 0.
    {"CE", {{"034-20 CE", "CE"}}},
    {"ce", {}},
    {"ＣＥ", {}},
    {"　", {}},
};

class IndexSearchSmallResult : public IndexTest, public testing::WithParamInterface<SmallResult> {};

TEST_P(IndexSearchSmallResult, ListsEveryHitInIndexOrder) {
  const SmallResult& expected = GetParam();
  Search(QString::fromUtf8(expected.word));

  std::vector<Row> rows;
  for (int r = 0; r < RowCount(); ++r) rows.push_back({Caption(r), Reading(r)});
  EXPECT_EQ(rows, expected.rows);
  EXPECT_EQ(Utf8(Form().Edit5->Text()), HitCount(static_cast<int>(expected.rows.size())));
  EXPECT_TRUE(Form().ListView2->Visible());
  EXPECT_EQ(Form().ListView2->SelCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Words, IndexSearchSmallResult, testing::ValuesIn(SmallResults));

// Words on every second line of group 521, whose reading ends in the line's number k (0 to 401)
// written with the kana ｱ to ｺ for the digits 0 to 9: hit h is the line k = 2(h - 1).
struct LargeResult {
  const char* word;
  int hits;
};

void PrintTo(const LargeResult& result, std::ostream* out) {
  *out << "\"" << result.word << "\"";
}

class IndexSearchLargeResult : public IndexTest, public testing::WithParamInterface<LargeResult> {};

TEST_P(IndexSearchLargeResult, ListsTheFirst199HitsAndCountsAll) {
  const LargeResult& expected = GetParam();
  Search(QString::fromUtf8(expected.word));

  ASSERT_EQ(RowCount(), 199);
  EXPECT_EQ(Caption(0), "521-10 甲乙丙試料製造工");
  EXPECT_EQ(Reading(0), "ｼﾘｮｳｾｲｿﾞｳｺｳｱｱｱ");  // k = 0
  EXPECT_EQ(Reading(1), "ｼﾘｮｳｾｲｿﾞｳｺｳｱｱｳ");  // k = 2: the line between is no hit
  EXPECT_EQ(Caption(198), "521-89 甲乙丙試料製造工");
  EXPECT_EQ(Reading(198), "ｼﾘｮｳｾｲｿﾞｳｺｳｴｺｷ");  // k = 396, hit 199
  EXPECT_EQ(Utf8(Form().Edit5->Text()),
            HitCount(expected.hits) + (expected.hits >= 200 ? CountNote : ""));
}

INSTANTIATE_TEST_SUITE_P(Words, IndexSearchLargeResult,
                         testing::Values(LargeResult{"甲", 199}, LargeResult{"乙", 200},
                                         LargeResult{"丙", 201}));

// Every line holds exactly one blank, one "-" and one "/".
class IndexSearchEveryLine : public IndexTest, public testing::WithParamInterface<const char*> {};

TEST_P(IndexSearchEveryLine, ListsTheFirst199Lines) {
  Search(QString::fromUtf8(GetParam()));

  ASSERT_EQ(RowCount(), 199);
  for (int r = 0; r < 199; ++r) {
    const std::string_view line = OccupationIndex[r];
    const std::size_t slash = line.find('/');
    EXPECT_EQ(Caption(r), Utf8(line.substr(0, slash))) << "row " << r;
    EXPECT_EQ(Reading(r), Utf8(line.substr(slash + 1))) << "row " << r;
  }
  EXPECT_EQ(Utf8(Form().Edit5->Text()),
            HitCount(static_cast<int>(OccupationIndex.size())) + CountNote);
}

INSTANTIATE_TEST_SUITE_P(Words, IndexSearchEveryLine, testing::Values(" ", "-", "/"));

using IndexSearchTest = IndexTest;

TEST_F(IndexSearchTest, EmptiedWordHidesTheListAndEmptiesTheCount) {
  Search("CE");
  ASSERT_TRUE(Form().ListView2->Visible());
  Key(Form().Edit4->Widget(), Qt::Key_Backspace);
  Key(Form().Edit4->Widget(), Qt::Key_Backspace);
  EXPECT_FALSE(Form().ListView2->Visible());
  EXPECT_EQ(Form().Edit5->Text(), "");
}

// The rows are added while the list is hidden; it is shown once, after the scan.
TEST_F(IndexSearchTest, FillsTheListWhileItIsHidden) {
  Search("ｲﾝﾊﾞ");
  ASSERT_TRUE(Form().ListView2->Visible());
  std::vector<bool> visibleAtInsertion;
  QObject watching;  // ends the connection with the test
  QObject::connect(Form().ListView2->List()->model(), &QAbstractItemModel::rowsInserted, &watching,
                   [&] { visibleAtInsertion.push_back(Form().ListView2->Visible()); });
  Search("ﾝ");
  EXPECT_EQ(visibleAtInsertion, std::vector<bool>(4, false));
  EXPECT_TRUE(Form().ListView2->Visible());
}

// A click on the mode button that is already down gives the carrier the word it holds: no
// search runs, and the chosen row stays chosen.
TEST_F(IndexSearchTest, ModeButtonAgainKeepsTheList) {
  Search("印判");
  ChooseRow(1);
  const AnsiString count = Form().Edit5->Text();
  Click(Form().SpeedButton3->Widget());
  EXPECT_EQ(RowCount(), 4);
  ASSERT_EQ(Form().ListView2->SelCount(), 1);
  EXPECT_EQ(Form().ListView2->Selected()->Index(), 1);
  EXPECT_EQ(Form().Edit5->Text(), count);
}

}  // namespace
