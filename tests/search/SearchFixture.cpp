/*
 * Extends the window fixture with what the search tests read back and drive. SetUp records every
 * text the hit-count box takes, and TakeCountDisplayTexts hands those texts over and starts a new
 * record. The static helpers build expected list rows and count texts. The rest click, select or
 * type in the form's controls.
 */
#include "SearchFixture.h"

#include <QLineEdit>
#include <QTextEdit>
#include <utility>

void SearchTest::SetUp() {
  WindowTest::SetUp();
  // Connected after the base SetUp so the form exists. textChanged also fires on texts set by
  // code, so every text the program puts in the box is recorded in order. Edit5 as context drops
  // the connection with it.
  QObject::connect(Form().Edit5->LineEdit(), &QLineEdit::textChanged, Form().Edit5,
                   [this] { countDisplayTexts_.push_back(Form().Edit5->Text()); });
}

std::vector<AnsiString> SearchTest::Rows(vcl::TListView* list) {
  std::vector<AnsiString> rows;
  for (int r = 0; r < list->Items()->Count(); ++r)
    rows.push_back(list->Items()->Item(r)->Caption());
  return rows;
}

std::vector<AnsiString> SearchTest::HeadingRows(const std::vector<int>& entries) {
  std::vector<AnsiString> rows;
  for (int e : entries) rows.emplace_back(EntryHeadings[e]);
  return rows;
}

std::vector<int> SearchTest::HitRows(int rows) {
  // Skips cell 0 of HitEntries: HitRows(3) gives cells 1, 2 and 3.
  return std::vector<int>(HitEntries + 1, HitEntries + 1 + rows);
}

AnsiString SearchTest::CountText(int count) {
  return Cp("ヒット件数 ＝ ") + std::to_string(count);
}

AnsiString SearchTest::CountNote() {
  return Cp("  ***   200件以上は表示されません。　***");
}

std::vector<AnsiString> SearchTest::TakeCountDisplayTexts() {
  // Leaves the record empty, so the next call returns only texts taken after this one.
  return std::exchange(countDisplayTexts_, {});
}

void SearchTest::ClickMode(vcl::TSpeedButton* button) {
  Click(button->Widget());
}

void SearchTest::ClickPane(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QWidget* viewport = Form().RichEdit1->Edit()->viewport();
  // The click lands on the viewport, which receives the editor's mouse events, not on the outer
  // widget.
  Click(viewport, viewport->rect().center(), button, modifiers);
}

void SearchTest::SelectInPane(int start, int length) {
  Form().RichEdit1->SetSelStart(start);
  Form().RichEdit1->SetSelLength(length);
}

void SearchTest::ClickAndType(const QString& text) {
  Click(Form().Edit4->Widget());
  // End moves the caret past the existing text, so the typed text is appended wherever the click
  // left the caret.
  Key(Form().Edit4->Widget(), Qt::Key_End);
  Search(text);
}
