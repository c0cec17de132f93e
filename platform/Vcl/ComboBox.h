// A drop-down box with an edit field.
#pragma once

#include <QAbstractItemView>
#include <QComboBox>

#include "System/AnsiString.h"
#include "Vcl/Composition.h"
#include "Vcl/Controls.h"

namespace vcl {

// A drop-down box with an edit field. The change handler runs once after every change of the text
// by the user (typing, deleting, cutting, pasting, a string taken over from the input method) and
// once after every choice of an item (with the mouse or the arrow keys, the list open or closed),
// also when the item's text equals the box's text; never for the layout's text, for Return or for
// leaving the box.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(QWidget* parent);

  sys::AnsiString Text() const;

  TNotifyEvent OnChange;

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;
  bool BindEvent(std::string_view event, const TMethod& method) override;

  QComboBox* ComboBox() const { return combo_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Change();
  // Up or Down in the open list: chooses the item above or below, as with the list closed.
  bool ChooseByArrowKey(int key);

  QComboBox* combo_;
  Composition* composition_;
  QAbstractItemView* list_;
  // Set while Qt picks the item that the text names because the edit field was left.
  bool leaving_ = false;
};

}  // namespace vcl
