// Expected table cells are written in the tests as UTF-8 and compared in code page 932, the
// tables' encoding.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "CodePage.h"

inline constexpr std::string_view CrLf = "\r\n";

// Lines joined by CR LF, as the explanation texts are stored.
inline std::string CrLfLines(std::initializer_list<std::string_view> utf8Lines) {
  std::string text;
  bool first = true;
  for (const std::string_view line : utf8Lines) {
    if (!first) text += CrLf;
    text += Cp(line);
    first = false;
  }
  return text;
}
