// The clear button: it empties the three carriers and the search box and puts the focus into the
// search box; the mode, the shown entry and its marks stay.
#include "SearchFixture.h"

namespace {

using Texts = std::vector<AnsiString>;
using ClearTest = SearchTest;

// At start the carriers and the hit-count display lose their layout texts.
TEST_F(ClearTest, AtStartEmptiesTheLayoutTexts) {
  TForm1& f = Form();
  Click(f.Button1->Widget());
  for (vcl::TEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5}) {
    EXPECT_EQ(edit->Text(), "") << edit->Name();
  }
  EXPECT_EQ(Focused(), f.Edit4);
  EXPECT_FALSE(f.ListView1->Visible());
  EXPECT_FALSE(f.ListView2->Visible());
  EXPECT_TRUE(f.SpeedButton1->Down());
  for (vcl::TSpeedButton* b : {f.SpeedButton1, f.SpeedButton2, f.SpeedButton3}) {
    EXPECT_EQ(b->Font()->Color(), vcl::clMaroon) << b->Name();
  }
}

// With a word: the search ends, the search box is empty and has the focus; the text pane keeps
// the entry with its red marks, the panels their labels, and the mode stays.
TEST_F(ClearTest, WithAWordEndsTheSearchAndKeepsTheEntry) {
  TForm1& f = Form();
  ClickMode(f.SpeedButton2);
  Search("専門");
  ClickRow(f.ListView1, 0);
  const AnsiString text = f.RichEdit1->Text();
  const QString look = f.RichEdit1->Edit()->toHtml();
  const AnsiString major = f.Panel3->Caption();
  const AnsiString medium = f.Panel4->Caption();
  TakeCountDisplayTexts();

  Click(f.Button1->Widget());
  EXPECT_EQ(TakeCountDisplayTexts(), Texts{""});
  for (vcl::TEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit4}) {
    EXPECT_EQ(edit->Text(), "") << edit->Name();
  }
  EXPECT_EQ(Focused(), f.Edit4);
  EXPECT_FALSE(f.ListView1->Visible());
  EXPECT_TRUE(f.TreeView1->Widget()->isVisible());
  EXPECT_TRUE(f.SpeedButton2->Down());
  EXPECT_EQ(f.RichEdit1->Text(), text);
  EXPECT_EQ(f.RichEdit1->Edit()->toHtml(), look);
  EXPECT_EQ(f.Panel3->Caption(), major);
  EXPECT_EQ(f.Panel4->Caption(), medium);
}

// Later, with nothing searched, it only moves the focus to the search box.
TEST_F(ClearTest, WithoutAWordOnlyMovesTheFocus) {
  TForm1& f = Form();
  Search("A");
  Key(f.Edit4->Widget(), Qt::Key_Backspace);
  Click(f.RichEdit1->Edit()->viewport(), QPoint(5, 5));
  ASSERT_EQ(Focused(), f.RichEdit1);
  TakeCountDisplayTexts();

  Click(f.Button1->Widget());
  EXPECT_EQ(Focused(), f.Edit4);
  EXPECT_EQ(TakeCountDisplayTexts(), Texts{});
  EXPECT_FALSE(f.ListView1->Visible());
}

// From the keyboard the button is pressed with the space bar only; Enter and Esc do not press it.
TEST_F(ClearTest, SpacePressesTheButtonEnterAndEscDoNot) {
  TForm1& f = Form();
  Search("A");
  Key(f.Edit4->Widget(), Qt::Key_Tab);
  ASSERT_EQ(Focused(), f.Button1);
  Key(f.Button1->Widget(), Qt::Key_Return);
  Key(f.Button1->Widget(), Qt::Key_Enter);
  Key(f.Button1->Widget(), Qt::Key_Escape);
  EXPECT_EQ(f.Edit4->Text(), "A");
  EXPECT_TRUE(f.ListView1->Visible());

  Key(f.Button1->Widget(), Qt::Key_Space);
  EXPECT_EQ(f.Edit4->Text(), "");
  EXPECT_FALSE(f.ListView1->Visible());
  EXPECT_EQ(Focused(), f.Edit4);
}

}  // namespace
