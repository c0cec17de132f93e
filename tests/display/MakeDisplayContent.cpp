// Writes the explanation texts and the occupation index that the display tests run on, in code
// page 932, beside the real headings. Usage: make_display_content <headings file> <folder>
// It writes <folder>/texts/000.txt to 471.txt and <folder>/index.txt.
//
// Every text is its heading line ("●" and the heading without indentation), and the texts of
// entries 0 and 471 end with a line end, as the supplied texts do. A few entries, found by their
// code, get lines made for the marking:
// - 666: "666" in the heading line and in four occupation codes on later lines.
// - 011: "研究" eleven times on six lines, beside half-width katakana.
// - 551: one "nc", next to "NC", "ＮＣ", "Nc" and "nC".
// - 034: no "A", but "、" and "ア", whose second byte is "A"; the code "034-20" on line 4.
// - B: the word "管理", and "㈱" under its IBM code 0xFA58, which encoding gives as 0x878A.
// - 012: a line too long for the pane, and the word "最下行" alone on the last of 70 lines.
// No made text holds two blanks in a row.
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CodePage.h"
#include "FixtureFiles.h"

namespace {

std::string FilledPane() {
  std::string lines = Cp("人文科学、社会科学に関する研究の仕事に従事するものをいう。");
  for (int i = 0; i < 20; ++i) lines += Cp("経済学、法学、心理学、社会学、言語学、");
  for (int k = 3; k < 70; ++k) lines += "\r\n" + Cp("第" + std::to_string(k) + "行");
  return lines + "\r\n" + Cp("最下行");
}

// The lines after the heading line, by the code of the entry.
std::map<std::string, std::string> MadeBodies() {
  std::map<std::string, std::string> bodies;
  bodies[Cp("666")] =
      Cp("竹を材料として、かご、ざる、すだれなどを作る仕事に従事するものをいう。\r\n"
         "666-10 竹細工工\r\n"
         "666-20 竹かご製造工\r\n"
         "666-30 竹ざる製造工\r\n"
         "666-99 その他の竹細工工");
  bodies[Cp("011")] =
      Cp("自然科学に関する研究の仕事に従事するものをいう。\r\n"
         "研究所、研究室などで研究を行う。ｹﾝｷｭｳｼｮ（研究所）\r\n"
         "011-10 理学研究者\r\n"
         "物理学研究者、生理学研究者、病理学研究者\r\n"
         "011-20 工学研究者");
  bodies[Cp("551")] =
      Cp("NC旋盤、ＮＣフライス盤などの金属工作機械を操作する仕事に従事するものをいう。\r\n"
         "数値制御（nc）の機械、Nc機、nC機を含む。");
  bodies[Cp("034")] =
      Cp("電気機械器具、アンテナ、照明設備などの設計、開発の仕事に従事するものをいう。\r\n"
         "034-10 電気設計技術者\r\n"
         "034-20 オーディオビジュアル設備設計員");
  bodies["B"] = Cp("会社、官公庁などの組織の経営、管理の仕事に従事するものをいう。\r\n") +
                "\xFA\x58" + Cp("（株式会社）の取締役など、管理職を含む。");
  bodies[Cp("012")] = FilledPane();
  return bodies;
}

const std::vector<std::string> IndexLines = {
    "011-10 理学研究者/ﾘｶﾞｸｹﾝｷｭｳｼｬ",
    "034-20 AV（オーディオビジュアル）設備設計員/AV（ｵｰﾃﾞｨｵﾋﾞｼﾞｭｱﾙ）ｾﾂﾋﾞｾｯｹｲｲﾝ",
    "666-10 竹細工工/ﾀｹｻﾞｲｸｺｳ",
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_display_content <headings file> <folder>\n");
    return 2;
  }
  try {
    const std::vector<std::string> headings = fixture::ReadHeadings(argv[1]);
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder / "texts");
    const std::map<std::string, std::string> bodies = MadeBodies();
    for (int e = 0; e < EntryCount; ++e) {
      const std::string unindented = headings[e].substr(headings[e].find_first_not_of(' '));
      std::string text = Cp("●") + unindented;
      const auto body = bodies.find(unindented.substr(0, unindented.find(' ')));
      if (body != bodies.end()) text += "\r\n" + body->second;
      if (e == 0 || e == EntryCount - 1) text += "\r\n";
      fixture::WriteFile(folder / "texts" / fixture::TextFileName(e), text);
    }

    std::string index;
    for (const std::string& line : IndexLines) index += Cp(line) + "\n";
    fixture::WriteFile(folder / "index.txt", index);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_display_content: %s\n", error.what());
    return 1;
  }
  return 0;
}
