// Writes the explanation texts that the search tests run on: entry 0 keeps the usage text, and
// every other entry gets its heading line and a second line that plants the test words in a
// known set of texts.
//
//   乙  in the texts of the even entries 2 to 398: 199 texts
//   丙  in the texts of the odd entries 1 to 399: 200 texts, the 200th being entry 399
//   丁  three times in the text of entry 5 (twice on its second line, which it ends, and at the
//       start of the third line) and once in the text of entry 7
//
// Usage: make_search_texts <content folder> <texts folder to write>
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

std::string Text(int entry, const std::string& heading) {
  std::string text = Cp("●") + heading.substr(heading.find_first_not_of(' '));
  text += LineEnd + Cp("解説");
  if (entry % 2 == 0 && entry <= 398) text += Cp("、乙");
  if (entry % 2 == 1 && entry <= 399) text += Cp("、丙");
  if (entry == 5) text += Cp("、丁と丁") + LineEnd + Cp("丁で始まる行");
  if (entry == 7) text += Cp("、丁");
  if (entry == EntryCount - 1) text += LineEnd;
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_search_texts <content folder> <texts folder to write>\n";
    return 2;
  }
  try {
    const fs::path content = argv[1];
    const fs::path texts = argv[2];
    const std::vector<std::string> headings = fixture::ReadHeadings(content / "headings.txt");
    fs::remove_all(texts);
    fs::create_directories(texts);
    fixture::WriteFile(texts / fixture::TextFileName(0),
                       fixture::ReadFile(content / "texts" / fixture::TextFileName(0)));
    for (int entry = 1; entry < EntryCount; ++entry) {
      fixture::WriteFile(texts / fixture::TextFileName(entry), Text(entry, headings[entry]));
    }
  } catch (const std::exception& e) {
    std::cerr << "make_search_texts: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
