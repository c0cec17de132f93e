// The substring test written straight from its definition, slowly and plainly, as the oracle
// of the AnsiPos fuzz target: compare the bytes at every position in turn; a byte match counts
// only where it starts on a character boundary, that is where the run of lead-byte values of
// code page 932 (0x81 to 0x9F, 0xE0 to 0xFC) directly before the position has even length.
#pragma once

#include <cstddef>
#include <string_view>

namespace reference {

inline bool HasLeadByteValue(char c) {
  const unsigned value = static_cast<unsigned char>(c);
  return (0x81 <= value && value <= 0x9F) || (0xE0 <= value && value <= 0xFC);
}

inline bool IsCharacterBoundary(std::string_view text, std::size_t position) {
  std::size_t run = 0;
  while (run < position && HasLeadByteValue(text[position - 1 - run])) ++run;
  return run % 2 == 0;
}

// 1-based byte position of the first boundary match of `sub` in `text`; 0 when there is none
// or when either is empty.
inline int AnsiPos(std::string_view sub, std::string_view text) {
  if (sub.empty() || text.empty()) return 0;
  for (std::size_t at = 0; at + sub.size() <= text.size(); ++at) {
    bool same = true;
    for (std::size_t i = 0; i < sub.size() && same; ++i) same = text[at + i] == sub[i];
    if (same && IsCharacterBoundary(text, at)) return static_cast<int>(at) + 1;
  }
  return 0;
}

}  // namespace reference
