// Byte-level facts about code page 932 text: which bytes start a double-byte character, and
// walking a byte string character by character so that a trail byte is never taken for the
// ASCII character of the same value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "ContentFacts.h"

namespace cp932 {

constexpr bool IsTrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}
constexpr bool IsSingleByte(unsigned char b) {
  return b <= 0x7F || (b >= 0xA1 && b <= 0xDF);
}
constexpr bool IsControlByte(unsigned char b) {
  return b < 0x20 || b == 0x7F;
}

constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool AllAsciiDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), IsAsciiDigit);
}

inline constexpr std::string_view IdeographicSpace = "\x81\x40";

// Length of the character that starts at `pos`: 2 for a lead byte with its trail byte, else 1.
inline std::size_t CharacterLength(std::string_view text, std::size_t pos) {
  const auto b = static_cast<unsigned char>(text[pos]);
  if (IsLeadByte(b) && pos + 1 < text.size() &&
      IsTrailByte(static_cast<unsigned char>(text[pos + 1])))
    return 2;
  return 1;
}

// Calls f(character) for each character of the text, in order.
template <typename F>
void ForEachCharacter(std::string_view text, F f) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = CharacterLength(text, pos);
    f(text.substr(pos, length));
    pos += length;
  }
}

// Offset of the first byte that is no valid character of code page 932 (a lead byte without a
// trail byte, or a byte that stands for nothing on its own), or npos when the text is valid.
std::size_t FirstInvalidByte(std::string_view text);

// True when the character `ch` occurs in the text starting on a character boundary.
bool ContainsCharacter(std::string_view text, std::string_view ch);

// Offset of the first control byte (0x00 to 0x1F, 0x7F), or npos.
std::size_t FirstControlByte(std::string_view text);

// "0x0D" and the like, for messages.
std::string HexByte(unsigned char b);

}  // namespace cp932
