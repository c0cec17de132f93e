/*
 * Wraps a Qt line edit, push button and editable combo box as controls whose text is in the code
 * page and whose events go through Dispatch. TEdit keeps a code page copy of its text, updated
 * from user edits, and its assigning_ flag separates its own writes from the user's so that each
 * change raises one OnChange. The combo box reports changes only on user typing or on choosing an
 * item, and swallows Enter.
 */
#include "Vcl/StdCtrls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/FormLayout.h"

namespace vcl {

TEdit::TEdit(QWidget* parent) : TWinControl(new QLineEdit(parent)) {
  lineEdit_ = static_cast<QLineEdit*>(Widget());
  // Lifts Qt's default length limit, so long assigned text is not cut and text_ stays in step with
  // the widget.
  lineEdit_->setMaxLength(std::numeric_limits<int>::max());
  QObject::connect(lineEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Writes by SetText and Configure set assigning_ and end here: SetText raises its change
    // itself, Configure raises none.
    if (assigning_) return;
    text_ = ToCodePage(text);
    Change();
  });
}

void TEdit::SetText(std::string_view text) {
  // Comparing bytes first makes assigning the same text again a no-op that raises no OnChange.
  if (text == text_) return;
  // text_ keeps the given bytes, not their round trip through Unicode.
  text_.assign(text);
  assigning_ = true;
  lineEdit_->setText(ToUnicode(text_));
  assigning_ = false;
  Change();
}

void TEdit::Change() {
  if (OnChange) Dispatch([this] { OnChange(this); });
}

void TEdit::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TWinControl::Configure(layout, color, font);
  lineEdit_->setFrame(!layout.BorderNone);
  assigning_ = true;
  lineEdit_->setText(QString::fromUtf8(layout.Text.data(), layout.Text.size()));
  assigning_ = false;
  // Unlike SetText, text_ is read back from the widget after the layout's text is applied, and no
  // OnChange is raised.
  text_ = ToCodePage(lineEdit_->text());
}

bool TEdit::BindEvent(std::string_view event, const TMethod& method) {
  return event == "OnChange" && BindMethod(OnChange, method);
}

bool TEdit::eventFilter(QObject* watched, QEvent* event) {
  // The whole text is selected whenever the box takes the focus other than by a mouse click.
  if (watched == lineEdit_ && event->type() == QEvent::FocusIn) {
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
      lineEdit_->selectAll();
    }
  }
  return TWinControl::eventFilter(watched, event);
}

TButton::TButton(QWidget* parent) : TWinControl(new QPushButton(parent)) {
  button_ = static_cast<QPushButton*>(Widget());
  // Neither auto-default nor default, so the button never becomes the one that Enter presses in a
  // dialog.
  button_->setAutoDefault(false);
  button_->setDefault(false);
  QObject::connect(button_, &QPushButton::clicked, this, [this] {
    if (OnClick) Dispatch([this] { OnClick(this); });
  });
}

void TButton::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TWinControl::Configure(layout, color, font);
  button_->setText(QString::fromUtf8(layout.Text.data(), layout.Text.size()));
}

bool TButton::BindEvent(std::string_view event, const TMethod& method) {
  return event == "OnClick" && BindMethod(OnClick, method);
}

TComboBox::TComboBox(QWidget* parent) : TWinControl(new QComboBox(parent)) {
  combo_ = static_cast<QComboBox*>(Widget());
  combo_->setEditable(true);
  // Typed text is never added as an item, and with no completer typing does not fill in items.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setCompleter(nullptr);
  combo_->lineEdit()->installEventFilter(this);
  // textEdited fires only for the user's typing, not for setEditText, so Configure raises no
  // OnChange; activated fires when the user picks an item, even the current one.
  QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, this, [this] { Change(); });
  QObject::connect(combo_, &QComboBox::activated, this, [this] { Change(); });
}

// Read from the widget on each call; no copy is kept.
AnsiString TComboBox::Text() const { return ToCodePage(combo_->currentText()); }

void TComboBox::Change() {
  if (OnChange) Dispatch([this] { OnChange(this); });
}

void TComboBox::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TWinControl::Configure(layout, color, font);
  for (std::string_view item : layout.Items) {
    combo_->addItem(QString::fromUtf8(item.data(), item.size()));
  }
  combo_->setMaxVisibleItems(layout.DropDownCount);
  // With no item selected, the layout's edit text shows rather than the first item.
  combo_->setCurrentIndex(-1);
  combo_->setEditText(QString::fromUtf8(layout.Text.data(), layout.Text.size()));
}

bool TComboBox::BindEvent(std::string_view event, const TMethod& method) {
  return event == "OnChange" && BindMethod(OnChange, method);
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the edit field chooses nothing: the text has not changed, so nothing runs.
  if (watched == combo_->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return TWinControl::eventFilter(watched, event);
}

}  // namespace vcl
