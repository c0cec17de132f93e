/*
 * Works out what the window must show from the tables alone. The three searches share one scan
 * that counts every matching cell but keeps the numbers of only the first few. An index line is
 * split at its "/" into its caption and reading. RedBytes marks each word's occurrences in the
 * text, character by character, without overlaps.
 */
#include "Expected.h"

#include "System/AnsiString.h"
#include "System/Cp932.h"

namespace expected {

namespace {

// AnsiPos returns a 1-based position, so 0 means no match. Cells run from `first` up to but not
// including `end`, and only the first `limit` hits are listed.
Hits Search(std::string_view word, int first, int end, std::string_view (*cell)(int), int limit) {
  Hits hits;
  for (int i = first; i < end; ++i) {
    if (sys::AnsiPos(word, cell(i)) == 0) continue;
    ++hits.count;
    if (static_cast<int>(hits.listed.size()) < limit) hits.listed.push_back(i);
  }
  return hits;
}

}  // namespace

Hits HeadingSearch(std::string_view word) {
  // Entry numbers start at 1. The limit of EntryCount is larger than the range, so every hit is
  // listed.
  return Search(
      word, 1, EntryCount, [](int e) { return EntryHeadings[e]; }, EntryCount);
}

Hits ExplanationSearch(std::string_view word) {
  return Search(
      word, 1, EntryCount, [](int e) { return EntryTexts[e]; }, ListedHits);
}

Hits IndexSearch(std::string_view word) {
  return Search(
      word, 0, static_cast<int>(OccupationIndex.size()),
      [](int i) { return std::string_view(OccupationIndex[i]); }, ListedHits);
}

std::string HitCountText(int count, bool note) {
  std::string text = sys::ToCodePage(QStringLiteral("ヒット件数 ＝ ")) + std::to_string(count);
  if (note) text += sys::ToCodePage(QStringLiteral("  ***   200件以上は表示されません。　***"));
  return text;
}

std::string_view IndexCaption(IndexLine line) {
  return line.substr(0, line.find('/'));
}

std::string_view IndexReading(IndexLine line) {
  // A line with no "/" makes find return npos, and npos + 1 wraps to 0, so the reading is the
  // whole line.
  return line.substr(line.find('/') + 1);
}

EntryNumber IndexSelection(std::string_view caption) {
  const std::string_view code = caption.substr(0, 3);
  for (EntryNumber e = 1; e < EntryCount; ++e)
    if (sys::AnsiPos(code, EntryHeadings[e]) > 0) return e;
  return 0;
}

namespace {

// Whether a byte position of the text falls between the CR and the LF of a line end.
bool InsideLineEnd(std::string_view text, std::size_t at) {
  return at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n';
}

// The length of the character at a position: a line end and a double-byte character take two.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  if (text.substr(at, 2) == "\r\n") return 2;
  return sys::IsLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
}

}  // namespace

std::vector<bool> RedBytes(std::string_view text, std::initializer_list<std::string_view> words) {
  std::vector<bool> red(text.size(), false);
  for (const std::string_view word : words) {
    std::size_t whole = 0;
    // Steps through the word by character length. If the last lead byte has no second byte,
    // `whole` passes the size (a 3-byte word whose lead byte is at 2 gives 4), and the word is
    // skipped.
    while (whole < word.size())
      whole += sys::IsLeadByte(static_cast<unsigned char>(word[whole])) ? 2 : 1;
    if (word.empty() || whole != word.size()) continue;
    for (std::size_t from = 0; from < text.size();) {
      const int found = sys::AnsiPos(word, text.substr(from));
      if (found == 0) break;
      // Changes the 1-based offset in the remainder into an index in the whole text: from 5 and
      // found 3 give 7.
      const std::size_t at = from + static_cast<std::size_t>(found) - 1;
      if (InsideLineEnd(text, at) || InsideLineEnd(text, at + word.size())) {
        // Advances one character, not one byte, so the next search starts on a character boundary.
        from = at + CharacterLength(text, at);
        continue;
      }
      for (std::size_t i = at; i < at + word.size(); ++i) red[i] = true;
      from = at + word.size();
    }
  }
  return red;
}

bool Holdable(const QString& text) {
  // Any character the code page cannot hold comes back changed, so the text no longer compares
  // equal.
  return sys::ToUnicode(sys::ToCodePage(text)) == text;
}

}  // namespace expected
