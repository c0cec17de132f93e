// Writes full-size synthetic classification content: the real headings' texts and occupation
// index made up in the forms, sizes and orders of the classification's own, from a fixed seed,
// so every build makes the same bytes.
//
//   make_content --headings FILE --usage FILE --given-index FILE --output DIR [--small]
//
// --usage is the usage text to complete (entry 0), --given-index real index lines to keep
// among the made ones. --small writes content of the same shape but a small size: texts of one
// heading line, one index line per minor group.
#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Classification.h"
#include "CodePage.h"
#include "ExplanationTexts.h"
#include "FromCodePage.h"
#include "OccupationIndex.h"
#include "Random.h"

using namespace Qt::StringLiterals;

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t Seed = 19991201;

QByteArray ReadFile(const fs::path& path) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.string());
  return in.readAll();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  QFile out(path);
  const auto size = static_cast<qint64>(bytes.size());
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), size) != size)
    throw std::runtime_error("cannot write " + path.string());
}

std::vector<QString> Lines(const QByteArray& file) {
  std::vector<QString> lines;
  for (const QByteArray& line : file.split('\n')) {
    if (!line.isEmpty()) lines.push_back(FromCodePage(line));
  }
  return lines;
}

void Write(const fs::path& output, const std::vector<QString>& texts,
           const std::vector<QString>& index) {
  fs::create_directories(output / "texts");
  for (std::size_t n = 0; n < texts.size(); ++n) {
    const QString name = QString::number(n).rightJustified(3, u'0') + u".txt"_s;
    WriteFile(output / "texts" / name.toStdString(), Cp(texts[n].toStdString()));
  }
  std::string lines;
  for (const QString& line : index) lines += Cp(line.toStdString()) + '\n';
  WriteFile(output / "index.txt", lines);
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, fs::path> options;
  bool small = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--small") {
      small = true;
    } else if (i + 1 < argc) {
      options[option] = argv[++i];
    }
  }
  for (const char* required : {"--headings", "--usage", "--given-index", "--output"}) {
    if (!options.contains(required)) {
      std::fprintf(stderr,
                   "usage: make_content --headings FILE --usage FILE --given-index FILE "
                   "--output DIR [--small]\n");
      return 2;
    }
  }
  try {
    Random random(Seed);
    const std::vector<Entry> entries = ReadHeadings(options["--headings"]);
    const OccupationIndexContent index =
        MakeOccupationIndex(random, entries, Lines(ReadFile(options["--given-index"])));
    std::vector<QString> texts =
        MakeExplanationTexts(random, entries, index, FromCodePage(ReadFile(options["--usage"])));
    std::vector<QString> lines = index.lines;
    if (small) {
      for (std::size_t n = 1; n < texts.size(); ++n) {
        texts[n] = u'●' + entries[n].heading + (n + 1 == texts.size() ? u"\r\n"_s : u""_s);
      }
      lines.clear();
      for (const QString& line : index.lines) {
        if (lines.empty() || !line.startsWith(lines.back().left(3))) lines.push_back(line);
      }
    }
    Write(options["--output"], texts, lines);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_content: %s\n", e.what());
    return 1;
  }
  return 0;
}
