#include "Vcl/Edit.h"

#include <QFocusEvent>
#include <limits>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/FormLayout.h"
#include "Vcl/LongLineEdit.h"

namespace vcl {

TEdit::TEdit(QWidget* parent) : TWinControl(new LongLineEdit(parent)) {
  lineEdit_ = static_cast<QLineEdit*>(Widget());
  lineEdit_->setMaxLength(std::numeric_limits<int>::max());
  QObject::connect(lineEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (assigning_) return;
    text_ = ToCodePage(text);
    Change();
  });
}

void TEdit::SetText(std::string_view text) {
  if (text == text_) return;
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

}  // namespace vcl
