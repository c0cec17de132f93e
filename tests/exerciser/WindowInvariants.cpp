/*
 * Checks the window against results worked out independently in expected::, and reports the first
 * difference as a message. CheckWindow first checks the mode buttons, the layout and the text
 * pane. While all three carriers still hold their start texts, it checks only the start state.
 * After that, CheckSearch runs the current mode's search on the search box's word and compares the
 * shown list, HitEntries and the hit-count text. CheckEntryShown compares the pane and header
 * panels with an entry's tables and, for a marked display, the red of each code page byte. Rows
 * flagged by MarkEdited are left out of the caption comparisons.
 */
#include "WindowInvariants.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <sstream>
#include <vector>

#include "Expected.h"
#include "System/Cp932.h"

namespace {

// Set on a row whose caption the user may have edited; the search's rows never carry it.
constexpr int EditedRole = Qt::UserRole + 1;

// Streams all parts into one string, so numbers and texts can be mixed in a message.
template <typename... Parts>
std::string Say(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

// Gives 3 whenever neither of the first two buttons is down. CheckWindow has already required
// exactly one button down before CheckSearch uses this.
int Mode(TForm1& f) {
  return f.SpeedButton1->Down() ? 1 : f.SpeedButton2->Down() ? 2 : 3;
}

// The hidden edit of each mode that carries the search word.
TEdit* Carrier(TForm1& f, int mode) {
  return mode == 1 ? f.Edit1 : mode == 2 ? f.Edit2 : f.Edit3;
}

bool Edited(QTreeWidgetItem* row) {
  // A row that never had the role set reads as false.
  return row->data(0, EditedRole).toBool();
}

Violation CheckHeadingRows(TForm1& f, const expected::Hits& hits) {
  TListView* list = f.ListView1;
  // The counts are compared first, so the loop below stays inside hits.listed.
  if (list->Items()->Count() != static_cast<int>(hits.listed.size()))
    return Say("ListView1 holds ", list->Items()->Count(), " rows, the search lists ",
               hits.listed.size());
  for (int r = 0; r < list->Items()->Count(); ++r) {
    const EntryNumber e = hits.listed[r];
    // HitEntries counts from 1, so row 0 belongs to HitEntries[1].
    if (HitEntries[r + 1] != e)
      return Say("HitEntries[", r + 1, "] is ", HitEntries[r + 1], ", row ", r, " stands for ", e);
    TListItem* row = list->Items()->Item(r);
    // An edited row skips only its caption; its HitEntries slot is still checked.
    if (!Edited(row) && row->Caption() != EntryHeadings[e])
      return Say("row ", r, " of ListView1 reads \"", Show(row->Caption()),
                 "\", not the heading \"", Show(EntryHeadings[e]), "\"");
  }
  return std::nullopt;
}

Violation CheckIndexRows(TForm1& f, const expected::Hits& hits) {
  TListView* list = f.ListView2;
  if (list->Items()->Count() != static_cast<int>(hits.listed.size()))
    return Say("ListView2 holds ", list->Items()->Count(), " rows, the search lists ",
               hits.listed.size());
  for (int r = 0; r < list->Items()->Count(); ++r) {
    const IndexLine line = OccupationIndex[hits.listed[r]];
    TListItem* row = list->Items()->Item(r);
    if (!Edited(row) && row->Caption() != expected::IndexCaption(line))
      return Say("row ", r, " of ListView2 reads \"", Show(row->Caption()), "\", not \"",
                 Show(expected::IndexCaption(line)), "\"");
    // The reading in column 1 is converted to code page bytes before comparing, and it is checked
    // even on edited rows.
    if (sys::ToCodePage(row->text(1)) != expected::IndexReading(line))
      return Say("row ", r, " of ListView2 has the reading \"", row->text(1).toStdString(),
                 "\", not \"", Show(expected::IndexReading(line)), "\"");
  }
  return std::nullopt;
}

Violation CheckSearch(TForm1& f) {
  const int mode = Mode(f);
  const AnsiString& word = f.Edit4->Text();
  for (int m = 1; m <= 3; ++m) {
    const AnsiString& held = Carrier(f, m)->Text();
    // Only the current mode's carrier may hold text, and it must equal the search box; the other
    // two must be empty.
    if (m == mode && held != word)
      return Say("carrier Edit", m, " of the current mode holds \"", Show(held),
                 "\", the search box \"", Show(word), "\"");
    if (m != mode && !held.empty())
      return Say("carrier Edit", m, " of another mode holds \"", Show(held), "\"");
  }

  TListView* shown = mode == 3 ? f.ListView2 : f.ListView1;
  TListView* hidden = mode == 3 ? f.ListView1 : f.ListView2;
  if (hidden->Visible()) return Say(hidden->Name(), " is shown in mode ", mode);
  // The list must be visible exactly when the word is non-empty, so equal values mean it is in the
  // wrong state.
  if (shown->Visible() == word.empty())
    return Say(shown->Name(), shown->Visible() ? " is shown with an empty search box"
                                               : " is hidden while the search box holds a word");
  if (word.empty()) {
    if (!f.Edit5->Text().empty())
      return Say("the hit-count display holds \"", Show(f.Edit5->Text()), "\" with no search");
    return std::nullopt;
  }

  const expected::Hits hits = mode == 1   ? expected::HeadingSearch(word)
                              : mode == 2 ? expected::ExplanationSearch(word)
                                          : expected::IndexSearch(word);
  // The Unicode text of the line edit is tested here, because the code page bytes of Edit4 cannot
  // carry such a character.
  if (!expected::Holdable(f.Edit4->LineEdit()->text()) && hits.count != 0)
    return Say("a search word that code page 932 cannot hold has ", hits.count, " hits");
  if (Violation v = mode == 3 ? CheckIndexRows(f, hits) : CheckHeadingRows(f, hits)) return v;
  // The flag is true only outside mode 1 with 200 hits or more; mode 2 with 250 hits passes true,
  // mode 1 with 250 passes false.
  const std::string count = expected::HitCountText(hits.count, mode != 1 && hits.count >= 200);
  if (f.Edit5->Text() != count)
    return Say("the hit-count display reads \"", Show(f.Edit5->Text()), "\", not \"", Show(count),
               "\"");
  return std::nullopt;
}

// The red of every byte of the pane's text and whether it is part of a line end (whose colour
// is not judged), read from the document's formats.
struct PaneColours {
  std::vector<bool> red;
  std::vector<bool> lineEnd;
};

PaneColours ColoursOf(QTextDocument* document) {
  PaneColours colours;
  const QColor red(255, 0, 0);
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    // Each break between blocks counts as two bytes flagged as line end. Blocks "ab" and "c" give
    // five entries, and the third and fourth are the break.
    if (block != document->begin()) {
      colours.red.insert(colours.red.end(), 2, false);
      colours.lineEnd.insert(colours.lineEnd.end(), 2, true);
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Lengths are counted in code page bytes, so a double-byte character gives two entries of
      // the same colour.
      const std::size_t bytes = sys::ToCodePage(fragment.text()).size();
      // Only exactly (255,0,0) counts as red.
      const bool isRed = fragment.charFormat().foreground().color() == red;
      colours.red.insert(colours.red.end(), bytes, isRed);
      colours.lineEnd.insert(colours.lineEnd.end(), bytes, false);
    }
  }
  return colours;
}

// The window's alignment: the bottom bar 25 pixels high across the bottom with the size box's
// panel at its right end; above it the left pane from the left edge, the splitter directly right
// of it and the right pane from the splitter to the window's right edge.
Violation CheckLayout(TForm1& f) {
  const int width = f.Widget()->width();
  // Clamped at 0, so a window under 25 pixels high expects empty rectangles rather than negative
  // ones.
  const int height = std::max(0, f.Widget()->height() - 25);
  const int left = f.Panel1->Width();
  const int right = left + f.Splitter1->Width();
  // For an 800x600 window with Panel1 200 wide and a 3-pixel splitter: PanelUnder 0,575 800x25,
  // Panel5 751,0 49x25, Panel1 0,0 200x575, Splitter1 200,0 3x575, Panel2 203,0 597x575.
  const struct {
    vcl::TControl* control;
    QRect place;
  } places[] = {
      {f.PanelUnder, QRect(0, height, width, 25)},
      {f.Panel5, QRect(width - 49, 0, 49, 25)},
      {f.Panel1, QRect(0, 0, left, height)},
      {f.Splitter1, QRect(left, 0, 3, height)},
      {f.Panel2, QRect(right, 0, std::max(0, width - right), height)},
  };
  for (const auto& [control, place] : places) {
    // geometry() is read in each widget's parent's coordinates.
    const QRect shown = control->Widget()->geometry();
    if (shown != place)
      return Say(control->Name(), " stands at ", shown.x(), ",", shown.y(), " ", shown.width(), "x",
                 shown.height(), ", not at ", place.x(), ",", place.y(), " ", place.width(), "x",
                 place.height());
  }
  return std::nullopt;
}

}  // namespace

StartTexts StartTexts::Of(TForm1& form) {
  return {{form.Edit1->Text(), form.Edit2->Text(), form.Edit3->Text()}, form.Edit5->Text()};
}

int EntryOfNode(QTreeWidget* tree, QTreeWidgetItem* node) {
  int entry = 0;
  // Counts nodes in the iterator's pre-order until the node is reached; a node not in the tree
  // gives -1.
  for (QTreeWidgetItemIterator it(tree); *it; ++it, ++entry)
    if (*it == node) return entry;
  return -1;
}

void MarkEdited(QTreeWidgetItem* row) {
  // Set only once; an already flagged row is left alone.
  if (!Edited(row)) row->setData(0, EditedRole, true);
}

std::string Show(std::string_view bytes) {
  constexpr std::size_t Longest = 60;
  if (bytes.size() <= Longest) return sys::ToUnicode(bytes).toStdString();
  // Longer texts keep their first 60 bytes and add the full length: 100 bytes become 60 bytes,
  // then "... (100 bytes)".
  return sys::ToUnicode(bytes.substr(0, Longest)).toStdString() + "... (" +
         std::to_string(bytes.size()) + " bytes)";
}

Violation CheckWindow(TForm1& f, const StartTexts& start) {
  // The three states are added up as integers, so two buttons down at once gives 2.
  const int down = f.SpeedButton1->Down() + f.SpeedButton2->Down() + f.SpeedButton3->Down();
  if (down != 1) return Say(down, " mode buttons are down");
  if (f.ListView1->Visible() && f.ListView2->Visible()) return "both result lists are shown";
  if (Violation v = CheckLayout(f)) return v;
  if (!f.RichEdit1->WordWrap()) return "the text pane's word wrap is off";
  if (f.RichEdit1->Align() != vcl::alClient) return "the text pane is out of its alignment";
  const int top = f.Panel3->Height() + f.Panel4->Height();
  // The pane must span Panel2's width below both header panels: with headers 20 and 20 high in a
  // 597x575 Panel2, it stands at 0,40 597x535.
  if (f.RichEdit1->Widget()->geometry() !=
      QRect(0, top, f.Panel2->Width(), std::max(0, f.Panel2->Height() - top)))
    return "the text pane does not fill its area below the header panels";

  // The start state lasts as long as every carrier keeps its start text; any change hands the
  // check over to CheckSearch.
  const bool started = f.Edit1->Text() == start.carriers[0] &&
                       f.Edit2->Text() == start.carriers[1] && f.Edit3->Text() == start.carriers[2];
  if (!started) return CheckSearch(f);
  if (f.ListView1->Visible() || f.ListView2->Visible()) return "a result list is shown at start";
  if (f.Edit5->Text() != start.hitCount)
    return Say("the hit-count display reads \"", Show(f.Edit5->Text()), "\" at start");
  return std::nullopt;
}

Violation CheckEntryShown(TForm1& f, EntryNumber entry,
                          std::initializer_list<std::string_view> words, bool marked) {
  TRichEdit* pane = f.RichEdit1;
  if (pane->Text() != EntryTexts[entry])
    return Say("the text pane does not show the text of entry ", entry, " but \"",
               Show(pane->Text()), "\"");
  if (f.Panel3->Caption() != MajorGroupLabels[entry])
    return Say("Panel3 reads \"", Show(f.Panel3->Caption()), "\" for entry ", entry);
  if (f.Panel4->Caption() != MediumGroupLabels[entry])
    return Say("Panel4 reads \"", Show(f.Panel4->Caption()), "\" for entry ", entry);
  // Without marking, neither the selection nor the colours are checked.
  if (!marked) return std::nullopt;

  if (pane->SelLength() != 0) return Say(pane->SelLength(), " bytes selected in the text pane");
  if (pane->SelStart() != 0) return "the insertion point is not at the start of the text";
  const std::vector<bool> red = expected::RedBytes(EntryTexts[entry], words);
  const PaneColours shown = ColoursOf(pane->Edit()->document());
  // A length mismatch is reported first, so the loop below can index both vectors.
  if (shown.red.size() != red.size())
    return Say("the pane's characters come to ", shown.red.size(), " bytes, the text has ",
               red.size());
  for (std::size_t i = 0; i < red.size(); ++i) {
    if (shown.lineEnd[i] || shown.red[i] == red[i]) continue;
    // The message quotes only the first of the marked words.
    return Say("byte ", i, " of entry ", entry, "'s text is ", shown.red[i] ? "red" : "not red",
               " after marking \"", Show(*words.begin()), "\"");
  }
  return std::nullopt;
}
