// What must hold of the window between any two input events, and what a hit display or an
// outline selection must leave. Each check gives the first thing it finds broken, or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Unit1.h"

// The texts the window starts with, which the carriers and the hit-count display keep until the
// first search, mode click or clear.
struct StartTexts {
  AnsiString carriers[3];
  AnsiString hitCount;

  static StartTexts Of(TForm1& form);
};

using Violation = std::optional<std::string>;

// The search state: one mode button down; at most one result list shown; until the start state
// ends, the layout texts and no list; then the carrier invariant, a list shown exactly while the
// search box holds a word, its rows those of the mode's search on that word (with HitEntries and
// the headings, or the index lines), the hit-count text for it, and no hit at all for a word
// holding a character that code page 932 cannot hold. The text pane in its place with word wrap
// on. Captions of rows that the user has edited in place are not compared (see MarkEdited).
// The layout: the bottom bar 25 pixels high across the bottom with the size box's panel at its
// right end; above it the left pane, the splitter directly right of it and the right pane up to
// the window's right edge.
Violation CheckWindow(TForm1& form, const StartTexts& start);

// Marks a result row as edited in place by the user, so that CheckWindow skips its caption.
void MarkEdited(QTreeWidgetItem* row);

// The pane and the header panels show `entry`, with its text, its labels and nothing selected;
// red exactly where marking `words` in turn colours (no marking: nothing red is looked for).
Violation CheckEntryShown(TForm1& form, EntryNumber entry,
                          std::initializer_list<std::string_view> words, bool marked);

// The entry an outline node stands for: its position in pre-order over all nodes.
int EntryOfNode(QTreeWidget* tree, QTreeWidgetItem* node);

// UTF-8 of code page 932 bytes, shortened for messages.
std::string Show(std::string_view bytes);
