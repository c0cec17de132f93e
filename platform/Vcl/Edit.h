// A single-line edit box.
#pragma once

#include <QLineEdit>

#include "System/AnsiString.h"
#include "Vcl/Composition.h"
#include "Vcl/Controls.h"
#include "Vcl/LongLineEdit.h"

namespace vcl {

// A single-line edit box. Its text is held as code page 932 bytes beside the widget's Unicode.
// Assigning a text compares it byte for byte with the text held: the same text does nothing;
// another is stored and the change handler runs before the assignment returns. Every change the
// user makes runs the change handler once; a string taken over from the input method is one
// change, and composing it is none. While hidden, the box holds an assigned text without handing
// it to its widget, which takes it when the box is shown.
class TEdit : public TWinControl {
 public:
  explicit TEdit(QWidget* parent);

  const sys::AnsiString& Text() const { return text_; }
  void SetText(std::string_view text);

  TNotifyEvent OnChange;

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;
  bool BindEvent(std::string_view event, const TMethod& method) override;

  // The widget, holding the box's text also while hidden.
  QLineEdit* LineEdit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Change();
  void ShowText();

  LongLineEdit* lineEdit_;
  Composition* composition_;
  sys::AnsiString text_;
  bool assigning_ = false;
  // Set while the widget, hidden, holds an older text than text_.
  bool widgetBehind_ = false;
  // Set from taking the focus by a mouse press until that press arrives; then the button of a
  // press other than the left one that gave the focus, until its release.
  bool focusClick_ = false;
  Qt::MouseButton focusButton_ = Qt::NoButton;
};

}  // namespace vcl
