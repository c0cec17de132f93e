// A drop-down box with an edit field.
#pragma once

#include <QComboBox>

#include "System/AnsiString.h"
#include "Vcl/Composition.h"
#include "Vcl/Controls.h"

namespace vcl {

// A drop-down box with an edit field. The change handler runs once after every change of the text
// by the user (typing, deleting, cutting, pasting, a string taken over from the input method) and
// once after every choice of an item (with the mouse or the arrow keys), also when the item's text
// equals the box's text; never for the layout's text, for Return or for leaving the box.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(QWidget* parent);

  AnsiString Text() const;

  TNotifyEvent OnChange;

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;
  bool BindEvent(std::string_view event, const TMethod& method) override;

  QComboBox* ComboBox() const { return combo_; }

 private:
  void Change();

  QComboBox* combo_;
  Composition* composition_;
  // Set while Qt picks the item that the text names because the edit field was left.
  bool leaving_ = false;
};

}  // namespace vcl
