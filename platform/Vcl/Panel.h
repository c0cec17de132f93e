// A panel with a caption.
#pragma once

#include <QLabel>

#include "System/AnsiString.h"
#include "Vcl/Controls.h"

namespace vcl {

// A panel: a caption under its children, an optional raised bevel.
class TPanel : public TWinControl {
 public:
  explicit TPanel(QWidget* parent);

  sys::AnsiString Caption() const;
  // Does nothing when the panel already shows exactly this caption.
  void SetCaption(std::string_view caption);

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;

 private:
  QLabel* label_;
};

}  // namespace vcl
