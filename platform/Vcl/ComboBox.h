// A drop-down box with an edit field.
#pragma once

#include <QComboBox>

#include "System/AnsiString.h"
#include "Vcl/Controls.h"

namespace vcl {

// A drop-down box with an edit field. The change handler runs after every change of the text by
// the user and after every choice of an item, also when the item's text equals the box's text;
// never for the layout's text.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(QWidget* parent);

  AnsiString Text() const;

  TNotifyEvent OnChange;

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;
  bool BindEvent(std::string_view event, const TMethod& method) override;

  QComboBox* ComboBox() const { return combo_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Change();

  QComboBox* combo_;
};

}  // namespace vcl
