/*
 * Wraps a Qt push button as a control whose layout sets its caption and whose clicks run OnClick
 * through Dispatch.
 */
#include "Vcl/Button.h"

#include "Vcl/Dispatch.h"
#include "Vcl/FormLayout.h"

namespace vcl {

TButton::TButton(QWidget* parent) : TWinControl(new QPushButton(parent)) {
  button_ = static_cast<QPushButton*>(Widget());
  // Neither default nor auto-default, so Return in a dialog does not press this button.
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

}  // namespace vcl
