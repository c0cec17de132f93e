// A drop-down box with an edit field.
#pragma once

#include <QComboBox>
#include <QInputMethodEvent>
#include <QString>
#include <optional>

#include "System/AnsiString.h"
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Change();
  bool InputMethod(QInputMethodEvent* event);

  QComboBox* combo_;
  // Set while Qt picks the item that the text names because the edit field was left.
  bool leaving_ = false;
  // Set while an input method event is delivered to the edit field.
  bool forwarding_ = false;
  // While the input method composes: the text before it began, and whether a string was taken
  // over since.
  std::optional<QString> composingFrom_;
  bool taken_ = false;
};

}  // namespace vcl
