// Writes the richer content of the second exerciser run: explanation texts of several lines and
// an occupation index of a few thousand lines, over the real headings. The texts and lines are
// put together from a small vocabulary by a fixed rule, so that common words hit more than 200
// texts and lines (the count note and the 199-row limit), texts run longer than the pane, hold
// their minor group's occupation codes (marked by the index hit display), half-width katakana,
// ASCII letters and repeated digits.
//
// Usage: make_rich_content <content folder with headings.txt and texts/000.txt> <folder to write>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CodePage.h"
#include "FixtureFiles.h"

namespace {

namespace fs = std::filesystem;

const std::string LineEnd = "\r\n";

// A fixed sequence of numbers for each seed.
class Sequence {
 public:
  explicit Sequence(unsigned seed) : state_(seed * 2654435761u + 1) {}
  unsigned Next(unsigned n) {
    state_ = state_ * 1103515245u + 12345u;
    return (state_ >> 16) % n;
  }

 private:
  unsigned state_;
};

const std::array<const char*, 16> Phrases = {
    "研究を行う", "技術者として",  "機械の操作",       "ＮＣ工作機械",
    "OA機器",     "CADによる設計", "（主として）",     "製品の検査",
    "666番",      "･･･",           "管理的職業",       "の仕事に従事する",
    "ﾊﾝﾊﾞｲ",      "販売員",        "自然科学系研究者", "ｼｽﾃﾑ"};

const std::array<const char*, 12> Names = {"技術者", "研究員", "工",     "員",     "作業員", "係",
                                           "販売員", "操作員", "検査工", "設計者", "職",     "士"};
const std::array<const char*, 12> Readings = {"ｷﾞｼﾞｭﾂｼｬ", "ｹﾝｷｭｳｲﾝ", "ｺｳ",      "ｲﾝ",
                                              "ｻｷﾞｮｳｲﾝ",  "ｶｶﾘ",     "ﾊﾝﾊﾞｲｲﾝ", "ｿｳｻｲﾝ",
                                              "ｹﾝｻｺｳ",    "ｾｯｹｲｼｬ",  "ｼｮｸ",     "ｼ"};
const std::array<const char*, 8> Kinds = {"機械", "電気", "化学", "金属",
                                          "木材", "食品", "繊維", "印刷"};
const std::array<const char*, 8> KindReadings = {"ｷｶｲ",   "ﾃﾞﾝｷ",  "ｶｶﾞｸ", "ｷﾝｿﾞｸ",
                                                 "ﾓｸｻﾞｲ", "ｼｮｸﾋﾝ", "ｾﾝｲ",  "ｲﾝｻﾂ"};

std::string Code(const std::string& heading) {
  const std::string unindented = heading.substr(heading.find_first_not_of(' '));
  return unindented.substr(0, unindented.find(' '));
}

std::string Text(int entry, const std::string& heading) {
  const std::string unindented = heading.substr(heading.find_first_not_of(' '));
  std::string text = Cp("●") + unindented;
  Sequence sequence(entry);
  const bool minorGroup = heading.starts_with("    ");
  for (unsigned line = 0, lines = 1 + sequence.Next(12); line < lines; ++line) {
    text += LineEnd;
    if (minorGroup && sequence.Next(3) == 0) {
      char number[8];
      std::snprintf(number, sizeof number, "-%02u ", 10 + sequence.Next(5));
      text += Cp("○") + Code(heading) + number + Cp(Kinds[sequence.Next(Kinds.size())]) +
              Cp(Names[sequence.Next(Names.size())]);
      continue;
    }
    for (unsigned phrase = 0, phrases = 1 + sequence.Next(14); phrase < phrases; ++phrase)
      text += Cp(Phrases[sequence.Next(Phrases.size())]);
    text += Cp("。");
  }
  if (entry == EntryCount - 1) text += LineEnd;
  return text;
}

// Lines of each minor group in code order: numbered codes from 10 up, then "XX" for some.
std::string Index(const std::vector<std::string>& headings) {
  std::string index;
  for (int entry = 0; entry < EntryCount; ++entry) {
    if (!headings[entry].starts_with("    ")) continue;
    const std::string code = Code(headings[entry]);
    Sequence sequence(entry + 1000);
    const unsigned lines = 2 + sequence.Next(14);
    for (unsigned line = 0; line < lines; ++line) {
      char number[8];
      if (line + 1 == lines && sequence.Next(4) == 0) {
        std::snprintf(number, sizeof number, "XX");
      } else {
        std::snprintf(number, sizeof number, "%02u", 10 + line * 6);
      }
      const unsigned kind = sequence.Next(Kinds.size());
      const unsigned name = sequence.Next(Names.size());
      index += code + '-' + number + ' ' + Cp(Kinds[kind]) + Cp(Names[name]) + '/' +
               Cp(KindReadings[kind]) + Cp(Readings[name]) + '\n';
    }
  }
  return index;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_rich_content <content folder> <folder to write>\n";
    return 2;
  }
  try {
    const fs::path content = argv[1];
    const fs::path out = argv[2];
    const std::vector<std::string> headings = fixture::ReadHeadings(content / "headings.txt");
    fs::create_directories(out / "texts");
    for (int entry = 0; entry < EntryCount; ++entry) {
      const std::string name = fixture::TextFileName(entry);
      fixture::WriteFile(out / "texts" / name, entry == 0
                                                   ? fixture::ReadFile(content / "texts" / name)
                                                   : Text(entry, headings[entry]));
    }
    fixture::WriteFile(out / "index.txt", Index(headings));
  } catch (const std::exception& error) {
    std::cerr << "make_rich_content: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
