/*
 * Reads the headings file, decoding each non-empty line from code page 932 and numbering the
 * entries in file order. Entry 0 is the edition and keeps its whole heading as its name; every
 * other heading is split at its first blank into code and name. Its indentation gives its kind.
 * Throws unless there are exactly 472 entries.
 */
#include "Classification.h"

#include <QFile>
#include <stdexcept>

#include "FromCodePage.h"

std::vector<Entry> ReadHeadings(const std::filesystem::path& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + file.string());
  std::vector<Entry> entries;
  for (const QByteArray& line : in.readAll().split('\n')) {
    if (line.isEmpty()) continue;
    const QString text = FromCodePage(line);
    const QString heading = text.trimmed();
    Entry entry{static_cast<int>(entries.size()), Entry::Kind::Edition, {}, heading, heading};
    if (entry.number > 0) {
      const qsizetype blank = heading.indexOf(u' ');
      entry.code = heading.left(blank);
      entry.name = heading.mid(blank + 1);
      // The heading's position in the untrimmed line is its indentation: four leading blanks give
      // 4, a minor group. With no indentation, a one-character code is a major group and any
      // longer code is a part.
      const qsizetype indent = text.indexOf(heading);
      if (indent == 4) {
        entry.kind = Entry::Kind::MinorGroup;
      } else if (indent == 2) {
        entry.kind = Entry::Kind::MediumGroup;
      } else {
        entry.kind = entry.code.size() == 1 ? Entry::Kind::MajorGroup : Entry::Kind::Part;
      }
    }
    entries.push_back(entry);
  }
  if (entries.size() != 472) throw std::runtime_error("the headings file holds no 472 entries");
  return entries;
}
