// Run-time errors and conversions.
#pragma once

#include <stdexcept>

#include "System/AnsiString.h"

namespace sys {

// Base of the errors that handlers may raise; its message is code page 932 text.
class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message) : message_(std::move(message)) {}
  const AnsiString& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  AnsiString message_;
};

// Raised when a text does not convert to a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Decimal digits, a minus sign before a negative value, no digit grouping.
AnsiString IntToStr(int value);

// Leading ASCII blanks, then an optional sign and decimal digits (signed 32-bit range), or
// "$", "x", "X", "0x", "0X" and up to 32 bits of hexadecimal digits; nothing after. Anything
// else raises EConvertError with "'<text>' は整数ではありません".
int StrToInt(std::string_view text);

}  // namespace sys
