// The size box: what runs its change handler, and what the handler does to the text pane.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ErrorBoxWatch.h"
#include "WindowFixture.h"

namespace {

// Pixels of a size in points at 96 pixels per inch, rounded.
int Pixels(int points) {
  return (points * 96 + 36) / 72;
}

class FontSizeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Records the box's text each time the handler runs, then runs it.
    TComboBox* box = Form().ComboBox1;
    const vcl::TNotifyEvent handler = box->OnChange;
    box->OnChange = [this, box, handler](TObject* sender) {
      runs_.push_back(Utf8(box->Text()));
      handler(sender);
    };
  }

  void TearDown() override {
    EXPECT_TRUE(errorBoxes_.Take().empty()) << "an error box that no test expected";
    WindowTest::TearDown();
  }

  QComboBox* Box() { return Form().ComboBox1->ComboBox(); }
  QLineEdit* BoxEdit() { return Box()->lineEdit(); }

  // The texts of the box at each run of the handler since the last call.
  std::vector<std::string> TakeRuns() { return std::exchange(runs_, {}); }
  std::vector<ErrorBoxWatch::Box> TakeErrorBoxes() { return errorBoxes_.Take(); }

  // Puts the focus into the box and selects its whole text, as Ctrl+A does.
  void SelectBoxText() {
    Form().ComboBox1->SetFocus();
    Key(BoxEdit(), Qt::Key_A, Qt::ControlModifier);
  }

  // Types `text` over the box's whole text.
  void TypeOver(const QString& text) {
    SelectBoxText();
    Type(BoxEdit(), text);
  }

  // Pastes `text` over the box's whole text.
  void PasteOver(const QString& text) {
    SelectBoxText();
    QApplication::clipboard()->setText(text);
    Key(BoxEdit(), Qt::Key_V, Qt::ControlModifier);
  }

  // Opens the drop-down with a click on its arrow.
  void OpenList() {
    Click(Box(), QPoint(Box()->width() - 4, Box()->height() / 2));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Box()->view()->window()));
  }

  // Opens the drop-down and clicks the item in `row`.
  void ChooseWithMouse(int row) {
    OpenList();
    QAbstractItemView* view = Box()->view();
    // The list takes no release that follows its opening too closely.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    Click(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
    ASSERT_FALSE(view->window()->isVisible());
  }

  // The pixel sizes that the pane's characters have.
  std::set<int> CharacterPixelSizes() {
    std::set<int> sizes;
    const QTextDocument* document = Form().RichEdit1->Edit()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        sizes.insert(it.fragment().charFormat().property(QTextFormat::FontPixelSize).toInt());
      }
    }
    return sizes;
  }

  // The pane's text, character by character, with each character's colour.
  std::vector<std::pair<QChar, QColor>> ColouredText() {
    std::vector<std::pair<QChar, QColor>> text;
    const QTextDocument* document = Form().RichEdit1->Edit()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QColor colour = it.fragment().charFormat().foreground().color();
        for (QChar c : it.fragment().text()) text.emplace_back(c, colour);
      }
    }
    return text;
  }

  // The pane's font, characters and default format all stand at `points` points.
  void ExpectPaneAt(int points) {
    const int pixels = Pixels(points);
    TRichEdit* pane = Form().RichEdit1;
    EXPECT_EQ(pane->Font()->Height(), -pixels);
    EXPECT_EQ(CharacterPixelSizes(), std::set<int>{pixels});
    EXPECT_EQ(pane->DefaultFormat().property(QTextFormat::FontPixelSize).toInt(), pixels);
    EXPECT_EQ(pane->Edit()->document()->defaultFont().pixelSize(), pixels);
  }

  // Nothing selected, the insertion point at the start.
  void ExpectNothingSelected() {
    EXPECT_EQ(Form().RichEdit1->SelStart(), 0);
    EXPECT_EQ(Form().RichEdit1->SelLength(), 0);
  }

 private:
  std::vector<std::string> runs_;
  ErrorBoxWatch errorBoxes_;
};

TEST_F(FontSizeTest, StartsAtNinePointsWhileTheBoxShowsTen) {
  QComboBox* box = Box();
  EXPECT_TRUE(box->isEditable());
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  EXPECT_EQ(items, QStringList({"9", "10", "12", "14", "16", "20", "24"}));
  EXPECT_EQ(box->maxVisibleItems(), 8);
  EXPECT_EQ(Form().ComboBox1->Text(), "10");
  EXPECT_EQ(box->currentIndex(), -1);
  ExpectPaneAt(9);
  EXPECT_TRUE(TakeRuns().empty());
}

TEST_F(FontSizeTest, ChoosingTenFromTheListGivesTenPoints) {
  ChooseWithMouse(1);
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"10"});
  ExpectPaneAt(10);
  ExpectNothingSelected();
  EXPECT_EQ(Focused(), Form().ComboBox1);
}

// Each choice runs the handler once, also the choice of the item already chosen.
TEST_F(FontSizeTest, EveryChoiceFromTheListRunsOnce) {
  ChooseWithMouse(3);
  ChooseWithMouse(3);
  EXPECT_EQ(TakeRuns(), (std::vector<std::string>{"14", "14"}));
  ExpectPaneAt(14);

  // The item's text replaces a typed one before the handler runs.
  TypeOver("2");
  ChooseWithMouse(3);
  EXPECT_EQ(TakeRuns(), (std::vector<std::string>{"2", "14"}));
  ExpectPaneAt(14);

  // The keyboard in the open list: each arrow key chooses, the box shows the item and the size
  // applies at once; Return chooses the item again.
  OpenList();
  QWidget* view = Box()->view();
  Key(view, Qt::Key_Down);
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"16"});
  EXPECT_EQ(BoxEdit()->text(), "16");
  ExpectPaneAt(16);
  Key(view, Qt::Key_Down);
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"20"});
  ExpectPaneAt(20);
  Key(view, Qt::Key_Up);
  Key(view, Qt::Key_Up);
  EXPECT_EQ(TakeRuns(), (std::vector<std::string>{"16", "14"}));
  ExpectPaneAt(14);
  EXPECT_TRUE(view->window()->isVisible());
  Key(view, Qt::Key_Return);
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"14"});
  ExpectPaneAt(14);
}

// With the list closed, each arrow key chooses the next item; the first Down chooses "9".
TEST_F(FontSizeTest, ArrowKeysChooseEveryListedSize) {
  Form().ComboBox1->SetFocus();
  const int sizes[] = {9, 10, 12, 14, 16, 20, 24};
  for (int size : sizes) {
    Key(BoxEdit(), Qt::Key_Down);
    EXPECT_EQ(TakeRuns(), std::vector<std::string>{std::to_string(size)});
    ExpectPaneAt(size);
  }
  Key(BoxEdit(), Qt::Key_Down);  // past the last item: nothing
  Key(BoxEdit(), Qt::Key_Up);
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"20"});
  ExpectPaneAt(20);
}

TEST_F(FontSizeTest, TypingOverTheSelectedTextAppliesEveryValue) {
  SelectBoxText();
  Type(BoxEdit(), "1");
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"1"});
  ExpectPaneAt(1);
  Type(BoxEdit(), "4");
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"14"});
  ExpectPaneAt(14);
  ExpectNothingSelected();
  EXPECT_EQ(Focused(), Form().ComboBox1);
}

// Typing "1" leaves "1": nothing completes it to "10".
TEST_F(FontSizeTest, TypingCompletesNothing) {
  EXPECT_EQ(BoxEdit()->completer(), nullptr);
  TypeOver("1");
  EXPECT_EQ(BoxEdit()->text(), "1");
  EXPECT_FALSE(Box()->view()->window()->isVisible());
}

TEST_F(FontSizeTest, BackspacingToEmptyAppliesOnePointThenShowsTheErrorBox) {
  TRichEdit* pane = Form().RichEdit1;
  Form().ComboBox1->SetFocus();
  Key(BoxEdit(), Qt::Key_End);
  Key(BoxEdit(), Qt::Key_Backspace);
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"1"});
  ExpectPaneAt(1);
  EXPECT_TRUE(TakeErrorBoxes().empty());

  Key(BoxEdit(), Qt::Key_Backspace);
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{""});
  const auto boxes = TakeErrorBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, QString::fromUtf8("職業分類"));
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("'' は整数ではありません."));
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_TRUE(boxes[0].modal);

  ExpectPaneAt(1);
  EXPECT_EQ(pane->SelStart(), 0);
  EXPECT_EQ(pane->SelLength(), static_cast<int>(pane->Text().size()));
  EXPECT_EQ(BoxEdit()->text(), "");

  // The program goes on: the next change applies again.
  Type(BoxEdit(), "2");
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"2"});
  ExpectPaneAt(2);
  ExpectNothingSelected();
}

// The message names the text as typed; no size changes.
TEST_F(FontSizeTest, TextThatIsNoWholeNumberChangesNoSize) {
  TypeOver("12");
  TakeRuns();
  Type(BoxEdit(), " ");
  EXPECT_EQ(TakeRuns(), std::vector<std::string>{"12 "});
  const auto boxes = TakeErrorBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("'12 ' は整数ではありません."));
  ExpectPaneAt(12);

  TypeOver(QString::fromUtf8("１２"));
  ASSERT_EQ(TakeErrorBoxes().size(), 2u);
  EXPECT_EQ(TakeRuns().back(), "１２");
  ExpectPaneAt(12);
}

// Every change of the text by the user runs the handler once with the new text; an input method
// runs it once, for the string it hands over, not for the steps of composing.
TEST_F(FontSizeTest, EveryEditOfTheTextRunsOnce) {
  struct Edit {
    const char* name;
    std::function<void(QLineEdit*)> act;
    std::vector<std::string> runs;
  };
  // Delivered where the platform delivers them: to the focused control.
  auto compose = [](QLineEdit*, const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(QApplication::focusObject(), &event);
  };
  const Edit edits[] = {
      {"delete",
       [](QLineEdit* e) {
         Key(e, Qt::Key_Home);
         Key(e, Qt::Key_Delete);
       },
       {"0"}},
      {"cut",
       [](QLineEdit* e) {
         Key(e, Qt::Key_End);
         Key(e, Qt::Key_Left, Qt::ShiftModifier);
         Key(e, Qt::Key_X, Qt::ControlModifier);
       },
       {"1"}},
      {"paste",
       [](QLineEdit* e) {
         QApplication::clipboard()->setText("16");
         Key(e, Qt::Key_A, Qt::ControlModifier);
         Key(e, Qt::Key_V, Qt::ControlModifier);
       },
       {"16"}},
      {"undo",
       [](QLineEdit* e) {
         Key(e, Qt::Key_End);
         Type(e, "2");
         Key(e, Qt::Key_Z, Qt::ControlModifier);
       },
       {"102", "10"}},
      {"input method over the selection",
       [&](QLineEdit* e) {
         Key(e, Qt::Key_A, Qt::ControlModifier);
         compose(e, "2", "");
         compose(e, "24", "");
         compose(e, "", "24");
       },
       {"24"}},
      {"input method at once", [&](QLineEdit* e) { compose(e, "", "4"); }, {"104"}},
      {"input method left without a string",
       [&](QLineEdit* e) {
         Key(e, Qt::Key_A, Qt::ControlModifier);
         compose(e, "2", "");
         compose(e, "", "");
         EXPECT_EQ(e->text(), "10");
         EXPECT_EQ(e->selectedText(), "10");
       },
       {}},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    Form().ComboBox1->SetFocus();
    BoxEdit()->setText("10");
    Key(BoxEdit(), Qt::Key_End);
    edit.act(BoxEdit());
    EXPECT_EQ(TakeRuns(), edit.runs);
  }
}

// Return and Enter change no text; leaving the box chooses nothing, even when its text names an
// item.
TEST_F(FontSizeTest, ReturnAndLeavingTheBoxRunNothing) {
  TypeOver("12");
  EXPECT_EQ(TakeRuns(), (std::vector<std::string>{"1", "12"}));
  Key(BoxEdit(), Qt::Key_Return);
  Key(BoxEdit(), Qt::Key_Enter);
  Key(BoxEdit(), Qt::Key_Tab);
  EXPECT_NE(Focused(), Form().ComboBox1);
  EXPECT_TRUE(TakeRuns().empty());
  EXPECT_EQ(Form().ComboBox1->Text(), "12");
  ExpectPaneAt(12);
}

TEST_F(FontSizeTest, ZeroNegativeAndHugeSizesAreAppliedAndDrawnWithinLimits) {
  struct SizeCase {
    const char* text;
    int height;
    int drawnPixels;
  };
  const SizeCase cases[] = {
      {"0", 0, 1},
      {"-5", 7, 1},
      {"1638", -2184, 2184},
      {"1639", -2185, 2184},
      {"2147483647", -INT_MAX, 2184},
      {"-2147483648", INT_MAX, 1},
      {"$FFFFFFFF", 1, 1},
  };
  TRichEdit* pane = Form().RichEdit1;
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.text);
    PasteOver(c.text);
    EXPECT_EQ(TakeRuns(), std::vector<std::string>{c.text});
    EXPECT_EQ(pane->Font()->Height(), c.height);
    EXPECT_EQ(CharacterPixelSizes(), std::set<int>{c.drawnPixels});
    EXPECT_EQ(pane->DefaultFormat().property(QTextFormat::FontPixelSize).toInt(), c.drawnPixels);
    EXPECT_EQ(pane->Edit()->document()->defaultFont().pixelSize(), c.drawnPixels);
  }
}

// A size change keeps every character's colour, the red marks included.
TEST_F(FontSizeTest, RedMarksStayRedThroughASizeChange) {
  Search(QString::fromUtf8("技術者"));
  ClickRow(Form().ListView1, 0);
  const auto before = ColouredText();
  ASSERT_TRUE(std::count_if(before.begin(), before.end(),
                            [](const auto& c) { return c.second == QColor(Qt::red); }) > 0);

  ChooseWithMouse(5);
  EXPECT_EQ(ColouredText(), before);
  ExpectPaneAt(20);
}

// Entries shown after a change, from the outline or from a result list, take the chosen size.
TEST_F(FontSizeTest, EntriesShownLaterTakeTheChosenSize) {
  ChooseWithMouse(6);
  TTreeView* outline = Form().TreeView1;
  outline->SetFocus();
  Key(outline->Widget(), Qt::Key_Down);
  Key(outline->Widget(), Qt::Key_Down);
  ASSERT_NE(outline->Selected(), nullptr);
  EXPECT_EQ(Form().RichEdit1->Text(), EntryTexts[outline->Selected()->AbsoluteIndex()]);
  ExpectPaneAt(24);

  TypeOver("16");
  Form().Edit4->SetFocus();
  Search(QString::fromUtf8("技術者"));
  ClickRow(Form().ListView1, 1);
  EXPECT_EQ(Form().RichEdit1->Text(), EntryTexts[HitEntries[2]]);
  ExpectPaneAt(16);
}

}  // namespace
