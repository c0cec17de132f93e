// Conversion between code page 932 bytes and Qt's Unicode strings. It happens only where a
// widget shows or takes text.
#pragma once

#include <QString>

#include "System/AnsiString.h"

namespace sys {

// A byte that stands for a character that code page 932 cannot hold. No table holds a control
// byte, so a word carrying it never matches table text.
inline constexpr char UnmappableByte = '\x00';

// Code page 932 as the system's converter knows it, with the vendor extensions: U+9370 is
// 0xFB 0xDF, and its NEC-selected duplicate 0xEE 0xC3 reads as U+9370 too. CR, LF and the other
// ASCII bytes keep their values, except that the control bytes 0x1A, 0x1C and 0x7F read as
// U+001C, U+007F and U+001A (and write back to the same bytes).

// Bytes that form no character of the code page (a lead byte without its trail byte, a
// double-byte code with no character, a byte such as 0x80 or 0xFD) each give one U+FFFD: a
// lead byte followed by a trail byte counts as one character, any other byte as one.
QString ToUnicode(std::string_view bytes);

// Each code point the code page cannot hold (U+00A5, an emoji, a lone surrogate) gives one
// UnmappableByte, never the converter's own substitute, which is a double-byte character that
// could match table text. A code point that the code page maps nowhere but that the system's
// JIS converter (Shift_JIS with the JIS X 0208 mapping) writes as a double-byte character takes
// that code: input methods outside Windows type the wave dash as U+301C, which is 0x81 0x60, the
// code page's U+FF5E. These are exactly five code points: U+00A6 (0xFA 0x55, the code page's
// U+FFE4), U+2014 (0x81 0x5C), U+2016 (0x81 0x61), U+2212 (0x81 0x7C) and U+301C (0x81 0x60).
AnsiString ToCodePage(const QString& text);

}  // namespace sys
