#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "System/SysUtils.h"

namespace sys {

namespace {

std::optional<int> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// One or more hexadecimal digits worth at most 32 bits; the top bit gives a negative number.
std::optional<int> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const std::optional<int> digit = HexDigitValue(c);
    if (!digit) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(*digit);
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// An optional sign and one or more decimal digits within the signed 32-bit range.
std::optional<int> ParseDecimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // The magnitude of INT32_MIN, the largest any accepted text can have.
  constexpr std::int64_t MaxMagnitude = std::int64_t{INT32_MAX} + 1;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > MaxMagnitude) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> ParseInteger(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2));
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    return ParseHex(text.substr(1));
  }
  return ParseDecimal(text);
}

}  // namespace

int StrToInt(std::string_view text) {
  if (const std::optional<int> value = ParseInteger(text)) return *value;
  // "' は整数ではありません" ("' is not an integer") in code page 932.
  constexpr std::string_view NotAnInteger =
      "' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";
  AnsiString message = "'";
  message.append(text);
  message.append(NotAnInteger);
  throw EConvertError(std::move(message));
}

}  // namespace sys
