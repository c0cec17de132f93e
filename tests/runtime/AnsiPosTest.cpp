#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "System/AnsiString.h"

namespace {

// Code page 932 bytes of the characters the cases use:
//   ア 83 41   イ 83 43   連 98 41   磁 8E A5   メ 83 81   モ 83 82 (both bytes lead values)
//   ･ A5   ｱ B1   Ａ 82 60   A 41   B 42
struct AnsiPosCase {
  const char* name;
  std::string_view sub;
  std::string_view s;
  int expected;
};

void PrintTo(const AnsiPosCase& c, std::ostream* os) {
  *os << c.name;
}

class AnsiPosTest : public testing::TestWithParam<AnsiPosCase> {};

TEST_P(AnsiPosTest, FindsFirstMatchOnACharacterBoundary) {
  const AnsiPosCase& c = GetParam();
  EXPECT_EQ(sys::AnsiPos(c.sub, c.s), c.expected);
}

const AnsiPosCase AnsiPosCases[] = {
    {"AsciiInside", "b", "abc", 2},
    {"WholeText", "abc", "abc", 1},
    {"AtTheEnd", "c", "abc", 3},
    {"FirstOfSeveral", "b", "abcb", 2},
    {"Absent", "x", "abc", 0},
    {"EmptySub", "", "abc", 0},
    {"EmptyText", "a", "", 0},
    {"BothEmpty", "", "", 0},
    {"SubLongerThanText", "abcd", "abc", 0},
    {"NoCaseFolding", "A", "a", 0},
    {"NoWidthFoldingOfLatin", "A", "\x82\x60", 0},
    {"NoWidthFoldingOfKana", "\xB1", "\x83\x41", 0},
    // 011-10 ア/ｱ: the "/" is the tenth byte.
    {"PositionCountsBytes", "/", "011-10 \x83\x41/\xB1", 10},
    {"TrailByteOfKatakana", "A", "\x83\x41", 0},
    {"TrailByteOfKanji", "A", "\x98\x41", 0},
    {"HalfWidthMarkAsTrailByte", "\xA5", "\x8E\xA5", 0},
    {"HalfWidthMarkOnItsOwn", "\xA5", "\x8E\xA5\xA5", 3},
    {"MatchAfterFalseCandidate", "A", "\x98\x41\x41", 3},
    // ア 連 x ア A
    {"MatchAfterSeveralFalseCandidates", "A", "\x83\x41\x98\x41x\x83\x41\x41", 8},
    {"AsciiRightAfterDoubleByte", "B", "\x83\x41\x42", 3},
    {"DoubleByteRightAfterDoubleByte", "\x83\x43", "\x83\x41\x83\x43", 3},
    {"StraddlingTwoCharacters", "\x41\x83", "\x83\x41\x83\x43", 0},
    // メ's trail byte has a lead value: the run before "A" is 83 81, even, so "A" stands alone.
    {"AfterTrailByteWithLeadValue", "A", "\x83\x81\x41", 3},
    {"DoubleByteAfterTrailByteWithLeadValue", "\x83\x82", "\x83\x81\x83\x82", 3},
    {"StraddlingLeadValuedCharacters", "\x81\x83", "\x83\x81\x83\x82", 0},
    // メ written many times over, behind a stray lead byte, puts every メ out of step.
    {"OutOfStepInLongRun", "\x83\x81", "\x81\x83\x81\x83\x81\x83\x81\x83\x81\x83\x81", 0},
    {"InStepInLongRun", "\x83\x81", "\x83\x81\x83\x81\x83\x81\x83\x81", 1},
    {"ByteAfterOddRunIsTrail", "A", "\x81\x83\x81\x83\x81\x83\x81\x41", 0},
    {"ByteAfterEvenRunStandsAlone", "A", "\x81\x83\x81\x83\x81\x83\x81\x83\x41", 9},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnsiPosTest, testing::ValuesIn(AnsiPosCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A run of lead-byte values as long as a whole explanation text, with a candidate at every
// other byte of it.
TEST(AnsiPosLongRunTest, DecidesEveryCandidateInARunOfLeadValues) {
  std::string s;
  for (int i = 0; i < 50000; ++i) s += "\x83\x81";  // メ
  const std::string outOfStep = "\x81" + s;
  EXPECT_EQ(sys::AnsiPos("\x81\x83\x81", s), 0);
  EXPECT_EQ(sys::AnsiPos("\x83\x81\x83", s), 1);
  EXPECT_EQ(sys::AnsiPos("\x83\x81\x83", outOfStep), 0);
  EXPECT_EQ(sys::AnsiPos("\x83\x81\x41", s + "A"), static_cast<int>(s.size()) - 1);
  EXPECT_EQ(sys::AnsiPos("\x83\x81\x41", outOfStep + "A"), 0);
  EXPECT_EQ(sys::AnsiPos("\x81\x83\x81", s + "A\x81\x83\x81"), static_cast<int>(s.size()) + 2);
}

// Runs of lead values of every length up to 40 before an "A", behind plain bytes of every count
// up to 20: the run decides alone, however it lies against the 16-byte blocks the search reads.
TEST(AnsiPosLongRunTest, DecidesByTheRunsLengthWhereverItStands) {
  for (std::size_t prefix = 0; prefix <= 20; ++prefix) {
    for (std::size_t run = 0; run <= 40; ++run) {
      const std::string s = std::string(prefix, 'x') + std::string(run, '\x81') + "A";
      const int expected = run % 2 == 0 ? static_cast<int>(prefix + run) + 1 : 0;
      ASSERT_EQ(sys::AnsiPos("A", s), expected) << prefix << " plain bytes, run of " << run;
    }
  }
}

// The character starts found by reading the text from its first byte, one character at a time:
// a lead byte and the byte after it, or a single byte.
int ReferenceAnsiPos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  for (std::size_t at = 0; at < s.size();
       at += sys::IsLeadByte(static_cast<unsigned char>(s[at])) ? 2 : 1) {
    if (s.substr(at).starts_with(sub)) return static_cast<int>(at) + 1;
  }
  return 0;
}

// Texts up to `maxTextLength` bytes of bytes that are lead values, trail values, both, and
// neither.
void ExpectAgreementOnRandomTexts(int maxTextLength, int rounds) {
  constexpr std::string_view Alphabet = "\x41\x81\x83\xA5\x40";
  std::mt19937 random(932);
  std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
  std::uniform_int_distribution<int> subLength(1, 3);
  std::uniform_int_distribution<int> textLength(0, maxTextLength);
  auto make = [&](int length) {
    std::string bytes;
    for (int i = 0; i < length; ++i) bytes += Alphabet[pick(random)];
    return bytes;
  };
  for (int round = 0; round < rounds; ++round) {
    const std::string sub = make(subLength(random));
    const std::string s = make(textLength(random));
    ASSERT_EQ(sys::AnsiPos(sub, s), ReferenceAnsiPos(sub, s))
        << "sub " << testing::PrintToString(sub) << " in " << testing::PrintToString(s);
  }
}

TEST(AnsiPosRandomTest, AgreesWithReadingCharacterByCharacter) {
  ExpectAgreementOnRandomTexts(24, 20000);
}

// The search reads the text in blocks of 16 bytes and stretches of 64: texts that end inside a
// block, and matches that start in one stretch and end in the next.
TEST(AnsiPosRandomTest, AgreesOnTextsOfSeveralBlocks) {
  ExpectAgreementOnRandomTexts(200, 20000);
}

}  // namespace
