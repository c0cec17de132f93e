// From creating the main window to the end of its activation: the layout's 21 controls, the
// outline's 472 nodes, the window shown and activated, the usage text written. The time is that
// of a window built again in a running process; "first_window_ms" that of the process's first
// window, which loads fonts and styles, as the program's one window does. Beside the time,
// the heap use of that stretch: every heap allocation (malloc and its kin, operator new among
// them), the bytes they asked for, and the growth of the heap in use. The tables are read in
// place, so these figures are the same whatever the size of the tables;
// classification_bench_small runs this over small tables to show it.
#include <benchmark/benchmark.h>

#include <optional>

#include "BenchWindow.h"
#include "HeapCount.h"

namespace {

void StartupToActivation(benchmark::State& state) {
  HeapUse use;
  for (auto _ : state) {
    std::optional<BenchWindow> window;
    HeapCount count;
    window.emplace();
    use = count.Stop();

    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["allocations"] = static_cast<double>(use.allocations);
  state.counters["alloc_bytes"] = static_cast<double>(use.bytes);
  state.counters["heap_kept_bytes"] = static_cast<double>(use.bytesKept);
  state.counters["index_lines"] = static_cast<double>(OccupationIndex.size());
  state.counters["first_window_ms"] = BenchWindow::FirstWindowMilliseconds();
}

BENCHMARK(StartupToActivation)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
