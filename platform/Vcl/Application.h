// The application object.
#pragma once

#include <QApplication>
#include <memory>

#include "System/AnsiString.h"
#include "Vcl/Form.h"

namespace vcl {

// The application: owns Qt's application object, the title, the main form and the loop. Its
// construction installs the last-resort handler (Vcl/LastResort.h).
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

  void Initialize();

  const sys::AnsiString& Title() const { return title_; }
  void SetTitle(sys::AnsiString title);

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
  void ShowException(const sys::AnsiString& message);

 private:
  std::unique_ptr<QApplication> qt_;
  sys::AnsiString title_;
  std::unique_ptr<TForm> mainForm_;
};

// The application object, from construction to destruction of the TApplication.
extern TApplication* Application;

// The text the error box shows for a message.
sys::AnsiString ErrorBoxText(const sys::AnsiString& message);

}  // namespace vcl
