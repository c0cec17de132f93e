#include "Vcl/Edit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <limits>
#include <utility>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/EditRules.h"
#include "Vcl/FormLayout.h"

namespace vcl {

TEdit::TEdit(QWidget* parent) : TWinControl(new LongLineEdit(parent)) {
  lineEdit_ = static_cast<LongLineEdit*>(Widget());
  lineEdit_->setMaxLength(std::numeric_limits<int>::max());
  QObject::connect(lineEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (assigning_ || composition_->Delivering()) return;
    text_ = sys::ToCodePage(text);
    Change();
  });
  composition_ = new Composition(lineEdit_, nullptr, [this] {
    text_ = sys::ToCodePage(lineEdit_->text());
    Change();
  });
  new EditRules(lineEdit_, nullptr);
}

void TEdit::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  if (lineEdit_->isHidden()) {
    widgetBehind_ = true;
  } else {
    ShowText();
  }
  Change();
}

// Qt's field lays its whole text out whenever it takes one, shown or not: a hidden box takes its
// text only when it is shown again.
void TEdit::ShowText() {
  widgetBehind_ = false;
  assigning_ = true;
  lineEdit_->setText(sys::ToUnicode(text_));
  assigning_ = false;
}

QLineEdit* TEdit::LineEdit() {
  if (widgetBehind_) ShowText();
  return lineEdit_;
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
  text_ = sys::ToCodePage(lineEdit_->text());
}

bool TEdit::BindEvent(std::string_view event, const TMethod& method) {
  return event == "OnChange" && BindMethod(OnChange, method);
}

bool TEdit::eventFilter(QObject* watched, QEvent* event) {
  // The whole text is selected whenever the box takes the focus other than by a click of the left
  // mouse button. The focus comes before the press that gave it, which tells the button; a click
  // of another button that gave the focus does nothing else to the box.
  if (watched == lineEdit_) {
    switch (event->type()) {
      case QEvent::Show:
        if (widgetBehind_) ShowText();
        break;
      case QEvent::FocusIn: {
        // Qt takes the focus away for a popup menu and while another window is active; the box
        // still is the window's focused control then, and coming back is not taking the focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) break;
        focusClick_ = reason == Qt::MouseFocusReason;
        if (!focusClick_) lineEdit_->SelectAll();
        break;
      }
      case QEvent::FocusOut:
        focusClick_ = false;
        break;
      case QEvent::MouseButtonPress: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (std::exchange(focusClick_, false) && button != Qt::LeftButton) {
          lineEdit_->SelectAll();
          focusButton_ = button;
          return true;
        }
        break;
      }
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == focusButton_) {
          focusButton_ = Qt::NoButton;
          return true;
        }
        break;
      default:
        break;
    }
  }
  return TWinControl::eventFilter(watched, event);
}

}  // namespace vcl
