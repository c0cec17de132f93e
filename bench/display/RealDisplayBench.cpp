// The program as a user meets it on a real X display, measured from outside (run it on a display
// of its own, as run_display_benchmarks does under Xvfb):
//
// - Start-up: launch to the last repaint of the activated window, the program against a bare Qt
//   window that shows Japanese text in the same two fonts, launched in turn.
// - Keystrokes: a key injected through XTEST to the window's last repaint, for each search mode's
//   worst keystroke (a blank in the heading, explanation and index searches, where every heading,
//   text and index line holds it; "工" in the index search, which matches many lines late in
//   each line) and for a keystroke that lists nothing (the floor: "=" in the heading search, which
//   no heading holds). Every measured key changes the search word from empty to one character;
//   a BackSpace, not measured, empties it again. The cases take turns, in an order that rotates.
//
// The last repaint is the last drawing into the window (an X Damage report) before it stays
// quiet for a while; the quiet period itself is not counted, nor the search box's blinking
// cursor. Figures are medians with the
// lowest and highest, and ratios of medians to the floor or to the bare window.
//
// Each keystroke's damage reports and their areas added up (the pixels drawn into the window) are
// printed beside the times: they count the repaints, which a busy machine does not change.
//
//   real_display_bench PROGRAM BARE_WINDOW [KEYS_PER_CASE [STARTS_EACH]]
//
// KEYS_PER_CASE 0 measures the start-up alone, STARTS_EACH 0 the keystrokes alone.
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "WindowWatch.h"

namespace {

using std::chrono::milliseconds;

constexpr milliseconds StartQuiet{400};
constexpr milliseconds KeyQuiet{150};

// The mode buttons' middles in the window, from its layout.
struct Point {
  int x, y;
};
constexpr Point HeadingButton{161, 428};
constexpr Point ExplanationButton{211, 429};
constexpr Point IndexButton{266, 429};
// The search box, whose cursor blinks.
constexpr XRectangle SearchBox{34, 418, 103, 20};

struct Case {
  const char* name;
  Point modeButton;
  KeySym key;
  std::vector<double> ms;
};

struct Summary {
  double median, low, high;
};

Summary Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void PrintRow(const char* name, const std::vector<double>& ms, double base) {
  const Summary s = Summarise(ms);
  std::printf("%-28s %8.2f %8.2f %8.2f %6.2f x\n", name, s.median, s.low, s.high, s.median / base);
}

void MeasureStart(const std::string& program, const std::string& bare, int starts) {
  std::vector<double> programMs;
  std::vector<double> bareMs;
  for (int i = 0, missed = 0; i < 2 * starts;) {
    const bool isProgram = (i % 2 == 0) == (i / 2 % 2 == 0);  // P B B P P B ...
    WindowWatch watch;
    watch.IgnoreCaretIn(SearchBox);
    const Clock::time_point launched = watch.Launch({isProgram ? program : bare});
    const Repaints repaints = watch.WaitUntilQuiet(StartQuiet);
    watch.Stop();
    // On a busy machine the window can be painted before this process has watched it; such a
    // start is taken again.
    if (repaints.count == 0) {
      if (++missed > 2 * starts) throw std::runtime_error("the windows' paints were missed");
      continue;
    }
    (isProgram ? programMs : bareMs).push_back(Milliseconds(launched, repaints.last));
    ++i;
  }
  const double base = Summarise(bareMs).median;
  std::printf("start-up, launch to last repaint of the activated window (%d each, in turn)\n",
              starts);
  std::printf("%-28s %8s %8s %8s %8s\n", "", "median", "lowest", "highest", "ratio");
  PrintRow("bare Qt window", bareMs, base);
  PrintRow("program", programMs, base);
}

void MeasureKeys(const std::string& program, int keysPerCase) {
  std::vector<Case> cases = {
      {"floor: heading \"=\"", HeadingButton, XK_equal, {}},
      {"heading \" \"", HeadingButton, XK_space, {}},
      {"explanation \" \"", ExplanationButton, XK_space, {}},
      {"index \" \"", IndexButton, XK_space, {}},
      {"index \"\xe5\xb7\xa5\"", IndexButton, 0x1000000 + 0x5de5, {}},  // U+5DE5
  };
  WindowWatch watch;
  watch.IgnoreCaretIn(SearchBox);
  std::vector<KeyCode> keys;
  for (const Case& c : cases) keys.push_back(watch.Bind(c.key));
  const KeyCode backSpace = watch.Bind(XK_BackSpace);
  watch.Launch({program});
  watch.WaitUntilQuiet(StartQuiet);

  std::vector<int> repaintCounts(cases.size());
  std::vector<double> pixels(cases.size());
  std::vector<double> spans(cases.size());
  for (int round = 0; round < keysPerCase; ++round) {
    for (size_t k = 0; k < cases.size(); ++k) {
      const size_t i = (k + round) % cases.size();
      watch.Click(cases[i].modeButton.x, cases[i].modeButton.y);
      watch.WaitUntilQuiet(KeyQuiet);
      const Clock::time_point pressed = watch.Key(keys[i]);
      const Repaints repaints = watch.WaitUntilQuiet(KeyQuiet, true);
      cases[i].ms.push_back(Milliseconds(pressed, repaints.last));
      repaintCounts[i] += repaints.count;
      pixels[i] += static_cast<double>(repaints.pixels);
      spans[i] += Milliseconds(repaints.first, repaints.last);
      watch.Key(backSpace);
      watch.WaitUntilQuiet(KeyQuiet);
    }
  }
  watch.Stop();

  const double floor = Summarise(cases[0].ms).median;
  std::printf("keystroke, key injected to last repaint (%d each, interleaved)\n", keysPerCase);
  std::printf("%-28s %8s %8s %8s %8s %8s %8s %8s\n", "", "median", "lowest", "highest", "ratio",
              "damages", "pixels", "span");
  for (size_t i = 0; i < cases.size(); ++i) {
    const Summary s = Summarise(cases[i].ms);
    std::printf("%-28s %8.2f %8.2f %8.2f %6.2f x %8.1f %8.0f %8.2f\n", cases[i].name, s.median,
                s.low, s.high, s.median / floor, repaintCounts[i] / double(keysPerCase),
                pixels[i] / keysPerCase, spans[i] / keysPerCase);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM BARE_WINDOW [KEYS_PER_CASE [STARTS_EACH]]\n", argv[0]);
    return 2;
  }
  const int keysPerCase = argc > 3 ? std::atoi(argv[3]) : 30;
  const int starts = argc > 4 ? std::atoi(argv[4]) : 8;
  try {
    std::printf(
        "times in milliseconds; damages: repaint reports per key; pixels: their areas added up; "
        "span: first to last\n\n");
    if (starts > 0) MeasureStart(argv[1], argv[2], starts);
    if (starts > 0 && keysPerCase > 0) std::printf("\n");
    if (keysPerCase > 0) MeasureKeys(argv[1], keysPerCase);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "real_display_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
