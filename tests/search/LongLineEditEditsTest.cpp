// An edit holding a long text lays none of it out through Qt's line edit, and still edits as Qt's
// own edit does: after each step of keys, clicks and menu choices, both hold the same text, caret
// and selection, and have put the same text on the clipboard and in the primary selection (where
// the platform has one).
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
#include <functional>
#include <initializer_list>
#include <vector>

#include "Vcl/EditRules.h"
#include "Vcl/LongLineEdit.h"

namespace {

using vcl::LongLineEdit;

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

using Step = std::function<void(QLineEdit*)>;

Step Keys(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](QLineEdit* edit) {
    for (int i = 0; i < times; ++i) QTest::keyClick(edit, key, modifiers);
  };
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

Step Drag(int from, int to) {
  return [=](QLineEdit* edit) {
    const int y = edit->height() / 2;
    QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(from, y));
    QTest::mouseMove(edit, QPoint(to, y));
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(to, y));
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

struct Case {
  const char* name;
  std::vector<Step> steps;
};

const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

const Case kCases[] = {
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
void ExpectEditsAlike(const Case& c) {
  QLineEdit qt;
  LongLineEdit own;
  for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&qt, &own}) {
    QFont font = edit->font();
    font.setHintingPreference(QFont::PreferFullHinting);
    edit->setFont(font);
    edit->setMaxLength(1 << 30);
    new vcl::EditRules(edit, nullptr);
    edit->resize(180, 24);
    edit->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    edit->setText(MixedText());
    edit->setCursorPosition(0);
    edit->grab();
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
    ASSERT_EQ(own.displayText().isEmpty(), own.text().size() >= LongLineEdit::LongText) << where;
  }
}

TEST(LongLineEditTest, EditsAsQtsOwnEdit) {
  for (const Case& c : kCases) ExpectEditsAlike(c);
}

// What an input method composes shows in the box as in Qt's own edit, also in a long text.
TEST(LongLineEditTest, ShowsWhatIsComposed) {
  QLineEdit qt;
  LongLineEdit own;
  for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&qt, &own}) {
    edit->setMaxLength(1 << 30);
    edit->resize(180, 24);
    edit->setText(MixedText());
    edit->setCursorPosition(12);
    edit->grab();
    QInputMethodEvent composing("WWWW", {});
    QApplication::sendEvent(edit, &composing);
  }
  EXPECT_EQ(own.grab().toImage(), qt.grab().toImage());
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
