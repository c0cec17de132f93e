// The edit for very long texts paints only the part of its text that shows: what it shows, where
// it scrolls to and where a click puts the caret must be what Qt's own line edit gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <vector>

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

Step Keys(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](QLineEdit* edit) {
    for (int i = 0; i < times; ++i) QTest::keyClick(edit, key, modifiers);
  };
}

Step Click(int x, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](QLineEdit* edit) {
    QTest::mouseClick(edit, Qt::LeftButton, modifiers, QPoint(x, edit->height() / 2));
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
    {"a shift click", {Keys(Qt::Key_End, 1), Keys(Qt::Key_Left, 40), Click(20, Qt::ShiftModifier)}},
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

TEST(LongLineEditTest, ShowsAndTakesClicksAsQtsOwnEdit) {
  for (const Case& c : kCases) {
    QLineEdit qt;
    LongLineEdit own;
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&qt, &own}) {
      // Whole-pixel advances: the shown part then starts where it starts within the whole text,
      // not a fraction of a pixel away, and both paint the same pixels.
      QFont font = edit->font();
      font.setHintingPreference(QFont::PreferFullHinting);
      edit->setFont(font);
      edit->setMaxLength(1 << 30);
      edit->setText(LongText(c.length));
      edit->setCursorPosition(0);
      edit->resize(180, 24);
      edit->grab();  // the first paint, as a shown edit has had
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

}  // namespace
