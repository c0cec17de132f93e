// Choosing a hit, end to end: the click on the row to the window having caught up, the text
// written, its occurrences marked red and the pane painted. The heading search's hit display
// shows the longest text (entry 316) for the word that occurs in it most often, of those of
// its heading; the index hit display marks the search word and then the row's occupation code.
// Then one font-size change with that marked text shown. The selection is cleared between
// clicks, outside the time.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QTreeWidget>
#include <stdexcept>

#include "BenchWindow.h"
#include "System/Cp932.h"

namespace {

constexpr EntryNumber LongestText = 316;

// Occurrences as the red marking finds them: from the start, each after the one before.
int Occurrences(std::string_view word, std::string_view text) {
  int n = 0;
  for (std::size_t from = 0;;) {
    const int p = sys::AnsiPos(word, text.substr(from));
    if (p == 0) return n;
    ++n;
    from += p - 1 + word.size();
  }
}

// The two-character piece of the entry's heading name that its text holds most often; a
// heading search for it lists the entry.
AnsiString MostMarkedWord(EntryNumber e) {
  const std::string_view heading = EntryHeadings[e];
  const std::string_view name =
      heading.substr(heading.find(' ', heading.find_first_not_of(' ')) + 1);
  AnsiString best;
  int bestCount = -1;
  for (std::size_t at = 0; at + 4 <= name.size(); at += 2) {
    const std::string_view piece = name.substr(at, 4);
    if (!sys::IsLeadByte(static_cast<unsigned char>(piece[0])) ||
        !sys::IsLeadByte(static_cast<unsigned char>(piece[2])))
      break;  // double-byte characters only, from the name's start
    if (const int n = Occurrences(piece, EntryTexts[e]); n > bestCount) {
      best = piece;
      bestCount = n;
    }
  }
  return best;
}

int RowOf(vcl::TListView* list, EntryNumber e) {
  for (int r = 0; r < list->Items()->Count(); ++r) {
    if (HitEntries[r + 1] == e) return r;
  }
  throw std::runtime_error("the entry is not listed");
}

// The entry an index row shows: the first whose heading holds the row's minor-group code.
EntryNumber EntryOfIndexRow(const AnsiString& caption) {
  for (EntryNumber e = 1; e < EntryCount; ++e) {
    if (sys::AnsiPos(caption.substr(0, 3), EntryHeadings[e]) > 0) return e;
  }
  throw std::runtime_error("an index row names no minor group");
}

// The listed index row whose display marks most: its code standing in the text first, then the
// most occurrences of the word.
int RichestIndexRow(vcl::TListView* list, const AnsiString& word) {
  int best = 0;
  long long bestScore = -1;
  for (int r = 0; r < list->Items()->Count(); ++r) {
    const AnsiString caption = list->Items()->Item(r)->Caption();
    const std::string_view text = EntryTexts[EntryOfIndexRow(caption)];
    const long long score =
        Occurrences(caption.substr(0, 6), text) * 100000LL + Occurrences(word, text);
    if (score > bestScore) {
      best = r;
      bestScore = score;
    }
  }
  return best;
}

// Clicks the row again and again, clearing the selection in between.
void ChooseRowRepeatedly(benchmark::State& state, vcl::TListView* list, int row) {
  QTreeWidget* widget = list->List();
  widget->scrollToItem(widget->topLevelItem(row));
  BenchWindow::CatchUp();
  for (auto _ : state) {
    BenchWindow::ClickRow(list, row);
    BenchWindow::CatchUp();

    state.PauseTiming();
    if (list->SelCount() != 1) state.SkipWithError("the click selected no row");
    widget->clearSelection();
    BenchWindow::CatchUp();
    state.ResumeTiming();
  }
}

void HitDisplayLongestText(benchmark::State& state) {
  BenchWindow window;
  TForm1& form = window.Form();
  const AnsiString word = MostMarkedWord(LongestText);
  BenchWindow::Type(form.Edit4->Widget(), sys::ToUnicode(word));
  const int row = RowOf(form.ListView1, LongestText);
  ChooseRowRepeatedly(state, form.ListView1, row);
  if (form.RichEdit1->Text() != EntryTexts[LongestText]) state.SkipWithError("wrong text shown");
  state.counters["text_bytes"] = static_cast<double>(EntryTexts[LongestText].size());
  state.counters["marks"] = Occurrences(word, EntryTexts[LongestText]);
}

void IndexHitDisplay(benchmark::State& state) {
  BenchWindow window;
  TForm1& form = window.Form();
  BenchWindow::Click(form.SpeedButton3->Widget());
  const AnsiString word = MostMarkedWord(LongestText);
  BenchWindow::Type(form.Edit4->Widget(), sys::ToUnicode(word));
  const int row = RichestIndexRow(form.ListView2, word);
  ChooseRowRepeatedly(state, form.ListView2, row);
  const AnsiString caption = form.ListView2->Items()->Item(row)->Caption();
  const std::string_view text = EntryTexts[EntryOfIndexRow(caption)];
  state.counters["text_bytes"] = static_cast<double>(text.size());
  state.counters["marks"] = Occurrences(word, text) + Occurrences(caption.substr(0, 6), text);
}

// The size box's arrow keys choose its items one after the other: 20 and 24 points in turn.
void FontSizeChange(benchmark::State& state) {
  BenchWindow window;
  TForm1& form = window.Form();
  const AnsiString word = MostMarkedWord(LongestText);
  BenchWindow::Type(form.Edit4->Widget(), sys::ToUnicode(word));
  const int row = RowOf(form.ListView1, LongestText);
  form.ListView1->List()->scrollToItem(form.ListView1->List()->topLevelItem(row));
  BenchWindow::ClickRow(form.ListView1, row);
  QComboBox* sizeBox = form.ComboBox1->ComboBox();
  sizeBox->setCurrentIndex(sizeBox->findText(QStringLiteral("20")));
  BenchWindow::CatchUp();
  bool larger = true;
  for (auto _ : state) {
    BenchWindow::Key(sizeBox, larger ? Qt::Key_Down : Qt::Key_Up);
    BenchWindow::CatchUp();
    larger = !larger;
  }
  if (form.RichEdit1->Text() != EntryTexts[LongestText]) state.SkipWithError("wrong text shown");
}

BENCHMARK(HitDisplayLongestText)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);
BENCHMARK(IndexHitDisplay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);
BENCHMARK(FontSizeChange)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);

}  // namespace
