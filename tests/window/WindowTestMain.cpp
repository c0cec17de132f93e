// Runs window tests on Qt's offscreen platform, with the application object set up as the
// program's main block sets it up.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Texts.h"
#include "Unit1.h"
#include "Vcl/Application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  vcl::TApplication application(argc, argv);
  vcl::Application->Initialize();
  vcl::Application->SetTitle(AnsiString(ApplicationTitle));
  return RUN_ALL_TESTS();
}
