// The occupation index as the program is built with it: the form of every line, the stored
// order, and the lines that the repository holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ContentFacts.h"
#include "Cp932Text.h"
#include "Unit2.h"

namespace {

// True when `ch` occurs in `text` starting on a character boundary.
bool HoldsCharacter(std::string_view text, std::string_view ch) {
  // Steps whole characters: a lead byte moves 2, any other byte 1. A match that would begin on the
  // second byte of a double-byte character is never tried.
  for (std::size_t pos = 0; pos < text.size();) {
    if (text.substr(pos, ch.size()) == ch) return true;
    pos += IsLeadByte(static_cast<unsigned char>(text[pos])) ? 2 : 1;
  }
  return false;
}

std::set<std::string_view> MinorGroupCodes() {
  std::set<std::string_view> codes;
  for (EntryNumber e = 0; e < EntryCount; ++e)
    if (EntryHeadings[e].starts_with("    ")) codes.insert(EntryHeadings[e].substr(4, 3));
  return codes;
}

// A linear scan that returns the first matching cell, or -1 when the line is absent.
std::ptrdiff_t CellOf(std::string_view line) {
  const auto at = std::find(OccupationIndex.begin(), OccupationIndex.end(), line);
  return at == OccupationIndex.end() ? -1 : at - OccupationIndex.begin();
}

TEST(OccupationIndex, FirstAndLastCells) {
  ASSERT_FALSE(OccupationIndex.empty());
  EXPECT_EQ(OccupationIndex.front(), Cp("011-10 緯度観測技術者/ｲﾄﾞｶﾝｿｸｷﾞｼﾞｭﾂｼｬ"));
  EXPECT_EQ(OccupationIndex.back(), Cp("809-99 油かす肥料製造工/ﾕｶｽﾋﾘｮｳｾｲｿﾞｳｺｳ"));
}

TEST(OccupationIndex, EveryLineIsCodeBlankNameSlashReading) {
  const std::set<std::string_view> minorGroups = MinorGroupCodes();
  ASSERT_EQ(minorGroups.size(), 379u);
  std::set<std::string_view> seen;
  for (std::size_t cell = 0; cell < OccupationIndex.size(); ++cell) {
    const IndexLine line = OccupationIndex[cell];
    // An assertion, because line[3] and the substr calls below need the bytes; 12 is the shortest
    // line stored.
    ASSERT_GE(line.size(), 12u) << "cell " << cell;
    EXPECT_LE(line.size(), 136u) << "cell " << cell;
    EXPECT_TRUE(minorGroups.contains(line.substr(0, 3))) << "cell " << cell;
    EXPECT_EQ(line[3], '-') << "cell " << cell;
    const std::string_view number = line.substr(4, 2);
    // Both sides are two bytes, so byte comparison orders the digits as numbers.
    EXPECT_TRUE(number == "XX" || (number >= "10" && number <= "99")) << "cell " << cell;
    EXPECT_EQ(line.find(' '), 6u) << "cell " << cell;
    // The single blank at byte 6 divides the code from the name.
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 1) << "cell " << cell;
    EXPECT_EQ(std::count(line.begin(), line.end(), '/'), 1) << "cell " << cell;
    // Byte 7 opens the name, so the slash must come later and leave at least one name byte.
    EXPECT_GT(line.find('/'), 7u) << "cell " << cell;
    EXPECT_FALSE(line.ends_with('/')) << "cell " << cell;
    // Checked by whole characters, so two bytes that merely look like the space across a character
    // boundary do not count.
    EXPECT_FALSE(HoldsCharacter(line, Cp("\u3000"))) << "cell " << cell;
    // Only bytes 0x00 to 0x1F and 0x7F fail; bytes from 0x80 up are never flagged, whether char is
    // signed or not.
    EXPECT_TRUE(std::none_of(line.begin(), line.end(),
                             [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; }))
        << "cell " << cell;
    EXPECT_TRUE(seen.insert(line).second) << "cell " << cell << " repeats a line";
  }
}

TEST(OccupationIndex, StandsInByteOrderOfOccupationCodes) {
  // Compares the six-byte code "ccc-nn" only; equal codes in a row are allowed, and their order is
  // checked by the next test.
  for (std::size_t cell = 1; cell < OccupationIndex.size(); ++cell)
    EXPECT_LE(OccupationIndex[cell - 1].substr(0, 6), OccupationIndex[cell].substr(0, 6))
        << "cell " << cell;
}

// Within one code the supplier's reading order is kept, which is not byte order.
TEST(OccupationIndex, KeepsTheSuppliedOrderWithinACode) {
  const std::vector<std::vector<const char*>> runs = {
      {"011-10 気象解説者/ｷｼｮｳｶｲｾﾂｼｬ", "011-10 気象学研究者/ｷｼｮｳｶﾞｸｹﾝｷｭｳｼｬ",
       "011-10 気象観測技術者/ｷｼｮｳｶﾝｿｸｷﾞｼﾞｭﾂｼｬ"},
      {"093-10 看護婦長/ｶﾝｺﾞﾌﾁｮｳ", "093-10 看護部長/ｶﾝｺﾞﾌﾞﾁｮｳ"},
      {"553-10 撓鉄《ぎょうてつ》工/ｷﾞｮｳﾃﾂｺｳ", "553-10 ぎょう鉄工/ｷﾞｮｳﾃｯｺｳ"},
      {"034-21 整流器設計技術者/ｾｲﾘｭｳｷｾｯｹｲｷﾞｼﾞｭﾂｼｬ",
       "034-21 セールスエンジニア（OA機器）/ｾｰﾙｽｴﾝｼﾞﾆｱ（OAｷｷ）"},
      {"011-21 土木・建築工学研究者/ﾄﾞﾎﾞｸ･ｹﾝﾁｸｺｳｶﾞｸｹﾝｷｭｳｼｬ", "011-21 土木研究員/ﾄﾞﾎﾞｸｹﾝｷｭｳｲﾝ"},
      {"119-20 検疫課長（検疫所）/ｹﾝｴｷｶﾁｮｳ（ｹﾝｴｷｼｮ）",
       "119-20 検疫課長（検疫所:医師でないもの）/ｹﾝｴｷｶﾁｮｳ（ｹﾝｴｷｼｮ:ｲｼﾃﾞﾅｲﾓﾉ）"},
      {"061-10 PSE（プログラミングシステムエンジニア）/PSE（ﾌﾟﾛｸﾞﾗﾐﾝｸﾞｼｽﾃﾑｴﾝｼﾞﾆｱ）", "061-10 SE/SE",
       "061-10 アプリケーションエンジニア/ｱﾌﾟﾘｹｰｼｮﾝｴﾝｼﾞﾆｱ"},
  };
  for (const auto& run : runs) {
    std::ptrdiff_t previous = -1;
    for (const char* line : run) {
      const std::ptrdiff_t cell = CellOf(Cp(line));
      ASSERT_GE(cell, 0) << line;
      // Each later line of a run must sit in a higher cell than the line before it.
      EXPECT_GT(cell, previous) << line;
      previous = cell;
    }
  }
}

TEST(OccupationIndex, HoldsKaramiInItsIbmExtensionForm) {
  const std::string karami = "\xFB\xDF";  // U+9370; 0xEE 0xC3 is the NEC-selected duplicate
  EXPECT_EQ(Cp("鍰"), karami);
  for (const char* line :
       {"512-99 鍰選鉱員（銅製錬）/ｶﾗﾐｾﾝｺｳｲﾝ（ﾄﾞｳｾｲﾚﾝ）", "549-99 鍰（からみ）加工工/ｶﾗﾐｶｺｳｺｳ"}) {
    const std::ptrdiff_t cell = CellOf(Cp(line));
    ASSERT_GE(cell, 0) << line;
    // Bytes 7 and 8 are the first character of the name.
    EXPECT_EQ(OccupationIndex[cell].substr(7, 2), karami);
  }
  // Checked by whole characters across every line, so the duplicate form occurs nowhere.
  for (const IndexLine line : OccupationIndex) EXPECT_FALSE(HoldsCharacter(line, "\xEE\xC3"));
}

TEST(OccupationIndex, HoldsTheShortestAndLongestLines) {
  struct Case {
    const char* line;
    std::size_t bytes;
  };
  const Case cases[] = {
      {"034-20 CE/CE", 12},
      {"632-14 頭/ｶｼﾗ", 13},
      {"036-XX 放射線取扱主任者（医薬品、医薬部外品、化粧品、医療用具の製造業）/"
       "ﾎｳｼｬｾﾝﾄﾘｱﾂｶｲｼｭﾆﾝｼｬ（ｲﾔｸﾋﾝ､ｲﾔｸﾌﾞｶﾞｲﾋﾝ､ｹｼｮｳﾋﾝ､ｲﾘｮｳﾖｳｸﾞﾉｾｲｿﾞｳｷﾞｮｳ）",
       136},
  };
  for (const Case& c : cases) {
    const std::string line = Cp(c.line);
    // The length in code page 932 bytes, after conversion from the UTF-8 literal.
    EXPECT_EQ(line.size(), c.bytes) << c.line;
    EXPECT_GE(CellOf(line), 0) << c.line;
  }
}

}  // namespace
