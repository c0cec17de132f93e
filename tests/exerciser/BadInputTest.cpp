// Bad input through the window: search words that code page 932 cannot hold, a search word of
// 100,000 characters, captions and labels edited in place to any text.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "ErrorBoxes.h"
#include "Expected.h"
#include "System/Cp932.h"
#include "WindowFixture.h"
#include "WindowInvariants.h"

namespace {

class BadInputTest : public WindowTest {
 protected:
  void ChooseMode(int mode) {
    TSpeedButton* buttons[] = {Form().SpeedButton1, Form().SpeedButton2, Form().SpeedButton3};
    Click(buttons[mode - 1]->Widget());
  }

  // What an input method hands over: the whole string in one change.
  void Commit(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(Form().Edit4->LineEdit(), &event);
  }

  void Paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    Key(Form().Edit4->LineEdit(), Qt::Key_V, Qt::ControlModifier);
  }

  // Edits the caption of the list's row `row` in place and leaves the row selected.
  void EditCaption(TListView* list, int row, const QString& caption) {
    ClickRow(list, row);
    QTreeWidget* view = list->List();
    QLineEdit* editor = ClickAgainToEdit(view, view->topLevelItem(row));
    ASSERT_NE(editor, nullptr) << "no editor opened";
    Key(editor, Qt::Key_A, Qt::ControlModifier);
    Key(editor, Qt::Key_Delete);
    Commit(caption, editor);
    Key(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor hands its text over once Return is handled
    MarkEdited(view->topLevelItem(row));
  }

  static void Commit(const QString& text, QWidget* widget) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
  }

  void ExpectConsistent() {
    const Violation broken = CheckWindow(Form(), StartTexts{});
    EXPECT_FALSE(broken) << *broken;
  }
};

struct Unholdable {
  const char* name;
  QString word;
};

class UnholdableWordTest : public BadInputTest,
                           public testing::WithParamInterface<std::tuple<int, Unholdable>> {};

// Whatever the converter would put for the character, the word finds nothing in any mode, also
// where the rest of the word is found.
TEST_P(UnholdableWordTest, FindsNothing) {
  const auto& [mode, unholdable] = GetParam();
  ChooseMode(mode);
  Commit(unholdable.word);
  TForm1& f = Form();
  TListView* list = mode == 3 ? f.ListView2 : f.ListView1;
  EXPECT_TRUE(list->Visible());
  EXPECT_EQ(list->Items()->Count(), 0);
  EXPECT_EQ(f.Edit5->Text(), expected::HitCountText(0, false));
}

INSTANTIATE_TEST_SUITE_P(
    Words, UnholdableWordTest,
    testing::Combine(testing::Values(1, 2, 3),
                     testing::Values(Unholdable{"YenSign", QStringLiteral("¥")},
                                     Unholdable{"EuroSign", QStringLiteral("€")},
                                     Unholdable{"Emoji", QStringLiteral("😀")},
                                     Unholdable{"Hangul", QStringLiteral("가")},
                                     Unholdable{"AccentedLetter", QStringLiteral("é")},
                                     Unholdable{"CombiningAccent", QStringLiteral("\u0301")},
                                     Unholdable{"LoneSurrogate", QString(QChar(0xD800))},
                                     Unholdable{"AfterAHit", QStringLiteral("A€")},
                                     Unholdable{"BeforeAHit", QStringLiteral("😀A")},
                                     Unholdable{"InsideAHit", QStringLiteral("職€業")})),
    [](const auto& info) {
      return "Mode" + std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

class LongWordTest : public BadInputTest, public testing::WithParamInterface<int> {};

// 100,000 characters in the search box: every mode answers with an empty list and the count 0,
// and the window goes on: a shorter word searches again.
TEST_P(LongWordTest, StillAnswers) {
  const int mode = GetParam();
  ChooseMode(mode);
  Paste(QString(100000, QChar(u'職')));
  TForm1& f = Form();
  EXPECT_EQ(f.Edit4->Text().size(), 200000u);
  EXPECT_EQ(f.Edit5->Text(), expected::HitCountText(0, false));
  ExpectConsistent();

  Key(f.Edit4->LineEdit(), Qt::Key_A, Qt::ControlModifier);
  Type(f.Edit4->LineEdit(), QStringLiteral("A"));
  EXPECT_EQ(f.Edit4->Text(), "A");
  ExpectConsistent();
}

INSTANTIATE_TEST_SUITE_P(Modes, LongWordTest, testing::Values(1, 2, 3));

class EditedCaptionTest : public BadInputTest, public testing::WithParamInterface<const char*> {};

// An index row's caption edited to any text: choosing the row shows the first entry whose
// heading holds the caption's first three bytes, or leaves the display as it was; the window goes
// on working.
TEST_P(EditedCaptionTest, IndexRowLeavesTheWindowWorking) {
  TForm1& f = Form();
  ChooseMode(3);
  Search(QStringLiteral("0"));
  ASSERT_GE(f.ListView2->Items()->Count(), 2);
  const QString caption = QString::fromUtf8(GetParam());
  EditCaption(f.ListView2, 1, caption);
  ClickRow(f.ListView2, 0);
  const AnsiString shownBefore = f.RichEdit1->Text();
  ClickRow(f.ListView2, 1);

  const AnsiString edited = f.ListView2->Items()->Item(1)->Caption();
  EXPECT_EQ(edited, sys::ToCodePage(caption));
  if (const EntryNumber e = expected::IndexSelection(edited); e != 0) {
    const Violation broken =
        CheckEntryShown(f, e, {f.Edit4->Text(), std::string_view(edited).substr(0, 6)}, true);
    EXPECT_FALSE(broken) << *broken;
  } else {
    EXPECT_EQ(f.RichEdit1->Text(), shownBefore);
  }
  Search(QStringLiteral("1"));
  ExpectConsistent();
}

// A heading row's caption edited to any text: the row still shows the entry it stands for.
TEST_P(EditedCaptionTest, HeadingRowShowsItsEntry) {
  TForm1& f = Form();
  Search(QStringLiteral(" "));
  ASSERT_GE(f.ListView1->Items()->Count(), 2);
  EditCaption(f.ListView1, 1, QString::fromUtf8(GetParam()));
  ClickRow(f.ListView1, 0);
  ClickRow(f.ListView1, 1);
  const Violation broken = CheckEntryShown(f, HitEntries[2], {" "}, true);
  EXPECT_FALSE(broken) << *broken;
  ExpectConsistent();
}

INSTANTIATE_TEST_SUITE_P(Captions, EditedCaptionTest,
                         testing::Values("", "1", "12", "011", "999-10 x", "ab", "０１１", "😀",
                                         "01😀", "011😀", "011あいう", "\t", "A"));

// A size of 100,000 characters that is no whole number: the box keeps all of it, as it has no
// limit of its own; one error box names it whole; the pane's size stays, and the window goes on
// taking sizes.
TEST_F(BadInputTest, LongSizeTextGivesTheErrorBox) {
  TForm1& f = Form();
  ErrorBoxes boxes(f.Widget());
  QLineEdit* field = f.ComboBox1->ComboBox()->lineEdit();
  Click(field);
  Key(field, Qt::Key_A, Qt::ControlModifier);
  const QString text = QString(100000, QChar(u'9')) + QStringLiteral("x");
  QApplication::clipboard()->setText(text);
  Key(field, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();

  EXPECT_EQ(f.ComboBox1->Text().size(), 100001u);
  const std::vector<ErrorBoxes::Box> shown = boxes.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].text ==
              QStringLiteral("'") + text + QStringLiteral("' は整数ではありません."))
      << "the error box names " << shown[0].text.size() - 14 << " characters";
  EXPECT_EQ(f.RichEdit1->Font()->Height(), -12);

  Key(field, Qt::Key_A, Qt::ControlModifier);
  Type(field, QStringLiteral("2"));
  Type(field, QStringLiteral("4"));
  EXPECT_TRUE(boxes.Take().empty());
  EXPECT_EQ(f.RichEdit1->Font()->Height(), -32);
}

// A node label edited to any text: the node still shows the entry at its place.
TEST_F(BadInputTest, EditedNodeLabelShowsItsEntry) {
  TForm1& f = Form();
  QTreeWidget* tree = f.TreeView1->Tree();
  Click(tree->viewport(), tree->visualItemRect(tree->topLevelItem(1)).topLeft() + QPoint(4, 4));
  QTreeWidgetItem* node = tree->currentItem();
  ASSERT_EQ(node, tree->topLevelItem(1));
  QLineEdit* editor = ClickAgainToEdit(tree, node);
  ASSERT_NE(editor, nullptr) << "no editor opened";
  Commit(QStringLiteral("😀 any text"), editor);
  Key(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(node->text(0), QStringLiteral("😀 any text"));

  Key(tree, Qt::Key_Up);
  Key(tree, Qt::Key_Down);
  ASSERT_EQ(tree->currentItem(), node);
  const Violation broken = CheckEntryShown(f, EntryOfNode(tree, node), {}, false);
  EXPECT_FALSE(broken) << *broken;
}

}  // namespace
