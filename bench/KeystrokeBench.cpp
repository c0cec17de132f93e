// One keystroke in the search box, end to end, for each of the three searches at its worst: a
// blank, which every heading, every text and every index line holds, so the heading search
// appends 471 rows while its list is visible, the explanation search 199, and the index search
// 199 rows of two columns with the count note; and "工" in the index search, which matches many
// index lines late in each line, so that its scan costs most. The time runs from the key event to
// the window having caught up (lists laid out and painted); "handler_us" is the part until the key
// event returns. The search box is emptied between keystrokes, outside the time.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "BenchWindow.h"

namespace {

enum class Mode { Heading, Explanation, Index };

void Keystroke(benchmark::State& state, Mode mode, const QString& word) {
  BenchWindow window;
  TForm1& form = window.Form();
  if (mode == Mode::Explanation) BenchWindow::Click(form.SpeedButton2->Widget());
  if (mode == Mode::Index) BenchWindow::Click(form.SpeedButton3->Widget());
  QWidget* searchBox = form.Edit4->Widget();
  vcl::TListView* list = mode == Mode::Index ? form.ListView2 : form.ListView1;
  // A first search, shown, so that every timed one finds the carriers and what the list keeps of
  // the rows it drew as the user's searches do.
  BenchWindow::Type(searchBox, word);
  BenchWindow::CatchUp();
  form.Edit4->SetText("");
  BenchWindow::CatchUp();

  double handlerSeconds = 0;
  for (auto _ : state) {
    QElapsedTimer handler;
    handler.start();
    BenchWindow::Type(searchBox, word);
    handlerSeconds += handler.nsecsElapsed() * 1e-9;
    BenchWindow::CatchUp();

    state.PauseTiming();
    if (!list->Visible()) state.SkipWithError("the result list is not shown");
    form.Edit4->SetText("");
    BenchWindow::CatchUp();
    state.ResumeTiming();
  }
  state.counters["handler_us"] = handlerSeconds / static_cast<double>(state.iterations()) * 1e6;
  state.counters["rows"] = list->Items()->Count();
}

BENCHMARK_CAPTURE(Keystroke, heading_search_blank, Mode::Heading, QStringLiteral(" "))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Keystroke, explanation_search_blank, Mode::Explanation, QStringLiteral(" "))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Keystroke, index_search_blank, Mode::Index, QStringLiteral(" "))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Keystroke, index_search_kou, Mode::Index, QStringLiteral("工"))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);

}  // namespace
