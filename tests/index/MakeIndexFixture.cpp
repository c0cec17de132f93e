// Writes the occupation index that the index tests run on, in code page 932, one line per
// occupation, in stored order. Usage: make_index_fixture <index file>
//
// The lines are made so that every count the tests rely on can be read off this file:
// - "甲", "乙" and "丙" stand on every second line of minor group 521 and match 199, 200 and 201
//   lines; the lines between them hold neither, so hits and lines are not the same rows.
// - Three readings begin with "ﾉ"; one more reading holds "ﾉ" further on.
// - One line holds the letter "H"; every line of group 521 holds "工", whose second byte is "H".
// - Four lines have the occupation number "XX".
// - Group 717 has the lines of the codes that its explanation text lists: "717-10", "717-20" and
//   "717-98" in full, "-11" and "-21" as sub-occupations.
#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> LinesBefore521 = {
    "011-10 緯度観測技術者/ｲﾄﾞｶﾝｿｸｷﾞｼﾞｭﾂｼｬ",
    "011-10 研究室長（衛生試験場）/ｹﾝｷｭｳｼﾂﾁｮｳ（ｴｲｾｲｼｹﾝｼﾞｮｳ）",
    "011-11 数学研究者/ｽｳｶﾞｸｹﾝｷｭｳｼｬ",
    "021-10 農業技術者/ﾉｳｷﾞｮｳｷﾞｼﾞｭﾂｼｬ",
    "021-10 農業指導員/ﾉｳｷﾞｮｳｼﾄﾞｳｲﾝ",
    "021-XX 農業技術員/ﾉｳｷﾞｮｳｷﾞｼﾞｭﾂｲﾝ",
    "034-20 CE/CE",
    "034-20 HDD設計技術者/HDDｾｯｹｲｷﾞｼﾞｭﾂｼｬ",
    "036-XX 原子力技術者/ｹﾞﾝｼﾘｮｸｷﾞｼﾞｭﾂｼｬ",
    "036-XX 放射線取扱主任者（医薬品、医薬部外品、化粧品、医療用具の製造業）/"
    "ﾎｳｼｬｾﾝﾄﾘｱﾂｶｲｼｭﾆﾝｼｬ（ｲﾔｸﾋﾝ､ｲﾔｸﾌﾞｶﾞｲﾋﾝ､ｹｼｮｳﾋﾝ､ｲﾘｮｳﾖｳｸﾞﾉｾｲｿﾞｳｷﾞｮｳ）",
};

const std::vector<std::string> LinesAfter521 = {
    "717-10 印判工/ｲﾝﾊﾞﾝｺｳ",
    "717-11 印判彫刻師/ｲﾝﾊﾞﾝﾁｮｳｺｸｼ",
    "717-20 スタンプ製造工/ｽﾀﾝﾌﾟｾｲｿﾞｳｺｳ",
    "717-21 ゴム印彫刻工/ｺﾞﾑｲﾝﾁｮｳｺｸｺｳ",
    "717-98 印判工見習/ｲﾝﾊﾞﾝｺｳﾐﾅﾗｲ",
    "717-XX 印判関係作業者/ｲﾝﾊﾞﾝｶﾝｹｲｻｷﾞｮｳｼｬ",
    "809-99 油かす肥料製造工/ﾕｶｽﾋﾘｮｳｾｲｿﾞｳｺｳ",
};

constexpr int LinesOf521 = 402;

// Line k of group 521: five lines per occupation code from "521-10" on; the reading ends in k's
// three decimal digits written as kana, which keeps the lines distinct.
std::string LineOf521(int k) {
  static const char* const Digits[] = {"ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ"};
  std::string markers;
  if (k % 2 == 1) {
    markers = "丁";
  } else if (k < 398) {
    markers = "甲乙丙";
  } else if (k < 400) {
    markers = "乙丙";
  } else {
    markers = "丙";
  }
  return "521-" + std::to_string(10 + k / 5) + " " + markers + "試料製造工/ｼﾘｮｳｾｲｿﾞｳｺｳ" +
         Digits[k / 100] + Digits[k / 10 % 10] + Digits[k % 10];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_index_fixture <index file>\n");
    return 2;
  }
  std::vector<std::string> lines = LinesBefore521;
  for (int k = 0; k < LinesOf521; ++k) lines.push_back(LineOf521(k));
  lines.insert(lines.end(), LinesAfter521.begin(), LinesAfter521.end());

  std::ofstream out(argv[1], std::ios::binary);
  for (const std::string& line : lines) {
    QStringEncoder toCodePage("CP932");
    const QByteArray bytes = toCodePage.encode(QString::fromStdString(line));
    if (toCodePage.hasError()) {
      std::fprintf(stderr, "make_index_fixture: no code page 932 form for \"%s\"\n", line.c_str());
      return 1;
    }
    out.write(bytes.constData(), bytes.size());
    out.put('\n');
  }
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_index_fixture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
