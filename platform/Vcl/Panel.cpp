/*
 * Shows a panel as a plain-text label that never takes focus. The caption is converted between the
 * code page and Unicode in both directions, and Configure sets the bevel, alignment and text from
 * a form's layout.
 */
#include "Vcl/Panel.h"

#include "System/Cp932.h"
#include "Vcl/FormLayout.h"

namespace vcl {

TPanel::TPanel(QWidget* parent) : TWinControl(new QLabel(parent)) {
  // The label was created in the initializer, so this cast only recovers its type from the widget
  // handed to the base.
  label_ = static_cast<QLabel*>(Widget());
  label_->setTextFormat(Qt::PlainText);
  label_->setFocusPolicy(Qt::NoFocus);
}

sys::AnsiString TPanel::Caption() const {
  return sys::ToCodePage(label_->text());
}

void TPanel::SetCaption(std::string_view caption) {
  const QString text = sys::ToUnicode(caption);
  if (text == label_->text()) return;
  label_->setText(text);
}

void TPanel::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TWinControl::Configure(layout, color, font);
  if (layout.BevelOuter == bvRaised) {
    label_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label_->setLineWidth(1);
  } else {
    label_->setFrameStyle(QFrame::NoFrame);
  }
  // Any alignment other than taLeftJustify, right-justified included, centres the caption.
  const Qt::Alignment horizontal =
      layout.Alignment == taLeftJustify ? Qt::AlignLeft : Qt::AlignHCenter;
  label_->setAlignment(horizontal | Qt::AlignVCenter);
  label_->setText(QString::fromUtf8(layout.Text.data(), layout.Text.size()));
}

}  // namespace vcl
