// Text as the program handles it: byte strings in code page 932. Lengths and positions count
// bytes; nothing is normalised.
#pragma once

#include <string>
#include <string_view>

#include "ContentFacts.h"

namespace sys {

using AnsiString = std::string;

// 1-based byte position of the first occurrence of `sub` in `s` that starts on a character
// boundary of `s`; 0 when there is none or when either string is empty.
int AnsiPos(std::string_view sub, std::string_view s);

using ::IsLeadByte;

}  // namespace sys
