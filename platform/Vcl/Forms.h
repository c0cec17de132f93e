// The form class and the application object.
#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "System/AnsiString.h"
#include "System/SysUtils.h"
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

// The application: owns Qt's application object, the title, the main form and the loop. Its
// construction installs the last-resort handler (Vcl/LastResort.h).
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

  void Initialize();

  const AnsiString& Title() const { return title_; }
  void SetTitle(AnsiString title);

  // Creates the form, sets `reference` to it before its layout is loaded (and clears it again if
  // loading fails). The first form created becomes the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    try {
      form->Load(Form::Layout());
    } catch (...) {
      reference = nullptr;
      throw;
    }
    if (!mainForm_) mainForm_ = std::move(form);
  }

  // Shows the main form and runs the message loop until it is closed.
  int Run();

  // The standard error box: the title as caption, a stop icon, the message with a full stop
  // added when its last character sorts after "." in byte order, one OK button; modal.
  void ShowException(const AnsiString& message);

 private:
  std::unique_ptr<QApplication> qt_;
  AnsiString title_;
  std::unique_ptr<TForm> mainForm_;
};

// The application object, from construction to destruction of the TApplication.
extern TApplication* Application;

// The text the error box shows for a message.
AnsiString ErrorBoxText(const AnsiString& message);

}  // namespace vcl
