// A font's size in points and its height in pixels at 96 pixels per inch.
#include <gtest/gtest.h>

#include <climits>

#include "Vcl/Graphics.h"

namespace {

struct SizeCase {
  int size;
  int height;
};

// Minus size × 96 / 72, rounded half away from zero, without overflow; heights beyond int are held
// at its ends.
TEST(FontHeightTest, SizeGivesTheRoundedNegativeHeight) {
  const SizeCase cases[] = {
      {9, -12},
      {10, -13},
      {12, -16},
      {14, -19},
      {16, -21},
      {20, -27},
      {24, -32},
      {1, -1},
      {2, -3},
      {0, 0},
      {-9, 12},
      {1638, -2184},
      {INT_MAX, -INT_MAX},
      {INT_MIN, INT_MAX},
  };
  for (const SizeCase& c : cases) {
    vcl::TFont font("IPAGothic", -12, vcl::clBlack);
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height) << c.size;
  }
}

// The size read back is the size set, also below zero, for every size whose height fits.
TEST(FontHeightTest, SizeReadsBackAsSet) {
  for (int size : {-1000, -24, -1, 0, 1, 9, 10, 11, 13, 1638, 100000}) {
    vcl::TFont font("IPAGothic", -12, vcl::clBlack);
    font.SetSize(size);
    EXPECT_EQ(font.Size(), size);
  }
}

// A character height is drawn as it is, from one pixel up to that of 1638 points.
TEST(FontHeightTest, DrawnPixelSizeStaysWithinWhatCanBeDrawn) {
  struct HeightCase {
    int height;
    int pixels;
  };
  const HeightCase cases[] = {{-12, 12},     {-1, 1},       {0, 1},
                              {-2184, 2184}, {-2185, 2184}, {-INT_MAX, 2184}};
  for (const HeightCase& c : cases) {
    const vcl::TFont font("IPAGothic", c.height, vcl::clBlack);
    EXPECT_EQ(font.ToQFont().pixelSize(), c.pixels) << c.height;
  }
}

}  // namespace
