/*
 * Turns an int into its decimal text with std::to_string.
 */
#include <string>

#include "System/SysUtils.h"

namespace sys {

AnsiString IntToStr(int value) {
  // A negative value gets a leading minus; no digit grouping.
  return std::to_string(value);
}

}  // namespace sys
