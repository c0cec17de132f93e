#include <string>

#include "System/AnsiString.h"

namespace vcl {

AnsiString IntToStr(int value) {
  return std::to_string(value);
}

}  // namespace vcl
