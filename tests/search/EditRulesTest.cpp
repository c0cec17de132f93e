// The rules every single-line editable control keeps beyond Qt's line edit: a paste with nothing
// to paste changes nothing, and undo holds the last edit only, by key and from the context menu,
// however long the control is used. Each case is one kind of control: an edit box, the edit field
// of a combo box (its keys reach the box, which hands them on) and an item view's in-place editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <functional>
#include <memory>

#include "Vcl/ComboBox.h"
#include "Vcl/Edit.h"
#include "Vcl/EditRules.h"

namespace {

// The field, the widget that takes the keys meant for it and what owns the control.
struct Control {
  QLineEdit* field;
  QWidget* keys;
  std::shared_ptr<void> owner;
};

struct ControlKind {
  const char* name;
  std::function<Control(QWidget* window)> make;
};

void PrintTo(const ControlKind& k, std::ostream* os) {
  *os << k.name;
}

class EditRulesTest : public testing::TestWithParam<ControlKind> {
 protected:
  void SetUp() override {
    window_.resize(300, 60);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    control_ = GetParam().make(&window_);
    control_.field->setText("ab");
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(control_.keys, key, modifiers);
  }
  void Type(const char* utf8) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(utf8));
    QApplication::sendEvent(control_.keys, &press);
  }
  // An input method composes, then commits.
  void Commit(const char* utf8) {
    QInputMethodEvent composing(QString::fromUtf8("かん"), {});
    QApplication::sendEvent(control_.keys, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(utf8));
    QApplication::sendEvent(control_.keys, &commit);
  }

  void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  // Opens the field's context menu, expects the action captioned `name` enabled or not, triggers it
  // when enabled and closes the menu.
  bool MenuAction(const char* name, bool enabled) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5),
                           control_.field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(control_.field, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    QAction* action = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->text().startsWith(QLineEdit::tr(name))) action = a;
    }
    const bool found = action && action->isEnabled() == enabled;
    if (found && enabled) action->trigger();
    menu->close();
    return found;
  }

  QWidget window_;
  Control control_;
};

TEST_P(EditRulesTest, EmptyPasteKeepsTheSelectedText) {
  QLineEdit* field = control_.field;
  field->selectAll();
  QApplication::clipboard()->clear();
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "ab");
  QApplication::clipboard()->setText("cd");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "cd");
}

// Many edits of alternating kinds, each of which Qt would keep as an undo step of its own: one
// step stays, and undoing it can be redone.
TEST_P(EditRulesTest, UndoHoldsTheLastEditOnly) {
  QLineEdit* field = control_.field;
  field->setCursorPosition(2);
  for (int i = 0; i < 50; ++i) {
    Type("x");
    Key(Qt::Key_Backspace);
    Commit("漢");
    Key(Qt::Key_Backspace);
  }
  ASSERT_EQ(field->text(), "ab");
  Undo();
  EXPECT_EQ(field->text(), QString::fromUtf8("ab漢"));
  EXPECT_EQ(field->cursorPosition(), 3);
  Undo();
  EXPECT_EQ(field->text(), QString::fromUtf8("ab漢"));
  Redo();
  EXPECT_EQ(field->text(), "ab");
  Redo();
  EXPECT_EQ(field->text(), "ab");
  // An edit after the undo starts afresh, at the cursor.
  Undo();
  field->setCursorPosition(1);
  Type("y");
  EXPECT_EQ(field->text(), QString::fromUtf8("ayb漢"));
  Undo();
  EXPECT_EQ(field->text(), QString::fromUtf8("ab漢"));
  Undo();
  EXPECT_EQ(field->text(), QString::fromUtf8("ab漢"));
}

// Undo brings back the caret and the selection, its direction included, as they stood before the
// edit; redo the caret after it. A text the program assigns leaves nothing to undo.
TEST_P(EditRulesTest, UndoBringsBackTheSelection) {
  QLineEdit* field = control_.field;
  field->setText("abcdef");
  field->setSelection(4, -3);
  Type("X");
  ASSERT_EQ(field->text(), "aXef");
  Undo();
  EXPECT_EQ(field->text(), "abcdef");
  EXPECT_EQ(field->selectedText(), "bcd");
  EXPECT_EQ(field->cursorPosition(), 1);
  Redo();
  EXPECT_EQ(field->text(), "aXef");
  EXPECT_FALSE(field->hasSelectedText());
  EXPECT_EQ(field->cursorPosition(), 2);
  field->setText("new");
  Undo();
  EXPECT_EQ(field->text(), "new");
}

// The context menu's undo and redo are the same one step.
TEST_P(EditRulesTest, ContextMenuUndoesTheLastEditOnly) {
  QLineEdit* field = control_.field;
  field->setCursorPosition(2);
  Type("c");
  Type("d");
  EXPECT_TRUE(MenuAction("&Redo", false));
  EXPECT_TRUE(MenuAction("&Undo", true));
  EXPECT_EQ(field->text(), "abc");
  EXPECT_TRUE(MenuAction("&Undo", false));
  EXPECT_EQ(field->text(), "abc");
  EXPECT_TRUE(MenuAction("&Redo", true));
  EXPECT_EQ(field->text(), "abcd");
}

// After edits of a long text that add up to more than twice its length, the field forgets its own
// history before the next key that may edit; the caret, the selection and the one step to undo
// stay.
TEST_P(EditRulesTest, ForgettingTheHistoryKeepsSelectionAndUndo) {
  QLineEdit* field = control_.field;
  const QString longText(6000, u'x');
  QApplication::clipboard()->setText(longText);
  for (int i = 0; i < 3; ++i) {
    field->selectAll();
    Key(Qt::Key_V, Qt::ControlModifier);
  }
  field->setSelection(3, -2);
  Key(Qt::Key_Return);
  EXPECT_FALSE(field->isUndoAvailable());  // the field's own history
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(field->selectedText(), "x");
  EXPECT_EQ(field->cursorPosition(), 2);
  Type("z");
  EXPECT_EQ(field->text(), "xxz" + longText.mid(3));
  Undo();
  EXPECT_EQ(field->text(), longText);
  Undo();
  EXPECT_EQ(field->text(), longText);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, EditRulesTest,
    testing::Values(ControlKind{"EditBox",
                                [](QWidget* window) {
                                  auto edit = std::make_shared<vcl::TEdit>(window);
                                  return Control{edit->LineEdit(), edit->LineEdit(), edit};
                                }},
                    ControlKind{"ComboBox",
                                [](QWidget* window) {
                                  auto box = std::make_shared<vcl::TComboBox>(window);
                                  auto* combo = static_cast<QComboBox*>(box->Widget());
                                  return Control{combo->lineEdit(), combo, box};
                                }},
                    ControlKind{"InPlaceEditor",
                                [](QWidget* window) {
                                  auto* field = static_cast<QLineEdit*>(
                                      vcl::WithEditRules(new QLineEdit(window)));
                                  return Control{field, field, nullptr};
                                }}),
    [](const testing::TestParamInfo<ControlKind>& info) { return std::string(info.param.name); });

}  // namespace
