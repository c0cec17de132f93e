// Text to whole number written from its grammar, as the oracle of the StrToInt fuzz target:
//
//   text        = blank* ( decimal | hexadecimal )       nothing may follow
//   blank       = " "                                     ASCII 0x20 only
//   decimal     = [ "+" | "-" ] digit+                    value in -2147483648 .. 2147483647
//   hexadecimal = ( "$" | "x" | "X" | "0x" | "0X" ) hexdigit+    at most 32 bits; with the top
//                                                         bit set, the two's complement value
//
// The range is judged on the digit strings themselves (leading zeros dropped, then compared by
// length and by bytes), so no arithmetic can overflow on the way. Any other text fails with
// the message "'<text>' は整数ではありません" in code page 932.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

struct Conversion {
  std::optional<std::int32_t> value;  // empty when the text is no whole number
  std::string message;                // the error's message when it is none
};

inline bool IsDigit(char c) {
  return '0' <= c && c <= '9';
}

inline bool IsHexDigit(char c) {
  return IsDigit(c) || ('a' <= c && c <= 'f') || ('A' <= c && c <= 'F');
}

inline std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

// True when the digit string, leading zeros dropped, is no greater than `limit`.
inline bool AtMost(std::string_view digits, std::string_view limit) {
  digits = WithoutLeadingZeros(digits);
  return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

inline std::optional<std::int32_t> Decimal(std::string_view form) {
  bool negative = false;
  if (!form.empty() && (form.front() == '+' || form.front() == '-')) {
    negative = form.front() == '-';
    form.remove_prefix(1);
  }
  if (form.empty()) return std::nullopt;
  for (char c : form)
    if (!IsDigit(c)) return std::nullopt;
  if (!AtMost(form, negative ? "2147483648" : "2147483647")) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : WithoutLeadingZeros(form)) magnitude = magnitude * 10 + (c - '0');
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

inline std::optional<std::int32_t> Hexadecimal(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (!IsHexDigit(c)) return std::nullopt;
  digits = WithoutLeadingZeros(digits);
  if (digits.size() > 8) return std::nullopt;
  std::uint32_t bits = 0;
  for (char c : digits) {
    const unsigned digit = IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
    bits = bits << 4 | digit;
  }
  return static_cast<std::int32_t>(bits);
}

inline Conversion StrToInt(std::string_view text) {
  std::string_view form = text;
  while (!form.empty() && form.front() == ' ') form.remove_prefix(1);
  std::optional<std::int32_t> value;
  if (form.starts_with("0x") || form.starts_with("0X")) {
    value = Hexadecimal(form.substr(2));
  } else if (form.starts_with("$") || form.starts_with("x") || form.starts_with("X")) {
    value = Hexadecimal(form.substr(1));
  } else {
    value = Decimal(form);
  }
  if (value) return {value, {}};
  // "は整数ではありません" ("is not an integer") in code page 932.
  const std::string_view notAnInteger =
      "\x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";
  return {std::nullopt, "'" + std::string(text) + "' " + std::string(notAnInteger)};
}

}  // namespace reference
