// The four entry tables as the program is built with them: headings, texts and the two group
// labels derived from the headings.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Cp932Text.h"
#include "Unit2.h"

namespace {

// find_first_not_of gives npos for an empty or all-blank heading; the min clamps it to the size,
// so substr returns an empty view instead of throwing. "  01 科学研究者" gives "01 科学研究者".
std::string_view Unindented(std::string_view heading) {
  return heading.substr(std::min(heading.find_first_not_of(' '), heading.size()));
}

// The count of leading blanks: 0 for a major group, 2 for a medium group, 4 for a minor group, and
// the whole size for an all-blank heading.
std::size_t Indentation(std::string_view heading) {
  return heading.size() - Unindented(heading).size();
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps CR LF pairs as they are, so texts compare byte for byte.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a file whose lines end with LF (the last one may lack it).
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(path));
  // getline splits at LF only, so a CR before it stays in the line; a last line without LF is
  // still read, and a final LF adds no empty line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Two bytes in code page 932; the signature line is built from it.
const std::string IdeographicSpace = Cp("\u3000");

TEST(EntryHeadings, AreDistinctAndElevenToFiftySevenBytesLong) {
  std::set<std::string_view> seen;
  for (EntryNumber e = 0; e < EntryCount; ++e) {
    EXPECT_GE(EntryHeadings[e].size(), 11u) << "entry " << e;
    EXPECT_LE(EntryHeadings[e].size(), 57u) << "entry " << e;
    // The views point into the static table, so the set compares heading bytes without copying.
    EXPECT_TRUE(seen.insert(EntryHeadings[e]).second) << "entry " << e << " repeats a heading";
  }
  // Entries 78 and 201 reach the lower bound, so 11 is the shortest length, not only a limit.
  EXPECT_EQ(EntryHeadings[78].size(), 11u);
  EXPECT_EQ(EntryHeadings[201].size(), 11u);
}

TEST(EntryHeadings, HoldTheSuppliedWordingAndMarks) {
  struct Case {
    EntryNumber entry;
    const char* heading;
  };
  const Case cases[] = {
      {0, "労働省編職業分類（平成１１年改訂）"},
      {1, "A 専門的･技術的職業"},
      {2, "  01 科学研究者"},
      {3, "    011 自然科学系研究者"},
      {46, "    103 理学療法士､作業療法土"},  // the source's typo stands
      {78, "  16 宗教家"},
      {111, "  23 会社・団体の管理職員"},  // full-width middle dot
      {128, "    263 予算・経理事務員"},
      {155, "    325 商品訪間･移動販売員"},
      {260, "I 生産工程･労務の職業"},
      {261, "I-1 製造･制作の職業"},
      {278, "  53 窯業製品製造の職業"},
      {398, "    693 プラスチック製品成形・加工工"},
      {424, "I-2 定置機関･建設機械運転､電気作業の職業"},
      {469, "  80 その他の労務の職業"},
      {471, "    809 他に分類されない労務の職業"},
  };
  for (const Case& c : cases) EXPECT_EQ(EntryHeadings[c.entry], Cp(c.heading)) << c.entry;

  // Seventeen full-width characters at two bytes each make 34.
  EXPECT_EQ(EntryHeadings[0].size(), 34u);
  // Half-width marks are single bytes, full-width ones double-byte characters.
  EXPECT_NE(EntryHeadings[1].find('\xA5'), std::string_view::npos);
  EXPECT_NE(EntryHeadings[111].find("\x81\x45"), std::string_view::npos);
  EXPECT_NE(EntryHeadings[424].find('\xA4'), std::string_view::npos);
}

TEST(MajorGroupLabels, AreEmptyForEntry0AndOneRunPerMajorGroupOrPart) {
  struct Run {
    EntryNumber first, last;
    const char* label;
  };
  const Run runs[] = {
      {1, 101, "A 専門的･技術的職業"},
      {102, 116, "B 管理的職業"},
      {117, 148, "C 事務的職業"},
      {149, 164, "D 販売の職業"},
      {165, 199, "E サービスの職業"},
      {200, 214, "F 保安の職業"},
      {215, 232, "G 農林漁業の職業"},
      {233, 259, "H 運輸･通信の職業"},
      {260, 260, "I 生産工程･労務の職業"},
      {261, 423, "I 生産工程･労務の職業 I-1 製造･制作の職業"},
      {424, 437, "I 生産工程･労務の職業 I-2 定置機関･建設機械運転､電気作業の職業"},
      {438, 471, "I 生産工程･労務の職業 I-3 採掘･建設･労務の職業"},
  };
  // Entry 0 belongs to no group; every other entry lies in exactly one of the runs below, bounds
  // included.
  EXPECT_TRUE(MajorGroupLabels[0].empty());
  for (const Run& run : runs)
    for (EntryNumber e = run.first; e <= run.last; ++e)
      EXPECT_EQ(MajorGroupLabels[e], Cp(run.label)) << "entry " << e;
}

TEST(MediumGroupLabels, AreEmptyExactlyAtTheThirteenTopLevelEntries) {
  // Entry 0 and the twelve unindented headings; every other entry must carry a label.
  const std::set<EntryNumber> empty{0, 1, 102, 117, 149, 165, 200, 215, 233, 260, 261, 424, 438};
  for (EntryNumber e = 0; e < EntryCount; ++e)
    EXPECT_EQ(MediumGroupLabels[e].empty(), empty.contains(e)) << "entry " << e;
}

TEST(MediumGroupLabels, AreTheMediumGroupHeadingWithoutIndentation) {
  // Carried across iterations: each two-blank heading replaces it, and the four-blank headings
  // after it inherit it. Unindented entries are skipped and their labels are not checked here.
  std::string_view medium;
  std::set<std::string_view> labels;
  for (EntryNumber e = 0; e < EntryCount; ++e) {
    const std::string_view heading = EntryHeadings[e];
    if (Indentation(heading) == 0) continue;
    if (Indentation(heading) == 2) medium = Unindented(heading);
    EXPECT_EQ(MediumGroupLabels[e], medium) << "entry " << e;
    labels.insert(MediumGroupLabels[e]);
  }
  // One label per medium group, so 80 distinct labels.
  EXPECT_EQ(labels.size(), 80u);

  struct Case {
    EntryNumber entry;
    const char* label;
  };
  const Case cases[] = {
      {262, "51 金属材料製造の職業"},
      {78, "16 宗教家"},  // with "40 自衛官" the shortest label, 9 bytes
      {79, "16 宗教家"},
      {202, "40 自衛官"},
      {278, "53 窯業製品製造の職業"},  // the heading's wording, not the outline's
      {287, "53 窯業製品製造の職業"},
      {469, "80 その他の労務の職業"},
      {471, "80 その他の労務の職業"},
  };
  for (const Case& c : cases) EXPECT_EQ(MediumGroupLabels[c.entry], Cp(c.label)) << c.entry;
  // "16 " is 3 bytes and 宗教家 6 more.
  EXPECT_EQ(MediumGroupLabels[78].size(), 9u);
}

TEST(EntryTexts, OpenWithABlackCircleAndTheUnindentedHeading) {
  for (EntryNumber e = 0; e < EntryCount; ++e) {
    const std::string firstLine = Cp("●") + std::string(Unindented(EntryHeadings[e]));
    const std::string_view text = EntryTexts[e];
    // find gives npos for a one-line text, and substr(0, npos) then compares the whole text.
    EXPECT_EQ(text.substr(0, text.find(CrLf)), firstLine) << "entry " << e;
  }
}

TEST(EntryTexts, SeparateLinesByCrLfAndOnlyTexts0And471EndWithOne) {
  std::set<std::string_view> seen;
  for (EntryNumber e = 0; e < EntryCount; ++e) {
    const std::string_view text = EntryTexts[e];
    // Every CR must be followed by LF (at the last byte substr yields only "\r" and fails), and
    // every LF must follow a CR.
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
      if (text[pos] == '\r') {
        EXPECT_EQ(text.substr(pos, 2), CrLf) << "entry " << e << ", byte " << pos;
      } else if (text[pos] == '\n') {
        EXPECT_TRUE(pos > 0 && text[pos - 1] == '\r') << "entry " << e << ", byte " << pos;
      }
    }
    // Every other text ends without a trailing line break.
    EXPECT_EQ(text.ends_with(CrLf), e == 0 || e == 471) << "entry " << e;
    EXPECT_TRUE(seen.insert(text).second) << "entry " << e << " repeats a text";
  }
}

TEST(EntryTexts, HoldTheTextsGivenInFull) {
  struct Case {
    EntryNumber entry;
    std::string text;
    std::size_t bytes;
  };
  const Case cases[] = {
      {150,
       CrLfLines(
           {"●32 商品販売の職業", "", "◇有体的商品の仕入･販売などの仕事に従事するものをいう｡"}),
       77},
      {233,
       CrLfLines({"●H 運輸･通信の職業", "", "\u3000",
                  "◇機関車・電車・自動車・船舶・航空機の運転・操縦、通信機の操作､およびその他の関連"
                  "する作業に従事するものをいう｡"}),
       137},
      {261, CrLfLines({"●I-1 製造･制作の職業", "", "\u3000", "\u3000"}), 31},
      {411,
       CrLfLines({"●717 印判師", "",
                  "◇印判を作るため､材料に文字などを刻む作業に従事するものをいう｡", "",
                  "○717-10 印判工", "\u3000   -11 印判彫刻師",
                  "\u3000"
                  "717-20 スタンプ製造工",
                  "\u3000   -21 ゴム印彫刻工",
                  "\u3000"
                  "717-98 印判工見習",
                  "", "×\u3000つげ印材製造工[663-10]"}),
       217},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryTexts[c.entry], c.text) << "entry " << c.entry;
    // The byte count also catches a half-width mark stored as a full-width one. For 261: the first
    // line is 21 bytes (● 2, "I-1 " 4, 製造･制作の職業 15), three CR LF add 6 and two ideographic spaces
    // 4, making 31.
    EXPECT_EQ(EntryTexts[c.entry].size(), c.bytes) << "entry " << c.entry;
  }
}

TEST(EntryTexts, UsageTextOpensWithTheGivenLinesAndEndsWithTheSignature) {
  // The two trailing empty lines make the opening end with two CR LF, so the next text must begin
  // on a new line after a blank one.
  const std::string opening = CrLfLines(
      {"●労働省編職業分類（平成１１年改訂）",
       "\u3000このプログラムは公共職業安定所の業務などに使われている職業分類表を検索するもの"
       "です。",
       "", "【使い方】",
       "１．左画面には分類コードと分類名が一行に表示されていますので方向キー（↑↓→←）な"
       "どで選択してください。右画面にその説明が表示されます。",
       "\u3000初期画面はアウトライン表示となっています。[+]が表示されている項目を選択してか"
       "ら右方向キー（→）を押すと下位分類項目が現れます。",
       "",
       "２．左下の枠に文字を入れると、部分一致検索の結果が左フレームに一覧で表示されます。い"
       "ずれかの項目をクリックすると右フレームに該当する分類項目の説明が表示されます。もと"
       "に戻すには[Clear]ボタンを押してください。",
       "\u3000「職業名」ボタン\u3000→「職業分類項目名」を検索（初期設定）",
       "\u3000「職業解説」ボタン→各分類項目の説明文から検索",
       "\u3000「索引」ボタン\u3000\u3000→各分類に属する職業名(約28,000件)から検索",
       "３．このプログラムは厚生労働省の資料により作成しましたが、内容が正確かどうかは保証"
       "できません。",
       "", ""});
  std::string signature;
  // 21 ideographic spaces, 42 bytes, then the name, all on one line.
  for (int i = 0; i < 21; ++i) signature += IdeographicSpace;
  signature += Cp("錦野律宵");

  const std::string_view usage = EntryTexts[0];
  EXPECT_TRUE(usage.starts_with(opening));
  // A blank line, then the signature line, then the final CR LF that entry 0 alone shares with
  // entry 471.
  EXPECT_TRUE(
      usage.ends_with(std::string(CrLf) + std::string(CrLf) + signature + std::string(CrLf)));
}

// The generator writes every byte as an escape or as itself; the tables must hold the content
// files' bytes exactly, whatever bytes follow an escape.
TEST(GeneratedTables, HoldTheContentFilesByteForByte) {
  // The directory the macro names at build time.
  const std::filesystem::path content = CLASSIFICATION_CONTENT_DIR;
  const std::vector<std::string> headings = ReadLines(content / "headings.txt");
  // Stops before headings[e] could run past the lines read.
  ASSERT_EQ(headings.size(), static_cast<std::size_t>(EntryCount));
  for (EntryNumber e = 0; e < EntryCount; ++e) {
    EXPECT_EQ(EntryHeadings[e], headings[e]) << "entry " << e;
    // "%03d.txt" is 7 characters for numbers up to 999, plus the terminator; 5 gives "005.txt".
    char name[8];
    std::snprintf(name, sizeof name, "%03d.txt", e);
    // Each text is compared whole, its trailing bytes included.
    EXPECT_EQ(EntryTexts[e], ReadFile(content / "texts" / name)) << "entry " << e;
  }
  const std::vector<std::string> index = ReadLines(content / "index.txt");
  // Stops before index[i] could be read out of range.
  ASSERT_EQ(OccupationIndex.size(), index.size());
  for (std::size_t i = 0; i < index.size(); ++i)
    EXPECT_EQ(OccupationIndex[i], index[i]) << "cell " << i;
}

}  // namespace
