// Runs the benchmarks on Qt's offscreen platform, with the application object set up as the
// program's main block sets it up.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Texts.h"
#include "Unit1.h"
#include "Vcl/Application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  vcl::TApplication application(argc, argv);
  vcl::Application->Initialize();
  vcl::Application->SetTitle(AnsiString(ApplicationTitle));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
