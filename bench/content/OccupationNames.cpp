/*
 * Makes made-up occupation names and their readings from a minor group's own name and the shared
 * vocabulary, and measures text in code page 932 bytes. GroupWords turns the group's name into the
 * word pieces that MakeOccupation then joins with vocabulary words, an ending and an occasional
 * qualifier.
 */
#include "OccupationNames.h"

#include <QRegularExpression>
#include <algorithm>
#include <span>

#include "Readings.h"
#include "Vocabulary.h"

namespace {

QString Word(std::u16string_view w) {
  return QString::fromUtf16(w.data(), static_cast<qsizetype>(w.size()));
}

template <std::size_t N>
QString PickWord(Random& random, const std::u16string_view (&words)[N]) {
  return Word(random.Pick(std::span<const std::u16string_view>(words)));
}

QString PickEnding(Random& random) {
  // Built once, in the order of Endings, so the index that Weighted returns is also an index into
  // Endings.
  static const std::vector<double> weights = [] {
    std::vector<double> w;
    for (const Ending& e : Endings) w.push_back(e.weight);
    return w;
  }();
  return Word(Endings[random.Weighted(weights)].text);
}

}  // namespace

std::vector<QString> GroupWords(const Entry& group) {
  QString name = group.name;
  // Each prefix is checked once and in this order, so a name with "その他の" followed by "他に分類されない"
  // loses both.
  for (const QString& prefix : {QStringLiteral("その他の"), QStringLiteral("他に分類されない")}) {
    if (name.startsWith(prefix)) name = name.mid(prefix.size());
  }
  static const QRegularExpression separators(QStringLiteral("[･､・()（）]|の"));
  static const QString personEndings = QStringLiteral("工員者師士家人係手官");
  std::vector<QString> words;
  for (QString piece : name.split(separators, Qt::SkipEmptyParts)) {
    if (piece.endsWith(QStringLiteral("職業"))) piece.chop(2);
    const bool endsInWork =
        std::any_of(std::begin(Operations), std::end(Operations),
                    [&](std::u16string_view o) { return piece.endsWith(Word(o)); });
    // Only pieces longer than two characters lose a person ending: "組立工" becomes "組立".
    if (piece.size() > 2 && !endsInWork && personEndings.contains(piece.back())) piece.chop(1);
    // Pieces left with fewer than two characters are dropped, so `words` can be empty.
    if (piece.size() >= 2) words.push_back(piece);
  }
  return words;
}

Occupation MakeOccupation(Random& random, const std::vector<QString>& groupWords) {
  QString name;
  if (random.Chance(0.005)) name += PickWord(random, LatinPrefixes);
  if (random.Chance(0.35)) name += PickWord(random, Materials);
  if (!groupWords.empty() && random.Chance(0.8)) {
    name += random.Pick(std::span<const QString>(groupWords));
  } else {
    name += PickWord(random, Materials);
  }
  if (random.Chance(0.05)) name += u'・' + PickWord(random, Materials);
  if (random.Chance(0.3)) {
    const QString operation = PickWord(random, Operations);
    // An operation already in the name is not added a second time.
    if (!name.contains(operation)) name += operation;
  }
  name += PickEnding(random);
  if (random.Chance(0.06)) name += u'（' + PickWord(random, Qualifiers) + u'）';
  return {name, ReadingOf(name)};
}

int CodePageLength(QStringView text) {
  int bytes = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    bytes += (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
  }
  return bytes;
}
