// Edits of a search box that holds about 950,000 characters (words, kana and kanji, replacement
// characters), end to end: from the key event to the window having caught up, the search the
// change starts included. Each pair of keys leaves the text as it found it: a typed letter and
// Backspace, Delete and its undo, and a word's step back and forward.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "BenchWindow.h"
#include "System/Cp932.h"

namespace {

QString LongText() {
  const QString piece = QString::fromUtf16(u"w%1 MiW.ll 日本語の説明、かな \uFFFD\uFFFD z ");
  QString text;
  for (int i = 0; text.size() < 950000; ++i) text += piece.arg(i);
  return text;
}

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

struct KeyPair {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
};

void LongTextEdit(benchmark::State& state, KeyPair first, KeyPair second) {
  BenchWindow window;
  TForm1& form = window.Form();
  QWidget* searchBox = form.Edit4->Widget();
  form.Edit4->SetText(sys::ToCodePage(LongText()));
  BenchWindow::Click(searchBox);
  BenchWindow::Key(searchBox, Qt::Key_End);
  BenchWindow::Key(searchBox, Qt::Key_Left);
  BenchWindow::CatchUp();
  for (auto _ : state) {
    for (const KeyPair& key : {first, second}) {
      Press(searchBox, key.key, key.modifiers, QString::fromUtf8(key.text));
      BenchWindow::CatchUp();
    }
  }
  state.counters["characters"] = static_cast<double>(form.Edit4->LineEdit()->text().size());
}

BENCHMARK_CAPTURE(LongTextEdit, letter_and_backspace, KeyPair{Qt::Key_A, Qt::NoModifier, "a"},
                  KeyPair{Qt::Key_Backspace, Qt::NoModifier, ""})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongTextEdit, delete_and_undo, KeyPair{Qt::Key_Delete, Qt::NoModifier, ""},
                  KeyPair{Qt::Key_Z, Qt::ControlModifier, ""})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongTextEdit, word_back_and_forward,
                  KeyPair{Qt::Key_Left, Qt::ControlModifier, ""},
                  KeyPair{Qt::Key_Right, Qt::ControlModifier, ""})
    ->Unit(benchmark::kMillisecond);

}  // namespace
