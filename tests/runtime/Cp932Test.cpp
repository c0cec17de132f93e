#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "System/AnsiString.h"
#include "System/Cp932.h"

namespace {

struct RoundTrip {
  const char* name;
  std::u16string_view text;
  std::string_view bytes;
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << c.name;
}

QString Q(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

class Cp932RoundTripTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(Cp932RoundTripTest, BytesAndTextConvertBothWays) {
  const RoundTrip& c = GetParam();
  EXPECT_EQ(sys::ToCodePage(Q(c.text)), c.bytes);
  EXPECT_EQ(sys::ToUnicode(c.bytes), Q(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932RoundTripTest,
    testing::Values(RoundTrip{"Ascii", u"011-10 /", "011-10 /"},
                    RoundTrip{"Backslash", u"\\", "\\"}, RoundTrip{"Tilde", u"~", "~"},
                    RoundTrip{"CrLf", u"a\r\nb\r\n", "a\r\nb\r\n"},
                    RoundTrip{"VendorKanji", u"鍰", "\xFB\xDF"},
                    RoundTrip{"HalfWidthKatakana", u"ｱｲｳﾞｰ", "\xB1\xB2\xB3\xDE\xB0"},
                    RoundTrip{"HalfWidthMarks", u"･､", "\xA5\xA4"},
                    RoundTrip{"IdeographicSpace", u"　", "\x81\x40"},
                    RoundTrip{"FullWidthForms", u"＝～＼", "\x81\x81\x81\x60\x81\x5F"},
                    RoundTrip{"Kanji", u"連磁", "\x98\x41\x8E\xA5"}, RoundTrip{"Empty", u"", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp932Test, ReadsTheNecSelectedDuplicateOfTheVendorKanji) {
  EXPECT_EQ(sys::ToUnicode("\xEE\xC3"), Q(u"鍰"));
}

struct Unmappable {
  const char* name;
  std::u16string_view text;
  std::string bytes;
};

void PrintTo(const Unmappable& c, std::ostream* os) {
  *os << c.name;
}

class Cp932UnmappableTest : public testing::TestWithParam<Unmappable> {};

TEST_P(Cp932UnmappableTest, EachCodePointGivesOneUnmappableByte) {
  EXPECT_EQ(sys::ToCodePage(Q(GetParam().text)), GetParam().bytes);
}

const std::string Sub(1, sys::UnmappableByte);

INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932UnmappableTest,
    testing::Values(Unmappable{"Yen", u"\u00A5", Sub}, Unmappable{"Emoji", u"\U0001F600", Sub},
                    Unmappable{"BetweenMappable", u"ア\u00A5イ\U0001F600ウ",
                               "\x83\x41" + Sub + "\x83\x43" + Sub + "\x83\x45"},
                    Unmappable{"TwoInARow", u"\u00A5\u00A5", Sub + Sub},
                    Unmappable{"LoneHighSurrogateAtEnd", u"ア\xD800", "\x83\x41" + Sub},
                    Unmappable{"LoneLowSurrogate", u"\xDC00x", Sub + "x"},
                    Unmappable{"ReplacementCharacter", u"\uFFFD", Sub}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines in the form of the occupation index (稲作農耕作業員, アイス製造工), and one holding the
// double-byte code that the converter writes for a character it cannot hold.
const std::string_view IndexLines[] = {
    "011-10 \x88\xEE\x8D\xEC\x94\x5F\x8D\x6B\x8D\xEC\x8B\xC6\x88\xF5/"
    "\xB2\xC8\xBB\xB8\xC9\xB3\xBA\xB3\xBB\xB7\xDE\xAE\xB3\xB2\xDD",
    "011-20 \x83\x41\x83\x43\x83\x58\x90\xBB\x91\xA2\x8D\x48/"
    "\xB1\xB2\xBD\xBE\xB2\xBF\xDE\xB3\xBA\xB3",
    "011-XX \xFC\xFC/\xB1",
};

// Yen sign, an emoji, and アイ with half of a surrogate pair (pasted from a broken text).
TEST(Cp932Test, WordWithUnmappableCharacterFindsNothing) {
  for (const std::u16string_view word : {u"\u00A5", u"\U0001F600", u"\u30A2\u30A4\xD83D"}) {
    const std::string bytes = sys::ToCodePage(Q(word));
    for (const std::string_view line : IndexLines) {
      EXPECT_EQ(sys::AnsiPos(bytes, line), 0)
          << testing::PrintToString(bytes) << " in " << testing::PrintToString(line);
    }
  }
}

// Printable ASCII and half-width katakana are read by rule, without the converter: each such
// byte, alone and in a line of them, reads as the converter reads it.
TEST(Cp932Test, SingleByteCharactersReadAsTheConverterReads) {
  QStringDecoder converter("CP932", QStringConverter::Flag::Stateless);
  std::string line;
  for (int b = 0; b < 0x100; ++b) {
    if (!((b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF))) continue;
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(sys::ToUnicode(byte), converter.decode(QByteArrayView(byte))) << "byte " << b;
    line += byte;
  }
  EXPECT_EQ(sys::ToUnicode(line), converter.decode(QByteArrayView(line)));
  EXPECT_FALSE(converter.hasError());
}

// Double-byte characters are read by the converter once and from then on from what it read:
// every lead and trail byte pair reads as the converter reads it, the first time and again, alone
// and among other characters.
TEST(Cp932Test, DoubleByteCharactersReadAsTheConverterReadsThemEveryTime) {
  QStringDecoder converter("CP932", QStringConverter::Flag::Stateless);
  int read = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      const QString expected = converter.decode(QByteArrayView(pair));
      if (converter.hasError()) {
        converter = QStringDecoder("CP932", QStringConverter::Flag::Stateless);
        continue;
      }
      ++read;
      const std::string line = "A" + pair + "\xB1" + pair;
      const QString expectedLine = QChar(u'A') + expected + QChar(u'\uFF71') + expected;
      for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(sys::ToUnicode(pair), expected) << std::hex << lead << " " << trail;
        ASSERT_EQ(sys::ToUnicode(line), expectedLine) << std::hex << lead << " " << trail;
      }
    }
  }
  EXPECT_GT(read, 7000);
}

// A text of characters read before, with one that is not a character or not read as one.
TEST(Cp932Test, KnownCharactersBesideOthersReadAsTheConverterReads) {
  const struct {
    std::string_view bytes;
    std::u16string_view text;
  } cases[] = {
      {"\x83\x41\x83\x43", u"アイ"},           {"\x83\x41\x83\x43\x85\x40", u"アイ\uFFFD"},
      {"\x83\x41\x83\x43\r\n", u"アイ\r\n"},   {"\x83\x41\x81", u"ア\uFFFD"},
      {"\x83\x41\x1A\x83\x43", u"ア\u001Cイ"}, {"\x83\x41\x83\x45", u"アウ"},
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      EXPECT_EQ(sys::ToUnicode(c.bytes), Q(c.text)) << testing::PrintToString(c.bytes);
    }
  }
}

struct Undecodable {
  const char* name;
  std::string_view bytes;
  std::u16string_view text;
};

void PrintTo(const Undecodable& c, std::ostream* os) {
  *os << c.name;
}

class Cp932UndecodableTest : public testing::TestWithParam<Undecodable> {};

TEST_P(Cp932UndecodableTest, EachBadCharacterGivesOneReplacementCharacter) {
  EXPECT_EQ(sys::ToUnicode(GetParam().bytes), Q(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Cp932UndecodableTest,
    testing::Values(Undecodable{"LeadByteAtEnd", "A\x81", u"A\uFFFD"},
                    Undecodable{"LeadByteBeforeNonTrail", "\x81 \x83\x41", u"\uFFFD ア"},
                    Undecodable{"UnassignedPair", "\x85\x40\x41", u"\uFFFDA"},
                    Undecodable{"SubstituteCode", "\xFC\xFC", u"\uFFFD"},
                    Undecodable{"SingleBytesWithNoCharacter", "\x80\xA0\xFD\xFE\xFF",
                                u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Undecodable{"GoodAfterBad", "\x80\x83\x41\x80\r\n", u"\uFFFDア\uFFFD\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The code points that code page 932 maps nowhere and that take a double-byte code of it all
// the same: an input method outside Windows types these characters under their JIS X 0208 code
// points, and the code page holds the same characters at these codes.
struct JisForm {
  char16_t typed;
  std::string_view bytes;
};

constexpr JisForm JisForms[] = {
    {u'\u00A6', "\xFA\x55"},  // broken bar: the code page's U+FFE4
    {u'\u2014', "\x81\x5C"},  // em dash: U+2015
    {u'\u2016', "\x81\x61"},  // double vertical line: U+2225
    {u'\u2212', "\x81\x7C"},  // minus sign: U+FF0D
    {u'\u301C', "\x81\x60"},  // wave dash: U+FF5E
};

// Every other code point of the basic plane that the code page does not map gives one
// UnmappableByte; characters that JIS holds in a single byte among them: the yen sign is not the
// code page's backslash. (The other planes hold no JIS X 0208 character.)
TEST(Cp932Test, ExactlyTheListedJisFormsTakeCodes) {
  std::map<char16_t, std::string> taken;
  // Rebuilt in place after each failure: its error flag stays set, and a moved converter no
  // longer reports errors.
  std::optional<QStringEncoder> codePage;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (QChar::isSurrogate(c)) continue;
    const QString text(QChar(static_cast<char16_t>(c)));
    if (!codePage || codePage->hasError()) {
      codePage.emplace("CP932", QStringConverter::Flag::Stateless);
    }
    const QByteArray ownCode = codePage->encode(text);
    if (!codePage->hasError() && !ownCode.isEmpty()) continue;
    const std::string bytes = sys::ToCodePage(text);
    if (bytes != std::string(1, sys::UnmappableByte)) taken[static_cast<char16_t>(c)] = bytes;
  }
  std::map<char16_t, std::string> listed;
  for (const JisForm& f : JisForms) listed[f.typed] = f.bytes;
  EXPECT_EQ(taken, listed);
}

TEST(Cp932Test, JisFormsTakeTheirCodesAmongOtherCharacters) {
  const std::string unmappable(1, sys::UnmappableByte);
  const struct {
    std::u16string_view typed;
    std::string bytes;
  } cases[] = {
      {u"1\u301C9\u301C",
       "1\x81\x60"
       "9\x81\x60"},
      {u"\u00A6\u00A5", "\xFA\x55" + unmappable},
      {u"\u301C\U0001F600", "\x81\x60" + unmappable},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::ToCodePage(Q(c.typed)), c.bytes) << testing::PrintToString(c.bytes);
  }
}

// A text that the converter cannot take whole is converted a code point at a time, each code point
// met once: every later occurrence, mappable or not, gives the same bytes as the code point alone.
// The text holds every code point of the basic plane twice, pairs and lone surrogates.
TEST(Cp932Test, EveryCodePointConvertsAloneAsInALongText) {
  QString text;
  std::string expected;
  for (int round = 0; round < 2; ++round) {
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
      if (QChar::isSurrogate(c)) continue;
      const QString alone(QChar(static_cast<char16_t>(c)));
      text += alone;
      expected += sys::ToCodePage(alone);
    }
    text += Q(u"\U0001F600\xDC00\U0001F600\xD800x");
    expected += std::string(4, sys::UnmappableByte) + "x";
  }
  EXPECT_EQ(sys::ToCodePage(text), expected);
}

// The converters are kept between calls; a failed conversion must leave the next ones, in both
// directions, as exact as the first.
TEST(Cp932Test, ConversionsAfterAFailureAreExact) {
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(sys::ToUnicode("\x85\x40"), Q(u"\uFFFD"));
    EXPECT_EQ(sys::ToUnicode("\x83\x41\x83\x43\r\n"), Q(u"アイ\r\n"));
    EXPECT_EQ(sys::ToCodePage(Q(u"\U0001F600")), std::string(1, sys::UnmappableByte));
    EXPECT_EQ(sys::ToCodePage(Q(u"アイ\u00A5")),
              "\x83\x41\x83\x43" + std::string(1, sys::UnmappableByte));
    EXPECT_EQ(sys::ToCodePage(Q(u"アイ")), "\x83\x41\x83\x43");
  }
}

}  // namespace
