#include <string>

#include "System/SysUtils.h"

namespace vcl {

AnsiString IntToStr(int value) {
  return std::to_string(value);
}

}  // namespace vcl
