#include "ExplanationTexts.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>

#include "OccupationNames.h"
#include "Vocabulary.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int LongestTextEntry = 316;
constexpr int LongestText = 1205;
constexpr int UsageTextLength = 1168;
const QString LineEnd = QStringLiteral("\r\n");
const QString Blank = QStringLiteral("　");  // ideographic space

// Sentences about one entry, from its own words and the common vocabulary.
class Writer {
 public:
  Writer(Random& random, const std::vector<Entry>& entries, const OccupationIndexContent& index)
      : random_(random), index_(index) {
    for (const Entry& e : entries) {
      if (e.kind == Entry::Kind::MediumGroup) mediums_.push_back(&e);
    }
  }

  void About(const Entry& entry) {
    entry_ = &entry;
    words_ = GroupWords(entry);
  }

  QString Definition() {
    switch (random_.Between(0, 4)) {
      case 0:
        return u'◇' + W() + u'の' + T() + u"に従事するものをいう｡"_s;
      case 1:
        return u'◇' + M() + u"を用いて、"_s + W() + u'の' + T() + u'、' + T() + u"などの"_s + T() +
               u"に従事するものをいう｡"_s;
      case 2:
        return u'◇' + W() + u"に関する"_s + T() + u"および"_s + T() + u'の' + T() +
               u"に従事するものをいう｡"_s;
      case 3:
        return u"◇主として"_s + M() + u'・' + M() + u"などの"_s + W() + u'の' + T() +
               u"に従事するものをいう｡"_s;
      default:
        return u'◇' + W() + u'の' + T() + u'・' + T() + u'の' + T() + u"、ならびに"_s + M() +
               u'の' + T() + u"に従事するものをいう｡"_s;
    }
  }

  QString Paragraph() {
    switch (random_.Between(0, 2)) {
      case 0:
        return Blank + u"ただし、"_s + M() + u'の' + T() +
               u"に従事するものは、それぞれの職業に分類される｡"_s;
      case 1:
        return Blank + W() + u'の' + T() + u"を行うもの、"_s + M() + u'の' + T() +
               u"を行うものもここに含まれる｡"_s;
      default:
        return Blank + u"この分類には、"_s + M() + u'・' + M() + u'の' + T() +
               u"に従事するものを含む｡"_s;
    }
  }

  // "(n)", a sentence and a reference to a medium group by its code and name.
  QString Note(int n) {
    const Entry& medium = *random_.Pick(std::span<const Entry* const>(mediums_));
    return u'(' + QString::number(n) + u')' + M() + u'の' + T() +
           u"に従事するものは、ここに含まれる｡〔"_s + medium.code + medium.name + u'〕';
  }

  // A kind of work that belongs to another group; `lead` is an ideographic space or "(n)".
  QString ExclusionSentence(const QString& lead) {
    return u'×' + lead + u"主として"_s + M() + u'の' + T() + u"に従事するものを除く"_s +
           (random_.Chance(0.5) ? u'｡' : u'。') + u'[' + Reference() + u']';
  }

  // Single occupations of other groups, each with its code.
  QString ExclusionList(int items) {
    QString line = u'×' + Blank;
    for (int i = 0; i < items; ++i) {
      const MinorGroupIndex& g = OtherGroup();
      const ListedCode& c = random_.Pick(std::span<const ListedCode>(g.codes));
      if (i > 0) line += u'、';
      line += c.name + u'[' + g.entry->code + u'-' + c.number + u']';
    }
    return line;
  }

 private:
  QString W() { return words_.empty() ? M() : random_.Pick(std::span<const QString>(words_)); }
  QString M() { return Word(random_.Pick(std::span<const std::u16string_view>(Materials))); }
  QString T() { return Word(random_.Pick(std::span<const std::u16string_view>(Tasks))); }
  static QString Word(std::u16string_view w) {
    return QString::fromUtf16(w.data(), static_cast<qsizetype>(w.size()));
  }

  const MinorGroupIndex& OtherGroup() {
    for (;;) {
      const MinorGroupIndex& g = index_.groups[random_.Next() % index_.groups.size()];
      if (g.entry != entry_) return g;
    }
  }

  // The forms a reference takes: an occupation code, a group's unnumbered occupations, a
  // group, a list, a range, or the words for "each in its own group".
  QString Reference() {
    const double draw = random_.Unit();
    if (draw < 0.40) {
      const MinorGroupIndex& g = OtherGroup();
      return g.entry->code + u'-' + random_.Pick(std::span<const ListedCode>(g.codes)).number;
    }
    if (draw < 0.50) {
      for (;;) {
        const MinorGroupIndex& g = OtherGroup();
        if (g.hasUnnumbered) return g.entry->code + u"-XX"_s;
      }
    }
    if (draw < 0.75) return OtherGroup().entry->code;
    QString a = OtherGroup().entry->code;
    QString b = OtherGroup().entry->code;
    if (b < a) std::swap(a, b);
    if (draw < 0.85) return a + u',' + b;
    if (draw < 0.95) return a + u'～' + b + u',' + OtherGroup().entry->code;
    return QStringLiteral("それぞれに対応する分類項目");
  }

  Random& random_;
  const OccupationIndexContent& index_;
  std::vector<const Entry*> mediums_;
  const Entry* entry_ = nullptr;
  std::vector<QString> words_;
};

// The occupation list: the first code on a line of its own, then full codes (those ending in 0
// or in 97 to 99) and sub codes, whose three blanks stand under the group code.
QStringList OccupationList(const MinorGroupIndex& group) {
  QStringList lines;
  for (const ListedCode& c : group.codes) {
    const QString code = group.entry->code + u'-' + c.number;
    if (lines.isEmpty()) {
      lines << u'○' + code + u' ' + c.name;
    } else if (c.number.endsWith(u'0') || c.number >= u"97"_s) {
      lines << Blank + code + u' ' + c.name;
    } else {
      lines << Blank + u"   -"_s + c.number + u' ' + c.name;
    }
  }
  return lines;
}

QStringList MajorGroupText(Writer& w, const Entry& e, Random& random) {
  QStringList lines{u'●' + e.heading, QString()};
  if (e.code != u"A"_s) lines << Blank;
  lines << w.Definition();
  const int remarks = random.Between(2, 5);
  for (int i = 0, note = 0; i < remarks; ++i) {
    lines << (random.Chance(0.5) ? w.Note(++note) : w.Paragraph());
  }
  return lines;
}

QStringList MediumGroupText(Writer& w, const Entry& e, Random& random) {
  QStringList lines{u'●' + e.heading, QString(), w.Definition()};
  if (random.Chance(29.0 / 80)) {
    const int remarks = random.Between(1, 3);
    for (int i = 0, note = 0; i < remarks; ++i) {
      lines << (random.Chance(0.4) ? w.Note(++note) : w.Paragraph());
    }
  }
  return lines;
}

QStringList PartText(const Entry& e) {
  QStringList lines{u'●' + e.heading, QString(), Blank};
  if (e.code != u"I-3"_s) lines << Blank;
  return lines;
}

QStringList MinorGroupText(Writer& w, const Entry& e, const MinorGroupIndex& group,
                           Random& random) {
  QStringList lines{u'●' + e.heading, QString(), w.Definition()};
  if (random.Chance(0.35)) lines << (random.Chance(0.5) ? w.Note(1) : w.Paragraph());
  const double draw = random.Unit();
  const int exclusions = draw < 0.6 ? 0 : draw < 0.9 ? 1 : draw < 0.98 ? 2 : 3;
  for (int i = 1; i <= exclusions; ++i) {
    lines << QString()
          << w.ExclusionSentence(exclusions > 1 ? u'(' + QString::number(i) + u')' : Blank);
  }
  lines << QString() << OccupationList(group);
  const bool longest = e.number == LongestTextEntry;
  if (longest || random.Chance(299.0 / 379)) {
    lines << QString() << w.ExclusionList(longest ? 12 : random.Between(1, 8));
  }
  return lines;
}

int Length(const QStringList& lines) {
  return CodePageLength(lines.join(LineEnd));
}

// Shortens a text from its end: the last item of a list of exclusions, or the last line.
void Shorten(QStringList& lines) {
  QString& last = lines.back();
  if (last.startsWith(u'×') && last.contains(u'、')) {
    last.truncate(last.lastIndexOf(u'、'));
    return;
  }
  lines.removeLast();
  if (lines.back().isEmpty()) lines.removeLast();
}

// Brings the text to exactly `length` bytes: shortened from its end, then its definition (line
// 3) lengthened by a phrase, one character at a time.
void FitTo(QStringList& lines, int length) {
  while (Length(lines) > length) Shorten(lines);
  const QString phrase = u"、およびこれに関連する作業"_s;
  QString& definition = lines[2];
  const qsizetype at = definition.lastIndexOf(u"に従事する"_s);
  for (int i = 0; length - Length(lines) >= 2; ++i) {
    definition.insert(at + i, phrase[i % phrase.size()]);
  }
  if (Length(lines) < length) definition.back() = u'。';
}

// The four revision lines, newest first, that go between the usage text's closing empty lines.
QStringList RevisionLines() {
  const QString indent = Blank.repeated(7);
  return {indent + u"２００２年１２月　２日（索引検索を追加）"_s,
          indent + u"２００１年１１月２０日（職業解説検索を追加）"_s,
          indent + u"２０００年１０月　５日（文字の大きさの選択を追加）"_s,
          indent + u"１９９９年１２月２４日"_s + Blank};
}

QString UsageText(const QString& given) {
  QStringList lines = given.split(LineEnd);
  // Lines 1 to 12, an empty line, (the revision lines), an empty line, the signature line.
  const qsizetype firstEmpty = lines.indexOf(QString(), 12);
  if (firstEmpty < 0 || lines.size() < firstEmpty + 3)
    throw std::runtime_error("the usage text given has not the usage text's lines");
  for (const QString& line : RevisionLines() | std::views::reverse) {
    lines.insert(firstEmpty + 1, line);
  }
  const QString text = lines.join(LineEnd);
  if (CodePageLength(text) != UsageTextLength)
    throw std::runtime_error("the usage text does not come to 1,168 bytes");
  return text;
}

}  // namespace

std::vector<QString> MakeExplanationTexts(Random& random, const std::vector<Entry>& entries,
                                          const OccupationIndexContent& index,
                                          const QString& usageText) {
  Writer writer(random, entries, index);
  std::map<QString, const MinorGroupIndex*> groups;
  for (const MinorGroupIndex& g : index.groups) groups[g.entry->code] = &g;

  std::vector<QString> texts{UsageText(usageText)};
  for (std::size_t n = 1; n < entries.size(); ++n) {
    const Entry& e = entries[n];
    writer.About(e);
    QStringList lines;
    switch (e.kind) {
      case Entry::Kind::MajorGroup:
        lines = MajorGroupText(writer, e, random);
        break;
      case Entry::Kind::MediumGroup:
        lines = MediumGroupText(writer, e, random);
        break;
      case Entry::Kind::Part:
        lines = PartText(e);
        break;
      default:
        lines = MinorGroupText(writer, e, *groups.at(e.code), random);
        break;
    }
    if (static_cast<int>(n) == LongestTextEntry) {
      FitTo(lines, LongestText);
    } else {
      while (Length(lines) >= LongestText) Shorten(lines);
    }
    // Only the last text ends with a line end.
    texts.push_back(lines.join(LineEnd) + (n + 1 == entries.size() ? LineEnd : QString()));
  }
  return texts;
}
