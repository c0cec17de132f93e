// Random runs of input events on the real window, one test per seed of a fixed list. A failing
// run names its seed and the event that broke the window, with the events before it; it replays
// alone with
//   EXERCISER_SEED=<seed> EXERCISER_EVENTS=<events> <this test program>
// EXERCISER_EVENTS alone sets the length of every run.
#include <QCoreApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "RandomRun.h"
#include "WindowFixture.h"

namespace {

constexpr int DefaultEvents = 500;

std::vector<unsigned> Seeds() {
  if (const char* seed = std::getenv("EXERCISER_SEED"))
    return {static_cast<unsigned>(std::stoul(seed))};
  return {1, 2, 3, 4, 5, 6};
}

int Events() {
  const char* events = std::getenv("EXERCISER_EVENTS");
  return events ? std::stoi(events) : DefaultEvents;
}

class Exerciser : public WindowTest, public testing::WithParamInterface<unsigned> {};

TEST_P(Exerciser, KeepsTheWindowConsistent) {
  const unsigned seed = GetParam();
  RandomRun run(Form(), seed);
  const int events = Events();
  for (int event = 1; event <= events; ++event) {
    if (const Violation broken = run.Step()) {
      FAIL() << "seed " << seed << ", event " << event << ": " << *broken
             << "\nthe latest events, the last one broke it:\n"
             << run.RecentEvents() << "replay: EXERCISER_SEED=" << seed
             << " EXERCISER_EVENTS=" << event << " "
             << QCoreApplication::applicationFilePath().toStdString();
    }
  }
  RecordProperty("summary", run.Summary());
  std::cout << "seed " << seed << ": " << run.Summary() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Exerciser, testing::ValuesIn(Seeds()),
                         [](const testing::TestParamInfo<unsigned>& seed) {
                           return "seed" + std::to_string(seed.param);
                         });

}  // namespace
