/*
 * Checks that sys::IntToStr writes an int as plain decimal across its whole range, with a leading
 * minus for negatives.
 */
#include <gtest/gtest.h>

#include <climits>

#include "System/SysUtils.h"

namespace {

TEST(IntToStrTest, WritesPlainDecimal) {
  EXPECT_EQ(sys::IntToStr(0), "0");
  EXPECT_EQ(sys::IntToStr(199), "199");
  EXPECT_EQ(sys::IntToStr(28326), "28326");  // no digit grouping
  EXPECT_EQ(sys::IntToStr(-12), "-12");
  EXPECT_EQ(sys::IntToStr(INT_MAX), "2147483647");
  EXPECT_EQ(sys::IntToStr(INT_MIN), "-2147483648");
}

}  // namespace
