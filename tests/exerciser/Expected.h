// What the window must show, worked out from the tables alone: the hits of each search, the
// hit-count text, the entry an index row leads to and the bytes the red marking colours.
#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Unit2.h"

namespace expected {

// Only the first ListedHits hits of the explanation and index searches get a row.
inline constexpr int ListedHits = 199;

struct Hits {
  std::vector<int> listed;  // entry numbers, or line numbers of the index
  int count = 0;            // all hits, listed or not
};

Hits HeadingSearch(std::string_view word);
Hits ExplanationSearch(std::string_view word);
Hits IndexSearch(std::string_view word);

// "ヒット件数 ＝ " and the count, followed by the count note when `note` is set.
std::string HitCountText(int count, bool note);

// The row texts of an index line: before its "/", and after it.
std::string_view IndexCaption(IndexLine line);
std::string_view IndexReading(IndexLine line);

// The first entry from 1 to 471 whose heading holds the first three bytes of the caption, or 0
// when there is none.
EntryNumber IndexSelection(std::string_view caption);

// Which bytes of `text` end up red when each word is marked in turn over the whole text: every
// occurrence that starts on a character boundary, left to right, without overlaps. A word that
// ends inside a double-byte character marks nothing, and an occurrence that begins or ends
// between the CR and the LF of a line end is passed over: the pane holds a line end as one
// character.
std::vector<bool> RedBytes(std::string_view text, std::initializer_list<std::string_view> words);

// True when code page 932 holds every character of the text, so that it comes back unchanged
// from the code page.
bool Holdable(const QString& text);

}  // namespace expected
