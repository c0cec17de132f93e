// The index search's scan alone: every index line tested for the word with AnsiPos, as step 5
// of the search does, beside a baseline that tests the same lines with a plain memmem and no
// character-boundary rule. Both run in every iteration, in alternating order so that neither
// always finds the lines in the cache; the time is AnsiPos's, "memmem_us" the baseline's, and
// "ratio" the one over the other.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string_view>

#include "System/AnsiString.h"
#include "Unit2.h"

namespace {

using Clock = std::chrono::steady_clock;

int ScanWithAnsiPos(const vcl::AnsiString& carrier) {
  int n = 0;
  for (const IndexLine line : OccupationIndex) {
    const vcl::AnsiString& word = carrier;  // read again for every line, as the search does
    if (vcl::AnsiPos(word, line) != 0) ++n;
  }
  return n;
}

int ScanWithMemmem(const vcl::AnsiString& word) {
  int n = 0;
  for (const IndexLine line : OccupationIndex) {
    if (memmem(line.data(), line.size(), word.data(), word.size()) != nullptr) ++n;
  }
  return n;
}

void IndexScan(benchmark::State& state, const char* word) {
  const vcl::AnsiString carrier = word;
  double ansiPosSeconds = 0;
  double memmemSeconds = 0;
  int hits = 0;
  int memmemHits = 0;
  bool ansiPosFirst = true;
  for (auto _ : state) {
    Clock::time_point a0, a1, m0, m1;
    if (ansiPosFirst) {
      a0 = Clock::now();
      hits = ScanWithAnsiPos(carrier);
      a1 = m0 = Clock::now();
      memmemHits = ScanWithMemmem(carrier);
      m1 = Clock::now();
    } else {
      m0 = Clock::now();
      memmemHits = ScanWithMemmem(carrier);
      m1 = a0 = Clock::now();
      hits = ScanWithAnsiPos(carrier);
      a1 = Clock::now();
    }
    ansiPosFirst = !ansiPosFirst;
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(memmemHits);
    const double ansiPos = std::chrono::duration<double>(a1 - a0).count();
    state.SetIterationTime(ansiPos);
    ansiPosSeconds += ansiPos;
    memmemSeconds += std::chrono::duration<double>(m1 - m0).count();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["memmem_us"] = memmemSeconds / iterations * 1e6;
  state.counters["ratio"] = ansiPosSeconds / memmemSeconds;
  state.counters["hits"] = hits;
  state.counters["memmem_hits"] = memmemHits;
  state.counters["lines"] = static_cast<double>(OccupationIndex.size());
}

// " " stands in every line; "宇宙飛行士" in none; "H" as a letter in a few lines and as the second
// byte of "工" (0x8D 0x48) in most.
BENCHMARK_CAPTURE(IndexScan, every_line_blank, " ")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(IndexScan, no_line, "\x89\x46\x92\x88\x94\xf2\x8d\x73\x8e\x6d")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(IndexScan, trail_byte_H, "H")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
