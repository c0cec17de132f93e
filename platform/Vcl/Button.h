// A push button.
#pragma once

#include <QPushButton>

#include "Vcl/Controls.h"

namespace vcl {

class TButton : public TWinControl {
 public:
  explicit TButton(QWidget* parent);

  // Runs with the button as Sender after each click; BindEvent binds it under the name "OnClick".
  TNotifyEvent OnClick;

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;
  bool BindEvent(std::string_view event, const TMethod& method) override;

  QPushButton* Button() const { return button_; }

 private:
  QPushButton* button_;
};

}  // namespace vcl
