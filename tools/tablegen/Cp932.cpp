/*
 * Scans code page 932 byte strings for their first invalid or control byte, looks for a character
 * only on character boundaries, and formats bytes for messages, using the header's
 * character-length rule.
 */
#include "Cp932.h"

namespace cp932 {

std::size_t FirstInvalidByte(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (IsLeadByte(b)) {
      // A lead byte whose next byte is no trail byte, or that ends the text, is reported at the
      // lead byte itself.
      if (CharacterLength(text, pos) != 2) return pos;
      pos += 2;
    } else if (IsSingleByte(b)) {
      ++pos;
    } else {
      return pos;
    }
  }
  return std::string_view::npos;
}

bool ContainsCharacter(std::string_view text, std::string_view ch) {
  bool found = false;
  // Walks the whole text even after a match, so a trail byte never counts as a match for ch.
  ForEachCharacter(text, [&](std::string_view c) { found = found || c == ch; });
  return found;
}

std::size_t FirstControlByte(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size(); ++pos)
    if (IsControlByte(static_cast<unsigned char>(text[pos]))) return pos;
  return std::string_view::npos;
}

std::string HexByte(unsigned char b) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  return {'0', 'x', Digits[b >> 4], Digits[b & 0xF]};
}

}  // namespace cp932
