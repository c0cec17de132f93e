/*
 * Checks sys::StrToInt on texts it takes and texts it refuses. Each accepted text gives its value,
 * and each refused one raises sys::EConvertError whose message quotes the text. Accepted forms
 * include leading blanks, a sign, leading zeros, and hex after $, x, X or 0x. A hex text stands
 * for a 32-bit pattern, so $FFFFFFFF gives -1.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "System/SysUtils.h"

namespace {

struct Accepted {
  std::string_view text;
  int value;
};

class StrToIntAcceptsTest : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAcceptsTest, GivesTheValue) {
  EXPECT_EQ(sys::StrToInt(GetParam().text), GetParam().value);
}

// Decimal text beyond the int range is refused, while hex of up to eight significant digits wraps
// into it: $80000000 gives INT_MIN. Leading zeros may lengthen either form.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntAcceptsTest,
    testing::Values(Accepted{"12", 12}, Accepted{"   12", 12}, Accepted{"+12", 12},
                    Accepted{"012", 12}, Accepted{"$0C", 12}, Accepted{"x0C", 12},
                    Accepted{"X0C", 12}, Accepted{"0x0C", 12}, Accepted{"0X0c", 12},
                    Accepted{"  $0c", 12}, Accepted{"  -12", -12}, Accepted{"0", 0},
                    Accepted{"-0", 0}, Accepted{"2147483647", INT_MAX},
                    Accepted{"00000000002147483647", INT_MAX}, Accepted{"-2147483648", INT_MIN},
                    Accepted{"$7FFFFFFF", INT_MAX}, Accepted{"$FFFFFFFF", -1},
                    Accepted{"$80000000", INT_MIN}, Accepted{"$00000000FFFFFFFE", -2}));

class StrToIntRejectsTest : public testing::TestWithParam<std::string_view> {};

// The message names the text exactly as given, leading blanks and all.
TEST_P(StrToIntRejectsTest, RaisesConvertErrorNamingTheText) {
  const std::string_view text = GetParam();
  // "' は整数ではありません" in code page 932.
  const std::string expected = "'" + std::string(text) +
                               "' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC"
                               "\x82\xB9\x82\xF1";
  try {
    sys::StrToInt(text);
    FAIL() << "no error for " << testing::PrintToString(text);
  } catch (const sys::EConvertError& error) {
    EXPECT_EQ(error.Message(), expected);
  }
}

// Refused are blanks after the number or tabs anywhere, a sign before a hex prefix, a prefix with
// no digits, 00x, and values one past either end of the range.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRejectsTest,
                         testing::Values("12 ", "\x82\x50\x82\x51" /* full-width 12 */, "12.5", "+",
                                         "-", "$", "x", "0x", "0X", "-$0C", "+0x0C", "$-1", "", " ",
                                         "   ", "\t12", "12\t", "1 2", "12a", "0x0x1", "00x0C",
                                         "2147483648", "-2147483649", "99999999999999999999999",
                                         "$100000000", "$G", "  +", "  0x"));

}  // namespace
