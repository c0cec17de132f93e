// A main block like the program's whose window cannot be built: its layout names a control that
// the form has no field for. Every message box that comes up is written to stderr (with the
// number of other visible windows) and closed.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "Vcl/Application.h"
#include "Vcl/FormLayout.h"

namespace {

class BrokenForm : public vcl::TForm {
 public:
  static const vcl::FormLayout& Layout() {
    static constexpr vcl::ControlLayout controls[] = {
        {.Class = "TEdit", .Name = "Edit9", .Width = 80, .Height = 20}};
    static constexpr vcl::FormLayout layout{
        .Caption = "Broken", .ClientWidth = 200, .ClientHeight = 100, .Controls = controls};
    return layout;
  }

 protected:
  bool SetField(std::string_view, vcl::TComponent*) override { return false; }
  vcl::TMethod MethodAddress(std::string_view) override { return {}; }
};

BrokenForm* Form9 = nullptr;

void ReportAndCloseBoxes() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  int otherWindows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != box && w->isVisible()) ++otherWindows;
  }
  std::fprintf(stderr, "box [%s] [%s] critical=%d windows=%d\n",
               box->windowTitle().toUtf8().constData(), box->text().toUtf8().constData(),
               box->icon() == QMessageBox::Critical, otherWindows);
  box->accept();
}

}  // namespace

int main(int argc, char* argv[]) {
  vcl::TApplication application(argc, argv);
  vcl::Application->Initialize();
  vcl::Application->SetTitle("probe");
  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, &ReportAndCloseBoxes);
  boxes.start(10);
  vcl::Application->CreateForm(Form9);
  return vcl::Application->Run();
}
