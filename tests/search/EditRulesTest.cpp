// The rules every single-line editable control keeps beyond Qt's line edit: a paste with nothing
// to paste changes nothing, and undo holds the last edit only, so that the history stays small
// however long the control is used. Each case is one kind of control: an edit box, the edit field
// of a combo box (its keys reach the box, which hands them on) and an item view's in-place editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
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
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->text(), QString::fromUtf8("ab漢"));
  EXPECT_EQ(field->cursorPosition(), 3);
  EXPECT_FALSE(field->isUndoAvailable());
  field->redo();
  EXPECT_EQ(field->text(), "ab");
  // An edit after the undo starts afresh, at the cursor.
  Key(Qt::Key_Z, Qt::ControlModifier);
  field->setCursorPosition(1);
  Type("y");
  EXPECT_EQ(field->text(), QString::fromUtf8("ayb漢"));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->text(), QString::fromUtf8("ab漢"));
  EXPECT_FALSE(field->isUndoAvailable());
}

// The selection stays as it was, its direction included, when a key that could edit (Return)
// makes the field forget the edits before; then a typed key replaces it.
TEST_P(EditRulesTest, SelectionSurvivesForgettingEarlierEdits) {
  QLineEdit* field = control_.field;
  field->setCursorPosition(2);
  Type("c");
  field->setSelection(3, -2);
  Key(Qt::Key_Return);
  EXPECT_FALSE(field->isUndoAvailable());
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(field->selectedText(), "c");
  Type("z");
  EXPECT_EQ(field->text(), "abz");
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
