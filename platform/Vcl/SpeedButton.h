// The speed button: a button in a group of which exactly one is down.
#pragma once

#include <QToolButton>

#include "Vcl/Controls.h"

namespace vcl {

// Buttons with the same group index under one parent form a group in which exactly one is down;
// clicking the button that is down leaves it down and runs its handler again. Left button only;
// never takes the focus. The handler runs after the down state has changed.
class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(QWidget* parent);

  bool Down() const { return button_->isChecked(); }

  TNotifyEvent OnClick;

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;
  bool BindEvent(std::string_view event, const TMethod& method) override;

  QToolButton* Button() const { return button_; }

 private:
  QToolButton* button_;
};

}  // namespace vcl
