// The edit box's change rule: an assigned text is compared byte for byte with the one held, and a
// different one runs the change handler before the assignment returns; every change the user
// makes runs it once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <memory>

#include "System/Cp932.h"
#include "Vcl/Edit.h"
#include "Vcl/FormLayout.h"

namespace {

using sys::AnsiString;
using vcl::TEdit;

// One key event per character, as a keyboard gives them.
void Type(QLineEdit* box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

void Key(QLineEdit* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(box, key, modifiers);
}

// An input method composes, then commits.
void Commit(QLineEdit* box, const char* utf8) {
  QInputMethodEvent composing(QString::fromUtf8("かん"), {});
  QApplication::sendEvent(box, &composing);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8(utf8));
  QApplication::sendEvent(box, &commit);
}

class EditTest : public testing::Test {
 protected:
  void SetUp() override {
    window_.resize(200, 60);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  // An edit box whose handler notes in log_ its name and the text it sees.
  std::unique_ptr<TEdit> MakeEdit(const char* name) {
    auto edit = std::make_unique<TEdit>(&window_);
    TEdit* self = edit.get();
    edit->OnChange = [this, self, name](vcl::TObject*) {
      log_.push_back(std::string(name) + ":" + self->Text());
    };
    return edit;
  }

  QWidget window_;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

// A hidden box takes assigned texts as a shown one does, and its widget shows the last of them
// once the box is shown again.
TEST_F(EditTest, HiddenBoxShowsItsLastTextWhenShown) {
  auto edit = MakeEdit("e");
  QLineEdit* widget = edit->LineEdit();
  edit->SetVisible(false);
  edit->SetText("abc");
  edit->SetText("\x8A\xBF");
  edit->SetText("\x8A\xBF");
  EXPECT_EQ(log_, (Log{"e:abc", "e:\x8A\xBF"}));
  EXPECT_EQ(edit->Text(), "\x8A\xBF");
  edit->SetVisible(true);
  EXPECT_EQ(widget->text(), QString::fromUtf8("漢"));
  EXPECT_EQ(log_.size(), 2u);
  // Typed into once shown, it goes on from that text.
  widget->setFocus();
  widget->setCursorPosition(1);
  Type(widget, "x");
  EXPECT_EQ(edit->Text(), "\x8A\xBFx");
}

TEST_F(EditTest, AssigningTheHeldTextDoesNothing) {
  for (bool visible : {true, false}) {
    log_.clear();
    auto edit = MakeEdit("e");
    edit->SetVisible(visible);
    edit->SetText("");
    EXPECT_EQ(log_, Log{}) << visible;
    edit->SetText("abc");
    edit->SetText("abc");
    EXPECT_EQ(log_, Log{"e:abc"}) << visible;
    EXPECT_EQ(edit->LineEdit()->text(), "abc");
  }
}

// Two byte strings that show as the same character are different texts: 0xFB 0xDF and its
// duplicate 0xEE 0xC3 both read as U+9370.
TEST_F(EditTest, ComparesBytesNotTheShownText) {
  auto edit = MakeEdit("e");
  edit->SetText("\xFB\xDF");
  edit->SetText("\xEE\xC3");
  EXPECT_EQ(log_, (Log{"e:\xFB\xDF", "e:\xEE\xC3"}));
  EXPECT_EQ(edit->Text(), "\xEE\xC3");
  EXPECT_EQ(edit->LineEdit()->text(), QString(QChar(0x9370)));
}

// The handler runs inside the assignment and sees the new text; a handler that assigns another
// box runs that box's handler in the middle of its own steps. Hidden boxes behave the same.
TEST_F(EditTest, HandlersRunInsideTheAssignmentAndNest) {
  for (bool visible : {true, false}) {
    log_.clear();
    auto outer = MakeEdit("outer");
    auto inner = MakeEdit("inner");
    outer->SetVisible(visible);
    inner->SetVisible(visible);
    outer->OnChange = [&](vcl::TObject*) {
      log_.push_back("outer:" + outer->Text());
      inner->SetText(outer->Text() + "!");
      log_.push_back("outer goes on");
    };
    outer->SetText("x");
    log_.push_back("returned");
    EXPECT_EQ(log_, (Log{"outer:x", "inner:x!", "outer goes on", "returned"})) << visible;
  }
}

// The layout's text is set without running the handler.
TEST_F(EditTest, LayoutTextRunsNoHandler) {
  auto edit = MakeEdit("e");
  vcl::ControlLayout layout{
      .Class = "TEdit", .Name = "e", .Width = 80, .Height = 20, .Text = "職業名検索"};
  edit->Configure(layout, vcl::clWindow, vcl::FontLayout{});
  EXPECT_EQ(log_, Log{});
  EXPECT_EQ(edit->Text(), sys::ToCodePage(QString::fromUtf8("職業名検索")));
}

struct UserChange {
  const char* name;
  std::function<void(QLineEdit*)> change;
  const char* text;  // UTF-8, after the change
};

void PrintTo(const UserChange& c, std::ostream* os) {
  *os << c.name;
}

class UserChangeTest : public EditTest, public testing::WithParamInterface<UserChange> {};

// Each change the user makes to a box holding "ab|cd" (the insertion point after "ab") runs the
// handler exactly once, with the box's new text as code page 932 bytes.
TEST_P(UserChangeTest, RunsTheHandlerOnce) {
  const UserChange& c = GetParam();
  auto edit = MakeEdit("e");
  edit->SetText("abcd");
  edit->LineEdit()->setFocus();
  edit->LineEdit()->setCursorPosition(2);
  log_.clear();
  c.change(edit->LineEdit());
  const AnsiString text = sys::ToCodePage(QString::fromUtf8(c.text));
  EXPECT_EQ(log_, Log{"e:" + text});
  EXPECT_EQ(edit->Text(), text);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UserChangeTest,
    testing::Values(UserChange{"typing", [](QLineEdit* b) { Type(b, "x"); }, "abxcd"},
                    UserChange{"typing a Japanese character",
                               [](QLineEdit* b) { Type(b, QString::fromUtf8("職")); }, "ab職cd"},
                    UserChange{"backspace", [](QLineEdit* b) { Key(b, Qt::Key_Backspace); }, "acd"},
                    UserChange{"delete", [](QLineEdit* b) { Key(b, Qt::Key_Delete); }, "abd"},
                    UserChange{"typing over the whole text",
                               [](QLineEdit* b) {
                                 Key(b, Qt::Key_A, Qt::ControlModifier);
                                 Type(b, "z");
                               },
                               "z"},
                    UserChange{"pasting",
                               [](QLineEdit* b) {
                                 QApplication::clipboard()->setText("12");
                                 Key(b, Qt::Key_V, Qt::ControlModifier);
                               },
                               "ab12cd"},
                    UserChange{"an input method's commit", [](QLineEdit* b) { Commit(b, "漢"); },
                               "ab漢cd"},
                    UserChange{"cutting everything",
                               [](QLineEdit* b) {
                                 Key(b, Qt::Key_A, Qt::ControlModifier);
                                 Key(b, Qt::Key_X, Qt::ControlModifier);
                               },
                               ""}));

}  // namespace
