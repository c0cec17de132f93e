// The edit for very long texts lays none of its text out through Qt's line edit while the text is
// long: what it shows, where it scrolls to and where a click puts the caret must be what Qt's own
// line edit gives; and after each step of keys, clicks and menu choices both must hold the same
// text, caret and selection, and have put the same text on the clipboard and in the primary
// selection (where the platform has one).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTextCharFormat>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Vcl/EditRules.h"
#include "Vcl/LongLineEdit.h"

namespace {

using vcl::LongLineEdit;

// Words of varied widths, by default longer than the length from which the edit paints by itself.
QString LongText(qsizetype length = LongLineEdit::LongText + 500) {
  QString text;
  for (int i = 0; text.size() < length; ++i) {
    text += QString("w%1 MiW.ll ").arg(i);
  }
  return text.left(length);
}

using Step = std::function<void(QLineEdit*)>;

Step Keys(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](QLineEdit* edit) {
    for (int i = 0; i < times; ++i) QTest::keyClick(edit, key, modifiers);
  };
}

Step Click(int x, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](QLineEdit* edit) {
    QTest::mouseClick(edit, button, modifiers, QPoint(x, edit->height() / 2));
  };
}

Step DoubleClick(int x) {
  return [=](QLineEdit* edit) {
    QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
  };
}

// Presses the left button at x = `from`, moves to `to` and releases there.
Step Drag(int from, int to) {
  return [=](QLineEdit* edit) {
    const int y = edit->height() / 2;
    QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(from, y));
    QTest::mouseMove(edit, QPoint(to, y));
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(to, y));
  };
}

// Pastes `text` by Ctrl+V.
Step Paste(const QString& text) {
  return [=](QLineEdit* edit) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  };
}

// An input method composes `preedit`, underlined, with the caret `caret` characters into it (hidden
// if -1).
Step Composing(const QString& preedit, int caret) {
  return [=](QLineEdit* edit) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    const QList<QInputMethodEvent::Attribute> attributes = {
        {QInputMethodEvent::TextFormat, 0, static_cast<int>(preedit.size()), underlined},
        {QInputMethodEvent::Cursor, std::max(caret, 0), caret < 0 ? 0 : 1, QVariant()}};
    QInputMethodEvent event(preedit, attributes);
    QApplication::sendEvent(edit, &event);
  };
}

// Clicks `dx` pixels right of the caret that the edit tells the input method of.
Step ClickBesideCaret(int dx) {
  return [=](QLineEdit* edit) {
    const int x = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() + dx;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, edit->height() / 2));
  };
}

// The input method takes over `text`.
Step Commit(const QString& text) {
  return [=](QLineEdit* edit) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
  };
}

struct Case {
  const char* name;
  std::vector<Step> steps;
  // The length of the text the edit starts with.
  qsizetype length = LongLineEdit::LongText + 500;
};

const Case kCases[] = {
    {"end", {Keys(Qt::Key_End, 1)}},
    {"end, then back inside the box", {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 15)}},
    {"end, then back past the box's left edge", {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 60)}},
    {"home, then past the right edge", {Keys(Qt::Key_Home, 1), Keys(Qt::Key_Right, 60)}},
    {"end, then home", {Keys(Qt::Key_End, 1), Keys(Qt::Key_Home, 1)}},
    {"a selection", {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 25, Qt::ShiftModifier)}},
    {"a click after scrolling", {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 60), Click(70)}},
    {"a click, then typing",
     {Keys(Qt::Key_End, 1), Click(40), Keys(Qt::Key_X, 3), Keys(Qt::Key_Right, 40)}},
    {"a selection by keys that extend it, reversed past its anchor",
     {Keys(Qt::Key_Home, 1), Keys(Qt::Key_Right, 30), Keys(Qt::Key_Right, 5, Qt::ShiftModifier),
      Keys(Qt::Key_Left, 9, Qt::ShiftModifier)}},
    {"a selection by words",
     {Keys(Qt::Key_Home, 1), Keys(Qt::Key_Right, 30),
      Keys(Qt::Key_Right, 3, Qt::ShiftModifier | Qt::ControlModifier),
      Keys(Qt::Key_Left, 5, Qt::ShiftModifier | Qt::ControlModifier)}},
    {"all selected by key, then shortened by a key",
     {Keys(Qt::Key_Home, 1), Keys(Qt::Key_Right, 30), Keys(Qt::Key_A, 1, Qt::ControlModifier),
      Keys(Qt::Key_Left, 3, Qt::ShiftModifier)}},
    {"a selection to either end",
     {Keys(Qt::Key_Home, 1), Keys(Qt::Key_Right, 30), Keys(Qt::Key_End, 1, Qt::ShiftModifier),
      Keys(Qt::Key_Home, 1, Qt::ShiftModifier), Keys(Qt::Key_Right, 2, Qt::ShiftModifier)}},
    {"a selection, then a move that drops it",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 4, Qt::ShiftModifier), Keys(Qt::Key_Left, 1),
      Keys(Qt::Key_X, 1)}},
    {"a double click after scrolling",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 40), DoubleClick(60)}},
    {"a triple click after scrolling",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 40), DoubleClick(60), Click(61)}},
    {"a drag after scrolling", {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 40), Drag(120, 30)}},
    {"the end deleted, so that the text's end comes inside the box",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 10), Keys(Qt::Key_Delete, 10)}},
    {"a shift click",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 40), Click(20, Qt::LeftButton, Qt::ShiftModifier)}},
    {"composing after scrolling, the caret moved within the composition and hidden",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 40), Composing("WWiiMM", 6), Composing("WWiiMM", 2),
      Composing("WWiiMMl", -1), Commit("WWiiMMl")}},
    {"a click on a composition and one beside it",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 40), Composing("WWiiWWii", 8), ClickBesideCaret(-8),
      ClickBesideCaret(-60)}},
    {"a composition that pushes the caret past the box's right edge, then cancelled",
     {Keys(Qt::Key_Home, 1), Keys(Qt::Key_Right, 20), Composing("MMMMMMMMMMMMMMMMMMMM", 20),
      Commit("")}},
    {"Backspace at the box's left edge",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 60), Keys(Qt::Key_Backspace, 3)}},
    {"a word deleted back at the box's left edge, then typing",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 60), Keys(Qt::Key_Backspace, 1, Qt::ControlModifier),
      Keys(Qt::Key_X, 2)}},
    {"a selection replaced by typing, and one deleted",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 40), Keys(Qt::Key_Right, 7, Qt::ShiftModifier),
      Keys(Qt::Key_X, 1), Keys(Qt::Key_Right, 9, Qt::ShiftModifier), Keys(Qt::Key_Backspace, 1)}},
    {"Delete and words deleted forward after scrolling",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 30), Keys(Qt::Key_Delete, 4),
      Keys(Qt::Key_Delete, 2, Qt::ControlModifier)}},
    {"a paste into the text after scrolling",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 50), Paste(LongText(300)), Keys(Qt::Key_Left, 9)}},
    {"typing that makes the text long, and deleting that makes it short again",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_X, 4), Keys(Qt::Key_Left, 2), Keys(Qt::Key_Backspace, 4)},
     LongLineEdit::LongText - 2},
    {"a paste that makes the text long",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 5), Paste(LongText(30000)), Keys(Qt::Key_Left, 3)},
     300},
    {"a long selection replaced by a paste",
     {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 40), Keys(Qt::Key_Home, 1, Qt::ShiftModifier),
      Paste(LongText(20000))},
     40000},
};

// Readies `edit` as a box holding `text`, the caret at its start, painted once as a shown edit has
// been. Whole-pixel advances: the shown part then starts where it starts within the whole text, not
// a fraction of a pixel away, and both edits paint the same pixels.
void Prepare(QLineEdit* edit, const QString& text) {
  QFont font = edit->font();
  font.setHintingPreference(QFont::PreferFullHinting);
  edit->setFont(font);
  edit->setMaxLength(1 << 30);
  edit->setText(text);
  edit->setCursorPosition(0);
  edit->resize(180, 24);
  edit->grab();
}

TEST(LongLineEditTest, ShowsAndTakesClicksAsQtsOwnEdit) {
  for (const Case& c : kCases) {
    QLineEdit qt;
    LongLineEdit own;
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&qt, &own}) {
      Prepare(edit, LongText(c.length));
    }
    for (const Step& step : c.steps) {
      step(&qt);
      step(&own);
      ASSERT_EQ(own.cursorPosition(), qt.cursorPosition()) << c.name;
      ASSERT_EQ(own.selectedText(), qt.selectedText()) << c.name;
      ASSERT_EQ(own.grab().toImage(), qt.grab().toImage()) << c.name;
    }
  }
}

}  // namespace

namespace {

// Beyond about 8.4 million pixels Qt's positions in its whole text stop growing: a click must still
// put the caret where the box shows the pointer, and keys must select there.
TEST(LongLineEditTest, TakesClicksNearTheEndOfAVeryWideText) {
  LongLineEdit edit;
  edit.setMaxLength(1 << 30);
  const QString text(900000, u'W');
  edit.setText(text);
  edit.resize(180, 24);
  ASSERT_GT(edit.fontMetrics().horizontalAdvance(text.left(1000)) * 900, 1 << 23);
  edit.setCursorPosition(text.size());
  edit.grab();
  const int shown = edit.width() / edit.fontMetrics().horizontalAdvance(u'W');
  QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
  edit.grab();
  EXPECT_GT(edit.cursorPosition(), text.size() - shown);
  EXPECT_LT(edit.cursorPosition(), text.size());
  const int clicked = edit.cursorPosition();
  QTest::mouseClick(&edit, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 12));
  EXPECT_GT(edit.selectionLength(), 0);
  EXPECT_EQ(edit.selectionStart() + edit.selectionLength(), clicked);
}

// Words and spaces, punctuation, kana and kanji, a surrogate pair, a letter with a combining mark,
// replacement characters, a tab and a control character (shown as a space), repeated beyond the
// length from which the edit lays its text out itself.
QString MixedText() {
  const QString piece = QString::fromUtf16(
      u"w%1 MiW.ll 日本語の説明、かな\U0002000B字 e\u0301\u0301t (x)-y \uFFFD\uFFFD z\u0007q\t.. ");
  QString text;
  for (int i = 0; text.size() < LongLineEdit::LongText + 500; ++i) text += piece.arg(i);
  return text;
}

Step Type(const char* text) {
  return [=](QLineEdit* edit) { QTest::keyClicks(edit, text); };
}

// Puts `text` on the clipboard or in the primary selection first.
Step Offering(QClipboard::Mode mode, const QString& text, Step then) {
  return [=](QLineEdit* edit) {
    QClipboard* clipboard = QApplication::clipboard();
    if (mode == QClipboard::Clipboard || clipboard->supportsSelection()) {
      clipboard->setText(text, mode);
    }
    then(edit);
  };
}

// An input method composes `preedit`, then takes over `commit` (or cancels, if empty).
Step Compose(const QString& preedit, const QString& commit) {
  return [=](QLineEdit* edit) {
    QInputMethodEvent composing(preedit, {});
    QApplication::sendEvent(edit, &composing);
    edit->grab();
    QInputMethodEvent done;
    done.setCommitString(commit);
    QApplication::sendEvent(edit, &done);
  };
}

// Drops `text`, as dragged from another program, at x = `x`. (The application hands on no drag
// events without a drag under way: they go to the edit itself.)
Step Drop(int x, const QString& text) {
  return [=](QLineEdit* edit) {
    QMimeData data;
    data.setText(text);
    const QPointF at(x, edit->height() / 2);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(edit)->event(&move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(edit)->event(&drop);
  };
}

// Chooses the context menu's action captioned `caption`, if it is enabled.
Step MenuChoice(const char* caption) {
  return [=](QLineEdit* edit) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(QLineEdit::tr(caption)) && action->isEnabled()) {
        action->trigger();
      }
    }
    menu->close();
  };
}

struct EditCase {
  const char* name;
  std::vector<Step> steps;
};

const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

const EditCase kEditCases[] = {
    {"characters forward and back over a surrogate pair and combining marks",
     {Keys(Qt::Key_Right, 40), Keys(Qt::Key_Left, 15), Keys(Qt::Key_Right, 9)}},
    {"characters selected forward and back",
     {Keys(Qt::Key_Right, 20), Keys(Qt::Key_Right, 12, Shift), Keys(Qt::Key_Left, 20, Shift)}},
    {"a move by a character from a selection",
     {Keys(Qt::Key_Right, 20), Keys(Qt::Key_Right, 6, Shift), Keys(Qt::Key_Left),
      Keys(Qt::Key_Left, 4, Shift), Keys(Qt::Key_Right)}},
    {"words forward and back", {Keys(Qt::Key_Right, 14, Ctrl), Keys(Qt::Key_Left, 9, Ctrl)}},
    {"words selected forward and back",
     {Keys(Qt::Key_Right, 5), Keys(Qt::Key_Right, 8, Ctrl | Shift),
      Keys(Qt::Key_Left, 11, Ctrl | Shift)}},
    {"Delete before a surrogate pair, combining marks and a control character",
     {Keys(Qt::Key_Right, 17), Keys(Qt::Key_Delete, 3), Keys(Qt::Key_Right, 2),
      Keys(Qt::Key_Delete, 12)}},
    {"Delete of a selection", {Keys(Qt::Key_Right, 8, Shift), Keys(Qt::Key_Delete)}},
    {"Backspace, typing and undo and redo",
     {Keys(Qt::Key_Right, 30), Keys(Qt::Key_Backspace, 3), Type("ab c"), Keys(Qt::Key_Z, 1, Ctrl),
      Keys(Qt::Key_Z, 1, Ctrl | Shift), Keys(Qt::Key_Z, 1, Ctrl)}},
    {"Delete undone", {Keys(Qt::Key_Right, 17), Keys(Qt::Key_Delete), Keys(Qt::Key_Z, 1, Ctrl)}},
    {"words deleted back and forward",
     {Keys(Qt::Key_Right, 13), Keys(Qt::Key_Backspace, 2, Ctrl), Keys(Qt::Key_Delete, 3, Ctrl),
      Keys(Qt::Key_Z, 1, Ctrl)}},
    {"words deleted with a selection",
     {Keys(Qt::Key_Right, 13), Keys(Qt::Key_Right, 2, Shift), Keys(Qt::Key_Backspace, 1, Ctrl),
      Keys(Qt::Key_Right, 2, Shift), Keys(Qt::Key_Delete, 1, Ctrl)}},
    {"a word deleted with Ctrl+Shift+Backspace",
     {Keys(Qt::Key_Right, 13), Keys(Qt::Key_Backspace, 1, Ctrl | Shift)}},
    {"the rest of the line deleted by Ctrl+K, then undone",
     {Keys(Qt::Key_Right, 25), Keys(Qt::Key_K, 1, Ctrl), Keys(Qt::Key_Z, 1, Ctrl)}},
    {"the whole line deleted by Ctrl+U, then undone",
     {Keys(Qt::Key_Right, 25), Keys(Qt::Key_U, 1, Ctrl), Keys(Qt::Key_Z, 1, Ctrl)}},
    {"copied by keys",
     {Keys(Qt::Key_Right, 3), Keys(Qt::Key_Right, 10, Shift), Keys(Qt::Key_C, 1, Ctrl),
      Keys(Qt::Key_Left, 4, Shift), Keys(Qt::Key_Insert, 1, Ctrl)}},
    {"cut by keys and undone",
     {Keys(Qt::Key_Right, 3), Keys(Qt::Key_Right, 10, Shift), Keys(Qt::Key_X, 1, Ctrl),
      Keys(Qt::Key_Z, 1, Ctrl), Keys(Qt::Key_Right, 4, Shift), Keys(Qt::Key_Delete, 1, Shift)}},
    {"copied and cut from the context menu",
     {MenuChoice("&Copy"), Keys(Qt::Key_Right, 12, Shift), MenuChoice("&Copy"),
      Keys(Qt::Key_Left, 5, Shift), MenuChoice("Cu&t"), MenuChoice("&Undo")}},
    {"pasted by key and from the menu over a selection",
     {Keys(Qt::Key_Right, 12, Shift),
      Offering(QClipboard::Clipboard, "pasted", Keys(Qt::Key_V, 1, Ctrl)),
      Keys(Qt::Key_Left, 3, Shift), Offering(QClipboard::Clipboard, "menu", MenuChoice("&Paste"))}},
    {"all selected, then shortened and copied",
     {Keys(Qt::Key_A, 1, Ctrl), Keys(Qt::Key_Left, 3, Shift), Keys(Qt::Key_C, 1, Ctrl)}},
    {"to the end and back with selecting keys",
     {Keys(Qt::Key_Right, 9), Keys(Qt::Key_End, 1, Shift), Keys(Qt::Key_Home, 1, Shift),
      Keys(Qt::Key_Right, 3, Shift | Ctrl)}},
    {"a double click on a word, on kana and on punctuation",
     {DoubleClick(30), DoubleClick(95), Click(10), DoubleClick(121)}},
    {"a drag and a shift click", {Drag(100, 20), Click(140, Qt::LeftButton, Shift)}},
    {"composed, taken over and cancelled",
     {Keys(Qt::Key_Right, 12), Compose("かん", "漢"), Keys(Qt::Key_Left, 2, Shift),
      Compose("じ", ""), Compose("じ", "字")}},
    {"a text dropped into the box", {Keys(Qt::Key_Right, 4), Drop(70, "dropped")}},
    {"a middle click pastes the primary selection",
     {Click(60), Offering(QClipboard::Selection, "primary", Click(80, Qt::MiddleButton))}},
};

// What the step left: in the edit, and on the clipboard and in the primary selection, which were
// set to "-" before.
struct Outcome {
  QString text;
  int cursor;
  int selectionStart;
  QString selected;
  QString clipboard;
  QString primary;
};

Outcome Take(const Step& step, QLineEdit* edit) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setText("-");
  if (clipboard->supportsSelection()) clipboard->setText("-", QClipboard::Selection);
  step(edit);
  return {edit->text(),
          edit->cursorPosition(),
          edit->selectionStart(),
          edit->selectedText(),
          clipboard->text(),
          clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString()};
}

// Runs the steps of `c` on Qt's own edit and on the edit for long texts, both holding the mixed
// text, and compares what each step left.
void ExpectEditsAlike(const EditCase& c) {
  QLineEdit qt;
  LongLineEdit own;
  for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&qt, &own}) {
    new vcl::EditRules(edit, nullptr);
    edit->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    Prepare(edit, MixedText());
  }
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Outcome expected = Take(c.steps[i], &qt);
    const Outcome outcome = Take(c.steps[i], &own);
    // Painted, as a shown edit is between a user's actions: Qt's edit scrolls as it paints.
    qt.grab();
    own.grab();
    const std::string where = std::string(c.name) + ", step " + std::to_string(i + 1);
    ASSERT_EQ(outcome.text, expected.text) << where;
    ASSERT_EQ(outcome.cursor, expected.cursor) << where;
    ASSERT_EQ(outcome.selectionStart, expected.selectionStart) << where;
    ASSERT_EQ(outcome.selected, expected.selected) << where;
    ASSERT_EQ(outcome.clipboard, expected.clipboard) << where;
    ASSERT_EQ(outcome.primary, expected.primary) << where;
    // Qt's own edit lays out nothing of a long text.
    const QString text = own.text();
    ASSERT_EQ(own.displayText().isEmpty(), text.isEmpty() || text.size() >= LongLineEdit::LongText)
        << where;
  }
}

TEST(LongLineEditTest, EditsAsQtsOwnEdit) {
  for (const EditCase& c : kEditCases) ExpectEditsAlike(c);
}

// The caret shows in what an input method composes where the input method puts it, or not at all,
// as in Qt's edit: each edit is given the focus in turn.
TEST(LongLineEditTest, ShowsTheCaretInAComposition) {
  for (const int caret : {2, -1}) {
    QLineEdit qt;
    LongLineEdit own;
    std::vector<QImage> shown;
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&qt, &own}) {
      Prepare(edit, LongText());
      edit->show();
      edit->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(edit));
      edit->setFocus();
      Composing("WWii", caret)(edit);
      shown.push_back(edit->grab().toImage());
      edit->hide();
    }
    EXPECT_EQ(shown[0], shown[1]) << "caret " << caret;
  }
}

// Qt's edit marks the field of a hidden text for input methods as a password's field; they are
// given the field's text as ever.
TEST(LongLineEditTest, KeepsTheInputMethodHintsOfAShownText) {
  LongLineEdit edit;
  edit.setMaxLength(1 << 30);
  edit.setInputMethodHints(Qt::ImhPreferLatin);
  for (const QString& text : {MixedText(), QString("short")}) {
    edit.setText(text);
    EXPECT_EQ(edit.inputMethodHints(), Qt::ImhPreferLatin);
    EXPECT_EQ(edit.inputMethodQuery(Qt::ImHints).toInt(), Qt::ImhPreferLatin);
    EXPECT_TRUE(edit.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(edit.inputMethodQuery(Qt::ImSurroundingText).toString(), text);
  }
}

}  // namespace
