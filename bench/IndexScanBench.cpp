// The index search's scan alone: every index line tested for the word with AnsiPos, as step 5
// of the search does, beside two baselines without the character-boundary rule: a plain memmem
// per line, which pays its set-up on every line, and one search over the whole index held as
// one buffer of lines, as grep does (each match counts its line, and the search goes on at the
// next line). All three run in every iteration, in an order that rotates, so that none always
// finds the lines in the cache. The time is AnsiPos's; "memmem_us" and "buffer_us" are the
// baselines', "ratio_memmem" and "ratio_buffer" the scan's time over each, and "ratio" the
// scan's time over the faster baseline's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "System/AnsiString.h"
#include "Unit2.h"

namespace {

using Clock = std::chrono::steady_clock;

int ScanWithAnsiPos(const sys::AnsiString& carrier) {
  int n = 0;
  for (const IndexLine line : OccupationIndex) {
    const sys::AnsiString& word = carrier;  // read again for every line, as the search does
    if (sys::AnsiPos(word, line) != 0) ++n;
  }
  return n;
}

int ScanWithMemmem(const sys::AnsiString& word) {
  int n = 0;
  for (const IndexLine line : OccupationIndex) {
    if (memmem(line.data(), line.size(), word.data(), word.size()) != nullptr) ++n;
  }
  return n;
}

// The index as a text file holds it: each line followed by a line feed.
const std::string& IndexBuffer() {
  static const std::string buffer = [] {
    std::string text;
    for (const IndexLine line : OccupationIndex) {
      text.append(line);
      text.push_back('\n');
    }
    return text;
  }();
  return buffer;
}

int ScanWholeBuffer(const sys::AnsiString& word) {
  const std::string& buffer = IndexBuffer();
  const char* at = buffer.data();
  const char* const end = at + buffer.size();
  int n = 0;
  while (const void* hit = memmem(at, end - at, word.data(), word.size())) {
    ++n;
    const char* hitAt = static_cast<const char*>(hit);
    const void* lineEnd = memchr(hitAt, '\n', end - hitAt);
    if (!lineEnd) break;
    at = static_cast<const char*>(lineEnd) + 1;
  }
  return n;
}

void IndexScan(benchmark::State& state, const char* word) {
  const sys::AnsiString carrier = word;
  IndexBuffer();
  const std::array<std::function<int(const sys::AnsiString&)>, 3> scans = {
      ScanWithAnsiPos, ScanWithMemmem, ScanWholeBuffer};
  std::array<double, 3> seconds{};
  std::array<int, 3> hits{};
  int first = 0;
  for (auto _ : state) {
    double ansiPos = 0;
    for (int k = 0; k < 3; ++k) {
      const int i = (first + k) % 3;
      const Clock::time_point start = Clock::now();
      hits[i] = scans[i](carrier);
      const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      benchmark::DoNotOptimize(hits[i]);
      seconds[i] += elapsed;
      if (i == 0) ansiPos = elapsed;
    }
    first = (first + 1) % 3;
    state.SetIterationTime(ansiPos);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["memmem_us"] = seconds[1] / iterations * 1e6;
  state.counters["buffer_us"] = seconds[2] / iterations * 1e6;
  state.counters["ratio_memmem"] = seconds[0] / seconds[1];
  state.counters["ratio_buffer"] = seconds[0] / seconds[2];
  state.counters["ratio"] = seconds[0] / std::min(seconds[1], seconds[2]);
  state.counters["hits"] = hits[0];
  state.counters["memmem_hits"] = hits[1];
  state.counters["buffer_hits"] = hits[2];
  state.counters["lines"] = static_cast<double>(OccupationIndex.size());
}

// " " stands in every line; "宇宙飛行士" in none; "H" as a letter in a few lines and as the second
// byte of "工" (0x8D 0x48) in most; "工" itself in many lines, late in each.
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
BENCHMARK_CAPTURE(IndexScan, many_late_kou, "\x8d\x48")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
