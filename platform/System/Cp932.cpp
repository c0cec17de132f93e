#include "System/Cp932.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <utility>

namespace vcl {

namespace {

constexpr const char* kCodePageName = "CP932";
constexpr auto kConverterFlags = QStringConverter::Flag::Stateless;
constexpr char16_t kReplacementCharacter = u'\uFFFD';

// Characters that input methods outside Windows give under their JIS X 0208 code points, where
// code page 932 holds the same character under another one: typed as the first, each is
// written as the code page's own character.
constexpr std::pair<char16_t, char16_t> kJisVariants[] = {
    {u'\u301C', u'\uFF5E'},  // wave dash: 0x81 0x60
    {u'\u2016', u'\u2225'},  // double vertical line: 0x81 0x61
    {u'\u2212', u'\uFF0D'},  // minus sign: 0x81 0x7C
    {u'\u2014', u'\u2015'},  // dash: 0x81 0x5C
    {u'\u00A2', u'\uFFE0'},  // cent sign: 0x81 0x91
    {u'\u00A3', u'\uFFE1'},  // pound sign: 0x81 0x92
    {u'\u00AC', u'\uFFE2'},  // not sign: 0x81 0xCA
};

// `text` with its JIS variants replaced, or nothing when it holds none.
std::optional<QString> WithCodePageForms(const QString& text) {
  std::optional<QString> replaced;
  for (qsizetype at = 0; at < text.size(); ++at) {
    for (const auto& [jis, codePage] : kJisVariants) {
      if (text[at] != QChar(jis)) continue;
      if (!replaced) replaced = text;
      (*replaced)[at] = QChar(codePage);
    }
  }
  return replaced;
}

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
  if (!decoder || decoder->hasError()) decoder.emplace(kCodePageName, kConverterFlags);
  return *decoder;
}

QStringEncoder& ReadyEncoder() {
  thread_local std::optional<QStringEncoder> encoder;
  if (!encoder || encoder->hasError()) encoder.emplace(kCodePageName, kConverterFlags);
  return *encoder;
}

// The slow paths convert one character at a time, so that a failed character gives exactly one
// substitute.

QString DecodeByCharacter(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = CharacterLength(bytes, at);
    QStringDecoder& decoder = ReadyDecoder();
    const QString character =
        decoder.decode(QByteArrayView(bytes.data() + at, static_cast<qsizetype>(length)));
    if (decoder.hasError() || character.isEmpty()) {
      text.append(QChar(kReplacementCharacter));
    } else {
      text.append(character);
    }
    at += length;
  }
  return text;
}

AnsiString EncodeByCodePoint(QStringView text) {
  AnsiString bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
  for (qsizetype at = 0; at < text.size();) {
    const qsizetype length = CodePointLength(text, at);
    QStringEncoder& encoder = ReadyEncoder();
    const QByteArray character = encoder.encode(text.mid(at, length));
    if (encoder.hasError() || character.isEmpty()) {
      bytes.push_back(UnmappableByte);
    } else {
      bytes.append(character.constData(), static_cast<std::size_t>(character.size()));
    }
    at += length;
  }
  return bytes;
}

}  // namespace

QString ToUnicode(std::string_view bytes) {
  QStringDecoder& decoder = ReadyDecoder();
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return DecodeByCharacter(bytes);
  return text;
}

AnsiString ToCodePage(const QString& typed) {
  const std::optional<QString> replaced = WithCodePageForms(typed);
  const QString& text = replaced ? *replaced : typed;
  QStringEncoder& encoder = ReadyEncoder();
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return EncodeByCodePoint(text);
  return AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace vcl
