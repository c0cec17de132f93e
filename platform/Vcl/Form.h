// The form class: a top-level window built from a layout.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Vcl/Controls.h"

namespace vcl {

struct FormLayout;

// A top-level window built from a layout held as data. A derived form publishes its control
// fields and its handlers by name, and the loader binds them.
class TForm : public TWinControl {
 public:
  ~TForm() override;

  // Builds the window and every control of `layout`, binds the fields and the handlers by name.
  // No handler runs while the window is built.
  void Load(const FormLayout& layout);

  // The control that has or last had the keyboard focus in this window.
  TControl* ActiveControl() const;
  void SetActiveControl(TControl* control);

  // Runs when the window first becomes the application's active form.
  TNotifyEvent OnActivate;

  TControl* FindComponent(std::string_view name) const;

  // Shows the window centred on the desktop.
  void Show();

 protected:
  TForm();

  // Gives a published field its control; false when the form has no field of that name.
  virtual bool SetField(std::string_view name, TComponent* component) = 0;
  // The published handler of that name, or an empty method.
  virtual TMethod MethodAddress(std::string_view name) = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Phases of Load (the tab order, set between SetFields and AlignAll, needs no member).
  void ConfigureWindow(const FormLayout& layout);
  void CreateControls(const FormLayout& layout);
  void SetFields();
  void AlignAll();
  // Last, so that nothing runs while the window is built.
  void BindHandlers(const FormLayout& layout);

  std::vector<std::unique_ptr<TControl>> components_;
  bool activated_ = false;
};

}  // namespace vcl
