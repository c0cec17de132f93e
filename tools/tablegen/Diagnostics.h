// Fault reporting for the content checks: one line per fault, in the form compilers use
// ("file:line: error: rule"), so build logs and editors can jump to the place.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

class Diagnostics {
 public:
  explicit Diagnostics(std::ostream& out) : out_(out) {}

  // A fault of a whole file has line 0 and is reported without a line number.
  void Fault(std::string_view file, std::size_t line, std::string_view rule) {
    out_ << file;
    if (line != 0) out_ << ':' << line;
    out_ << ": error: " << rule << '\n';
    ++count_;
  }

  std::size_t Count() const { return count_; }

 private:
  std::ostream& out_;
  std::size_t count_ = 0;
};
