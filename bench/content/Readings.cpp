#include "Readings.h"

#include <QHash>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

// Syllables of the usual readings of kanji in occupation names.
constexpr std::array<std::u16string_view, 48> KanjiSyllables = {
    u"ｺｳ",  u"ｼｮｳ", u"ｾｲ",   u"ｿﾞｳ", u"ｷ",   u"ｶ",  u"ｼﾞｭﾂ", u"ｼｬ",  u"ｲﾝ",  u"ﾃﾞﾝ", u"ｷﾝ", u"ｹﾝ",
    u"ｷｭｳ", u"ﾁｮｳ", u"ｷﾞｮｳ", u"ﾄﾞｳ", u"ﾘｮｳ", u"ｼﾝ", u"ｶﾝ",   u"ﾊﾝ",  u"ﾊﾞｲ", u"ｾﾝ",  u"ﾕ",  u"ﾖｳ",
    u"ﾃﾂ",  u"ｾﾂ",  u"ﾌﾞ",   u"ﾎｳ",  u"ｼ",   u"ｼﾞ", u"ｼﾞｮｳ", u"ｷｮｳ", u"ｹｲ",  u"ｴｲ",  u"ｺﾞ", u"ｻﾝ",
    u"ﾀﾞｲ", u"ﾆﾝ",  u"ﾒｲ",   u"ﾋﾝ",  u"ｲ",   u"ﾔｸ", u"ｻﾞｲ",  u"ﾓｸ",  u"ﾘ",   u"ｿｸ",  u"ｶｸ", u"ﾂｳ",
};

// Full-width kana and marks to their half-width forms, taken from Unicode's compatibility
// mappings of the half-width forms (U+FF61 to U+FF9F), so no table is written out here.
const QHash<char16_t, char16_t>& HalfWidthForms() {
  static const QHash<char16_t, char16_t> forms = [] {
    QHash<char16_t, char16_t> map;
    for (char16_t half = 0xFF61; half <= 0xFF9F; ++half) {
      const QString full = QString(QChar(half)).normalized(QString::NormalizationForm_KC);
      if (full.size() == 1) map.insert(full[0].unicode(), half);
    }
    return map;
  }();
  return forms;
}

bool IsKanji(char16_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c == u'々';
}

void AppendKanjiReading(QString& reading, char16_t kanji) {
  std::uint32_t h = kanji * 2654435761u;
  reading += KanjiSyllables[(h >> 8) % KanjiSyllables.size()];
  if ((h >> 20) % 4 == 0) reading += KanjiSyllables[(h >> 24) % KanjiSyllables.size()];
}

}  // namespace

QString ReadingOf(QStringView name) {
  QString reading;
  for (const QChar qc : name) {
    char16_t c = qc.unicode();
    if (c < 0x80 || c == u'（' || c == u'）' || c == u'：' || (c >= 0xFF61 && c <= 0xFF9F)) {
      reading += qc;
      continue;
    }
    if (IsKanji(c)) {
      AppendKanjiReading(reading, c);
      continue;
    }
    if (c >= 0x3041 && c <= 0x3096) c += 0x60;  // hiragana to katakana
    // A voiced kana is its base kana and a voicing mark.
    for (const QChar part : QString(QChar(c)).normalized(QString::NormalizationForm_D)) {
      const auto half = HalfWidthForms().find(part.unicode());
      if (half != HalfWidthForms().end()) reading += QChar(*half);
    }
  }
  return reading;
}
