// The search box: every change the user makes hands the word to the current mode's carrier, whose
// search runs on it.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "SearchFixture.h"

namespace {

using SearchBoxTest = SearchTest;

// The first search ends the start state: the two other carriers lose their layout texts and the
// layout's row goes; the mode buttons keep their colours.
TEST_F(SearchBoxTest, FirstKeystrokeSearchesAndEmptiesTheOtherCarriers) {
  TForm1& f = Form();
  Search("A");
  EXPECT_EQ(f.Edit1->Text(), "A");
  EXPECT_EQ(f.Edit2->Text(), "");
  EXPECT_EQ(f.Edit3->Text(), "");
  EXPECT_TRUE(f.ListView1->Visible());
  EXPECT_FALSE(f.ListView2->Visible());
  EXPECT_EQ(Rows(f.ListView1), HeadingRows({1}));
  EXPECT_EQ(TakeCountDisplayTexts(), (std::vector<AnsiString>{"", CountText(1)}));
  for (vcl::TSpeedButton* b : {f.SpeedButton1, f.SpeedButton2, f.SpeedButton3}) {
    EXPECT_EQ(b->Font()->Color(), vcl::clMaroon) << b->Name();
  }
}

// Typing, an input method's commit, pasting and deleting each run one search; a composition that
// is not yet committed changes nothing.
TEST_F(SearchBoxTest, EveryUserChangeRunsOneSearch) {
  TForm1& f = Form();
  QWidget* box = f.Edit4->Widget();
  using Texts = std::vector<AnsiString>;
  // What one heading search leaves in the hit-count display: emptied, then the count of its rows.
  auto oneSearch = [&] { return Texts{"", CountText(f.ListView1->Items()->Count())}; };

  Search("0");
  EXPECT_EQ(TakeCountDisplayTexts(), oneSearch());
  Search("1");
  EXPECT_EQ(f.Edit1->Text(), "01");
  EXPECT_EQ(TakeCountDisplayTexts(), oneSearch());

  QInputMethodEvent composing(QString::fromUtf8("しぜん"), {});
  QApplication::sendEvent(box, &composing);
  EXPECT_EQ(TakeCountDisplayTexts(), Texts{});
  EXPECT_EQ(f.Edit1->Text(), "01");

  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("1 自然"));
  QApplication::sendEvent(box, &commit);
  EXPECT_EQ(f.Edit1->Text(), Cp("011 自然"));
  EXPECT_EQ(TakeCountDisplayTexts(), (Texts{"", CountText(1)}));

  QApplication::clipboard()->setText(QString::fromUtf8("労働省"));
  Key(box, Qt::Key_A, Qt::ControlModifier);
  Key(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.Edit1->Text(), Cp("労働省"));
  EXPECT_EQ(TakeCountDisplayTexts(), (Texts{"", CountText(0)}));

  Key(box, Qt::Key_Backspace);
  EXPECT_EQ(f.Edit1->Text(), Cp("労働"));
  EXPECT_EQ(TakeCountDisplayTexts(), (Texts{"", CountText(0)}));
}

// An input method over the selected word, its events delivered where the platform delivers them
// (the focused control): composing changes nothing, neither the box's text nor the list; taking
// the string over replaces the word and runs one search; a cancelled composition runs nothing
// and leaves the word selected.
TEST_F(SearchBoxTest, AnInputMethodChangesTheWordOnlyWhenAStringIsTakenOver) {
  struct Step {
    const char* preedit;
    const char* commit;
  };
  const struct {
    const char* name;
    std::vector<Step> steps;
    const char* text;  // UTF-8, after the last step
    bool searched;
  } cases[] = {
      {"taken over", {{"し", ""}, {"しぜん", ""}, {"", "自然"}}, "自然", true},
      {"taken over with the last composition", {{"しぜん", ""}, {"", "自然"}}, "自然", true},
      {"cancelled", {{"し", ""}, {"しぜん", ""}, {"", ""}}, "01", false},
  };
  TForm1& f = Form();
  QLineEdit* box = f.Edit4->LineEdit();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Key(box, Qt::Key_A, Qt::ControlModifier);
    Search("01");
    const std::vector<AnsiString> rows = Rows(f.ListView1);
    ASSERT_FALSE(rows.empty());
    Key(box, Qt::Key_A, Qt::ControlModifier);
    TakeCountDisplayTexts();
    for (const Step& step : c.steps) {
      const bool last = &step == &c.steps.back();
      QInputMethodEvent event(QString::fromUtf8(step.preedit), {});
      event.setCommitString(QString::fromUtf8(step.commit));
      QApplication::sendEvent(QApplication::focusObject(), &event);
      if (last) break;
      // While composing: no search, the word and the list as they were.
      EXPECT_EQ(TakeCountDisplayTexts(), std::vector<AnsiString>{});
      EXPECT_EQ(f.Edit4->Text(), "01");
      EXPECT_EQ(box->text(), "01");
      EXPECT_EQ(f.Edit1->Text(), "01");
      EXPECT_TRUE(f.ListView1->Visible());
      EXPECT_EQ(Rows(f.ListView1), rows);
    }
    EXPECT_EQ(f.Edit4->Text(), Cp(c.text));
    EXPECT_EQ(f.Edit1->Text(), Cp(c.text));
    const auto searches = TakeCountDisplayTexts();
    if (c.searched) {
      EXPECT_EQ(searches.size(), 2u);
    } else {
      EXPECT_EQ(searches, std::vector<AnsiString>{});
      EXPECT_EQ(box->selectedText(), "01");
      EXPECT_EQ(Rows(f.ListView1), rows);
    }
  }
}

// Taken by the keyboard, the search box selects its word, so typing replaces it; a click keeps
// the word and puts the insertion point where it was clicked.
TEST_F(SearchBoxTest, FocusByKeySelectsTheWord) {
  TForm1& f = Form();
  Search("01");
  Key(f.Edit4->Widget(), Qt::Key_Tab);
  Key(f.Button1->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(Focused(), f.Edit4);
  Search("A");
  EXPECT_EQ(f.Edit1->Text(), "A");

  Key(f.Edit4->Widget(), Qt::Key_Tab);
  ClickAndType("B");
  EXPECT_EQ(f.Edit1->Text(), "AB");
}

// Every way of taking the focus but a click of the left button selects the whole word: Tab,
// Shift+Tab, a click of the right or the middle button, SetFocus; the hit-count display does the
// same.
TEST_F(SearchBoxTest, TakingTheFocusOtherThanByALeftClickSelectsAll) {
  TForm1& f = Form();
  QWidget* box = f.Edit4->Widget();
  const struct {
    const char* name;
    vcl::TControl* from;  // the control that has the focus before
    std::function<void()> take;
    bool selectsAll;
  } ways[] = {
      {"Tab", f.RichEdit1, [] { Key(QApplication::focusWidget(), Qt::Key_Tab); }, true},
      {"Shift+Tab", f.Button1,
       [] { Key(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }, true},
      {"right button", f.Button1,
       [box] {
         Click(box, {4, 4}, Qt::RightButton);
       },
       true},
      {"middle button", f.Button1,
       [box] {
         Click(box, {4, 4}, Qt::MiddleButton);
       },
       true},
      {"SetFocus", f.Button1, [&f] { f.Edit4->SetFocus(); }, true},
      {"left button", f.Button1,
       [box] {
         Click(box, {4, 4});
       },
       false},
  };
  Search("01");
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    f.Edit4->LineEdit()->setCursorPosition(1);
    way.from->SetFocus();
    ASSERT_FALSE(f.Edit4->Focused());
    way.take();
    ASSERT_TRUE(f.Edit4->Focused());
    EXPECT_EQ(f.Edit4->LineEdit()->selectedText(), way.selectsAll ? "01" : "");
    EXPECT_EQ(f.Edit4->Text(), "01");
  }
  Click(f.Edit5->Widget(), {4, 4}, Qt::RightButton);
  ASSERT_TRUE(f.Edit5->Focused());
  EXPECT_EQ(f.Edit5->LineEdit()->selectedText().toStdString(), Utf8(f.Edit5->Text()));
}

// The box keeps the focus while its own context menu is open and while another window is active:
// when the menu closes or the window is active again, the part of the word selected stays
// selected, so that the menu's Copy, Cut or Delete acts on that part alone.
TEST_F(SearchBoxTest, ContextMenuOrAnotherWindowLeavesTheSelectionAsItWas) {
  TForm1& f = Form();
  QLineEdit* box = f.Edit4->LineEdit();
  QWidget* window = box->window();
  const struct {
    const char* name;
    std::function<void()> leaveAndComeBack;
  } ways[] = {
      {"context menu",
       [box] {
         QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                                 box->mapToGlobal(QPoint(4, 4)));
         QApplication::sendEvent(box, &event);
         QWidget* menu = QApplication::activePopupWidget();
         ASSERT_NE(menu, nullptr);
         menu->close();
         QApplication::processEvents();
       }},
      {"another window",
       [window] {
         QWidget other;
         other.show();
         other.activateWindow();
         QApplication::processEvents();
         ASSERT_TRUE(other.isActiveWindow());
         window->activateWindow();
         QApplication::processEvents();
         ASSERT_TRUE(window->isActiveWindow());
       }},
  };
  window->activateWindow();
  QApplication::processEvents();
  Search("012");
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    box->setSelection(1, 1);
    way.leaveAndComeBack();
    EXPECT_EQ(box->selectedText(), "1");
    EXPECT_EQ(f.Edit4->Text(), "012");
  }
}

// Deleting the last character ends the search: the list goes, the outline shows, the hit-count
// display is empty.
TEST_F(SearchBoxTest, DeletingTheLastCharacterEndsTheSearch) {
  TForm1& f = Form();
  Search("A");
  TakeCountDisplayTexts();
  Key(f.Edit4->Widget(), Qt::Key_Backspace);
  EXPECT_EQ(f.Edit1->Text(), "");
  EXPECT_FALSE(f.ListView1->Visible());
  EXPECT_FALSE(f.ListView2->Visible());
  EXPECT_TRUE(f.TreeView1->Widget()->isVisible());
  EXPECT_EQ(TakeCountDisplayTexts(), std::vector<AnsiString>{""});
}

// A new search leaves the shown entry, its labels and its red marks as they are.
TEST_F(SearchBoxTest, TypingLeavesTheShownEntryAlone) {
  TForm1& f = Form();
  Search("専門");
  ClickRow(f.ListView1, 0);
  const AnsiString text = f.RichEdit1->Text();
  const QString look = f.RichEdit1->Edit()->toHtml();
  const AnsiString major = f.Panel3->Caption();
  const AnsiString medium = f.Panel4->Caption();
  ASSERT_EQ(text, EntryTexts[HitEntries[1]]);

  ClickAndType("的");
  EXPECT_EQ(f.Edit1->Text(), Cp("専門的"));
  Key(f.Edit4->Widget(), Qt::Key_A, Qt::ControlModifier);
  Key(f.Edit4->Widget(), Qt::Key_Delete);
  EXPECT_EQ(f.Edit1->Text(), "");

  EXPECT_EQ(f.RichEdit1->Text(), text);
  EXPECT_EQ(f.RichEdit1->Edit()->toHtml(), look);
  EXPECT_EQ(f.Panel3->Caption(), major);
  EXPECT_EQ(f.Panel4->Caption(), medium);
}

// In the index mode the word goes to the index search only; the heading and explanation carriers
// stay empty and their list hidden.
TEST_F(SearchBoxTest, TypingInTheIndexModeRunsTheIndexSearch) {
  TForm1& f = Form();
  ClickMode(f.SpeedButton3);
  TakeCountDisplayTexts();
  Search("01");
  EXPECT_EQ(f.Edit3->Text(), "01");
  EXPECT_EQ(f.Edit1->Text(), "");
  EXPECT_EQ(f.Edit2->Text(), "");
  EXPECT_FALSE(f.ListView1->Visible());
  EXPECT_TRUE(f.ListView2->Visible());
  // One index search per keystroke, each emptying the hit-count display first.
  // The first found the display empty already.
  const std::vector<AnsiString> shown = TakeCountDisplayTexts();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], "");
  EXPECT_EQ(shown[2], CountText(f.ListView2->Items()->Count()));
}

}  // namespace
