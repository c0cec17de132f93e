// Choosing a row of the index list: the minor group whose heading holds the row's first three
// bytes is shown, with the search word and then the row's occupation code marked red. The index
// is the one that MakeIndexFixture.cpp writes; the texts are the repository's, in which group
// 717 lists "717-10", "717-20" and "717-98" in full and "-11" and "-21" as sub-occupations.
#include <QTreeWidget>
#include <ostream>
#include <string>
#include <vector>

#include "IndexFixture.h"
#include "PaneFrames.h"
#include "WindowTextPalette.h"

namespace {

constexpr EntryNumber Group011 = 3;    // "    011 自然科学系研究者"
constexpr EntryNumber Group012 = 4;    // "    012 人文･社会科学系研究者"
constexpr EntryNumber Group717 = 411;  // "    717 印判師"

class IndexHitDisplayTest : public IndexTest {
 protected:
  // The row whose caption is `caption`, or -1.
  int RowOf(const std::string& caption) {
    for (int r = 0; r < RowCount(); ++r)
      if (Caption(r) == caption) return r;
    return -1;
  }

  // Expects the display of entry `e`, the list keeping row `row` chosen and the focus.
  void ExpectShown(EntryNumber e, int row) {
    TForm1& f = Form();
    EXPECT_EQ(Utf8(f.RichEdit1->Text()), Utf8(EntryTexts[e]));
    EXPECT_EQ(Utf8(f.Panel3->Caption()), Utf8(MajorGroupLabels[e]));
    EXPECT_EQ(Utf8(f.Panel4->Caption()), Utf8(MediumGroupLabels[e]));
    EXPECT_EQ(f.RichEdit1->SelLength(), 0);
    EXPECT_EQ(f.RichEdit1->Align(), vcl::alClient);
    EXPECT_EQ(f.RichEdit1->Height(), f.Panel2->Height() - 34);
    ASSERT_EQ(f.ListView2->SelCount(), 1);
    EXPECT_EQ(f.ListView2->Selected()->Index(), row);
    EXPECT_EQ(Focused(), f.ListView2);
  }

  // What the user sees of the display, for comparing before and after an event.
  struct Display {
    std::string text, major, medium;
    std::vector<std::string> red;
    bool operator==(const Display&) const = default;
    friend void PrintTo(const Display& d, std::ostream* out) {
      *out << d.major << " | " << d.medium << " | " << d.text << " | "
           << testing::PrintToString(d.red);
    }
  };
  Display Shown() {
    return {Utf8(Form().RichEdit1->Text()), Utf8(Form().Panel3->Caption()),
            Utf8(Form().Panel4->Caption()), RedRuns()};
  }
};

TEST_F(IndexHitDisplayTest, ShowsTheRowsMinorGroup) {
  Search("緯度");
  ASSERT_EQ(RowCount(), 1);
  ChooseRow(0);
  ExpectShown(Group011, 0);
  EXPECT_EQ(Utf8(Form().Panel3->Caption()), "A 専門的･技術的職業");
  EXPECT_EQ(Utf8(Form().Panel4->Caption()), "01 科学研究者");
}

struct Marking {
  const char* word;
  const char* row;
  std::vector<std::string> red;
};

void PrintTo(const Marking& marking, std::ostream* out) {
  *out << "\"" << marking.word << "\", row \"" << marking.row << "\"";
}

const Marking Markings[] = {
    // The code stands before every occurrence of the word: the second marking starts again at
    // the top of the text.
    {"印判工", "717-10 印判工", {"717-10", "印判工", "印判工"}},
    // The text gives this code only as "-11".
    {"印判", "717-11 印判彫刻師", {"印判", "印判", "印判", "印判", "印判"}},
    // No text holds an "XX" code, and the minor-group code alone is no occupation code.
    {"印判", "717-XX 印判関係作業者", {"印判", "印判", "印判", "印判", "印判"}},
    // The word is the code: both markings mark the same place.
    {"717-10", "717-10 印判工", {"717-10"}},
    // The word stands in the readings only; the code is still marked.
    {"ｲﾝﾊﾞﾝ", "717-10 印判工", {"717-10"}},
};

class IndexHitMarking : public IndexHitDisplayTest, public testing::WithParamInterface<Marking> {};

TEST_P(IndexHitMarking, MarksTheWordThenTheCode) {
  const Marking& expected = GetParam();
  Search(QString::fromUtf8(expected.word));
  const int row = RowOf(expected.row);
  ASSERT_GE(row, 0);
  ChooseRow(row);
  ExpectShown(Group717, row);
  EXPECT_EQ(RedRuns(), expected.red);
}

INSTANTIATE_TEST_SUITE_P(Rows, IndexHitMarking, testing::ValuesIn(Markings));

TEST_F(IndexHitDisplayTest, DownToTheSameGroupRewritesTheEntry) {
  Search("印判");
  ASSERT_EQ(Caption(0), "717-10 印判工");
  ASSERT_EQ(Caption(1), "717-11 印判彫刻師");
  ChooseRow(0);
  EXPECT_EQ(RedRuns(),
            (std::vector<std::string>{"印判", "印判", "717-10", "印判", "印判", "印判"}));
  ListKey(Qt::Key_Down);
  ExpectShown(Group717, 1);
  EXPECT_EQ(RedRuns(), std::vector<std::string>(5, "印判"));
}

// The caption as the user left it decides: "12" is in the heading of group 012 first.
TEST_F(IndexHitDisplayTest, EditedCaptionChoosesTheGroup) {
  Search("印判");
  EditCaption(0, "12");
  ASSERT_EQ(Caption(0), "12");
  ListKey(Qt::Key_Down);
  ListKey(Qt::Key_Up);
  ExpectShown(Group012, 0);
  EXPECT_EQ(Utf8(Form().RichEdit1->Text()), "●012 人文･社会科学系研究者");
  EXPECT_EQ(Utf8(Form().Panel3->Caption()), "A 専門的･技術的職業");
  EXPECT_EQ(Utf8(Form().Panel4->Caption()), "01 科学研究者");
  EXPECT_EQ(RedRuns(), std::vector<std::string>{"12"});
}

// A caption whose first three bytes no heading holds names no group: the display stays as it
// was. "¥" is no character of the code page; were it dropped, "12" would name group 012.
class IndexHitUnknownGroup : public IndexHitDisplayTest,
                             public testing::WithParamInterface<const char*> {};

TEST_P(IndexHitUnknownGroup, LeavesTheDisplay) {
  Search("印判");
  EditCaption(1, QString::fromUtf8(GetParam()));
  ASSERT_EQ(Caption(1), GetParam());
  ChooseRow(0);
  const Display before = Shown();
  ASSERT_EQ(before.red.size(), 6u);

  ListKey(Qt::Key_Down);
  ASSERT_EQ(Form().ListView2->SelCount(), 1);
  EXPECT_EQ(Form().ListView2->Selected()->Index(), 1);
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(Focused(), Form().ListView2);
}

INSTANTIATE_TEST_SUITE_P(Captions, IndexHitUnknownGroup, testing::Values("", "999", "¥12"));

// Taking the selection away, and a new search, leave the entry, its labels and its marks.
TEST_F(IndexHitDisplayTest, NoChosenRowLeavesTheDisplay) {
  Search("印判");
  ChooseRow(0);
  const Display before = Shown();
  QWidget* viewport = Form().ListView2->List()->viewport();
  Click(viewport, QPoint(10, viewport->height() - 5));
  EXPECT_EQ(Form().ListView2->SelCount(), 0);
  EXPECT_EQ(Shown(), before);

  Type(Form().Edit4->Widget(), "工");
  EXPECT_EQ(RowCount(), 2);
  EXPECT_EQ(Form().ListView2->SelCount(), 0);
  EXPECT_EQ(Shown(), before);
}

// A paint in the middle of the display, were there one, would find no part of the pane on screen
// until the text is written and both words are marked.
TEST_F(IndexHitDisplayTest, NoStateBetweenTheStepsIsOnScreen) {
  Search("印判");
  PaneFrames frames(Form().RichEdit1);
  ChooseRow(0);
  ExpectShown(Group717, 0);
  ASSERT_GT(frames.Count(), 0);
  EXPECT_EQ(frames.FirstShownBeforeTheEnd().toStdString(), "");
}

// The text is written black, not in the system's window text, also when the same group is
// written again after the marking has set the pane's default format from its font.
class IndexHitDisplayOnColouredText : public IndexHitDisplayTest {
  WindowTextPalette palette_{QColor(0, 0, 160)};
};

TEST_F(IndexHitDisplayOnColouredText, WritesTheTextBlack) {
  Search("印判");
  ChooseRow(0);
  ExpectShown(Group717, 0);
  EXPECT_EQ(RedRuns().size(), 6u);  // every other character is black
  ListKey(Qt::Key_Down);
  ExpectShown(Group717, 1);
  EXPECT_EQ(RedRuns().size(), 5u);
}

}  // namespace
