#include "System/Cp932.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace sys {

namespace {

constexpr const char* CodePageName = "CP932";
constexpr const char* JisCodePageName = "ibm-943_P130-1999";
constexpr auto ConverterFlags = QStringConverter::Flag::Stateless;
constexpr char16_t ReplacementCharacter = u'\uFFFD';

// Trail bytes of a double-byte character: 0x40 to 0x7E and 0x80 to 0xFC.
constexpr bool IsTrailByte(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// The bytes of the character that starts at `at`: a lead byte and a trail byte, or one byte.
std::size_t CharacterLength(std::string_view bytes, std::size_t at) {
  const bool pair = at + 1 < bytes.size() && IsLeadByte(static_cast<unsigned char>(bytes[at])) &&
                    IsTrailByte(static_cast<unsigned char>(bytes[at + 1]));
  return pair ? 2 : 1;
}

// The UTF-16 units of the code point that starts at `at`: a surrogate pair, or one unit (a lone
// surrogate included).
qsizetype CodePointLength(QStringView text, qsizetype at) {
  const bool pair =
      at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

// One converter of each direction per thread, opened once: opening one costs more than converting
// a line of text. A converter's error flag stays set once raised, so one that failed is rebuilt
// before it is used again; it is rebuilt in place, as a moved converter no longer reports errors
// (Qt 6.4 with ICU).

QStringDecoder& ReadyDecoder() {
  thread_local std::optional<QStringDecoder> decoder;
  if (!decoder || decoder->hasError()) decoder.emplace(CodePageName, ConverterFlags);
  return *decoder;
}

QStringEncoder& ReadyEncoder() {
  thread_local std::optional<QStringEncoder> encoder;
  if (!encoder || encoder->hasError()) encoder.emplace(CodePageName, ConverterFlags);
  return *encoder;
}

// Shift_JIS with the JIS X 0208 mapping to Unicode, which input methods outside Windows follow:
// the wave dash is U+301C there, U+FF5E in code page 932, and both are written 0x81 0x60.
QStringEncoder& ReadyJisEncoder() {
  thread_local std::optional<QStringEncoder> encoder;
  if (!encoder || encoder->hasError()) encoder.emplace(JisCodePageName, ConverterFlags);
  return *encoder;
}

// The double-byte code under which JIS X 0208 holds a code point that code page 932 does not
// map, or nothing. Single-byte codes do not count: there the two differ in the characters
// themselves (0x5C is the yen sign in JIS X 0201 and the backslash in code page 932). Of all
// code points, five take a code here: U+00A6, U+2014, U+2016, U+2212 and U+301C (Cp932.h).
std::optional<QByteArray> JisDoubleByteCode(QStringView character) {
  QStringEncoder& jis = ReadyJisEncoder();
  QByteArray code = jis.encode(character);
  if (jis.hasError() || code.size() != 2 || !IsLeadByte(static_cast<unsigned char>(code[0]))) {
    return std::nullopt;
  }
  return code;
}

// The slow paths convert one character at a time, so that a failed character gives exactly one
// substitute, or, when encoding, the code JIS X 0208 gives it.

QString DecodeByCharacter(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = CharacterLength(bytes, at);
    QStringDecoder& decoder = ReadyDecoder();
    const QString character =
        decoder.decode(QByteArrayView(bytes.data() + at, static_cast<qsizetype>(length)));
    if (decoder.hasError() || character.isEmpty()) {
      text.append(QChar(ReplacementCharacter));
    } else {
      text.append(character);
    }
    at += length;
  }
  return text;
}

// The bytes of one code point alone: the code page's code, the code JIS X 0208 gives it, or
// UnmappableByte.
QByteArray CodePointBytes(QStringView codePoint) {
  QStringEncoder& encoder = ReadyEncoder();
  QByteArray bytes = encoder.encode(codePoint);
  if (encoder.hasError() || bytes.isEmpty()) {
    bytes = JisDoubleByteCode(codePoint).value_or(QByteArray(1, UnmappableByte));
  }
  return bytes;
}

// The bytes of each code point met so far, so that a text pays for each distinct code point once
// and not for each character: converting one code point that fails costs a converter opened
// afresh. A code point's bytes never take more than two.
class CodePointCodes {
 public:
  void AppendBytes(QStringView codePoint, AnsiString& bytes) {
    const char32_t key = codePoint.size() == 2 ? QChar::surrogateToUcs4(codePoint[0], codePoint[1])
                                               : char32_t{codePoint[0].unicode()};
    auto [entry, isNew] = codes_.try_emplace(key);
    if (isNew) {
      const QByteArray code = CodePointBytes(codePoint);
      entry->second.assign(code.constData(), static_cast<std::size_t>(code.size()));
    }
    bytes += entry->second;
  }

 private:
  std::unordered_map<char32_t, std::string> codes_;
};

AnsiString EncodeByCodePoint(QStringView text) {
  AnsiString bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
  CodePointCodes codes;
  for (qsizetype at = 0; at < text.size();) {
    const qsizetype length = CodePointLength(text, at);
    codes.AppendBytes(text.mid(at, length), bytes);
    at += length;
  }
  return bytes;
}

// Printable ASCII and half-width katakana, of which the index's codes and readings are made, map
// to code points by rule, a byte each.
constexpr bool ReadByRule(unsigned char b) {
  return (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF);
}

constexpr char16_t RuleCharacter(unsigned char b) {
  return b < 0x80 ? char16_t{b} : static_cast<char16_t>(u'\uFF61' + (b - 0xA1));
}

// The double-byte characters as the converter has read them so far, by code. The converter costs
// more than the text it reads, and a result list reads the same headings and index lines again on
// every keystroke; once each of a text's characters has been read, the text is read from here.
class PairTable {
 public:
  // The code point of the character, or 0 while the converter has not read it.
  char16_t Find(unsigned char lead, unsigned char trail) const { return units_[Slot(lead, trail)]; }
  void Note(unsigned char lead, unsigned char trail, char16_t unit) {
    units_[Slot(lead, trail)] = unit;
  }

 private:
  // The lead bytes 0x81 to 0x9F take rows 0 to 30, 0xE0 to 0xFC rows 31 to 59.
  static std::size_t Slot(unsigned char lead, unsigned char trail) {
    const std::size_t row = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31;
    return row * 256 + trail;
  }

  std::array<char16_t, 60 * 256> units_{};
};

thread_local PairTable Pairs;

// The text, if each of its characters reads by rule or has been read by the converter before.
// A line of a result list fits the buffer on the stack; a longer text is read twice, the second
// time into its string.
std::optional<QString> DecodeByTable(std::string_view bytes) {
  const auto read = [bytes](auto&& put) {
    for (std::size_t at = 0; at < bytes.size();) {
      const auto b = static_cast<unsigned char>(bytes[at]);
      char16_t unit = 0;
      if (ReadByRule(b)) {
        unit = RuleCharacter(b);
        ++at;
      } else if (CharacterLength(bytes, at) == 2) {
        unit = Pairs.Find(b, static_cast<unsigned char>(bytes[at + 1]));
        at += 2;
      }
      if (unit == 0) return false;
      put(unit);
    }
    return true;
  };
  std::array<char16_t, 256> buffer;
  if (bytes.size() <= buffer.size()) {
    qsizetype length = 0;
    if (!read([&](char16_t unit) { buffer[length++] = unit; })) return std::nullopt;
    return QString(reinterpret_cast<const QChar*>(buffer.data()), length);
  }
  qsizetype length = 0;
  if (!read([&](char16_t) { ++length; })) return std::nullopt;
  QString text(length, Qt::Uninitialized);
  QChar* out = text.data();
  read([&](char16_t unit) { *out++ = QChar(unit); });
  return text;
}

// Notes the double-byte characters of a text that the converter read without an error. Each
// character gave at least one UTF-16 unit; when the units are as many as the characters, each
// gave exactly one, in order.
void NotePairs(std::string_view bytes, QStringView text) {
  qsizetype characters = 0;
  for (std::size_t at = 0; at < bytes.size(); ++characters) at += CharacterLength(bytes, at);
  if (characters != text.size()) return;
  const QChar* unit = text.data();
  for (std::size_t at = 0; at < bytes.size(); ++unit) {
    const std::size_t length = CharacterLength(bytes, at);
    if (length == 2) {
      Pairs.Note(static_cast<unsigned char>(bytes[at]), static_cast<unsigned char>(bytes[at + 1]),
                 unit->unicode());
    }
    at += length;
  }
}

}  // namespace

QString ToUnicode(std::string_view bytes) {
  if (std::optional<QString> text = DecodeByTable(bytes)) return *std::move(text);
  QStringDecoder& decoder = ReadyDecoder();
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return DecodeByCharacter(bytes);
  NotePairs(bytes, text);
  return text;
}

AnsiString ToCodePage(const QString& text) {
  QStringEncoder& encoder = ReadyEncoder();
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return EncodeByCodePoint(text);
  return AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace sys
