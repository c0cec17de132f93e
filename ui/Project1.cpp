// The program's main block: the application object, its title, the main window, the message loop.
#include "Unit1/Texts.h"
#include "Unit1/Unit1.h"
#include "Vcl/Application.h"

int main(int argc, char* argv[]) {
  vcl::TApplication application(argc, argv);
  vcl::Application->Initialize();
  vcl::Application->SetTitle(AnsiString(ApplicationTitle));
  vcl::Application->CreateForm(Form1);
  return vcl::Application->Run();
}
