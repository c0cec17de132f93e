// The table generator's checks, run in-process on the repository's content with one file
// replaced by the fuzzer's bytes. The input's first line names the file ("headings.txt",
// "outline-node-texts.txt", "index.txt" or "texts/NNN.txt"); the rest of the input is that
// file's new content. The generator must either accept the content and write its tables, or
// reject it with at least one message, each a single line "file[:line]: error: rule" naming
// one of the content's files; it must never crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ClassificationShape.h"
#include "Emitter.h"
#include "WholeContentCheck.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view HeadingsFile = "headings.txt";
constexpr std::string_view NodeTextsFile = "outline-node-texts.txt";
constexpr std::string_view IndexFile = "index.txt";
constexpr std::string_view TextsFolder = "texts";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TextFileName(int entry) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d.txt", entry);
  return name;
}

// The repository's content, read once.
struct BaseContent {
  std::string headings, nodeTexts, index;
  std::vector<std::string> texts;

  static const BaseContent& Get() {
    static const BaseContent content = [] {
      const fs::path dir = TABLEGEN_FUZZ_CONTENT_DIR;
      BaseContent base{ReadFile(dir / HeadingsFile),
                       ReadFile(dir / NodeTextsFile),
                       ReadFile(dir / IndexFile),
                       {}};
      for (int entry = 0; entry < EntryCount; ++entry)
        base.texts.push_back(ReadFile(dir / TextsFolder / TextFileName(entry)));
      return base;
    }();
    return content;
  }
};

[[noreturn]] void Fail(const std::string& what, const std::string& messages) {
  std::fprintf(stderr, "tablegen: %s\n--- its messages ---\n%s", what.c_str(), messages.c_str());
  std::abort();
}

bool IsDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The entry whose text a path such as "texts/012.txt" names, or -1.
int TextEntry(std::string_view path) {
  const std::string prefix = std::string(TextsFolder) + '/';
  if (!path.starts_with(prefix)) return -1;
  const std::string_view name = path.substr(prefix.size());
  if (name.size() != 7 || !IsDigits(name.substr(0, 3)) || name.substr(3) != ".txt") return -1;
  const int entry = std::stoi(std::string(name.substr(0, 3)));
  return entry < EntryCount ? entry : -1;
}

// "file: error: rule" or "file:line: error: rule", the file one of the content's, the line a
// number from 1, the rule not empty.
bool IsClearMessage(std::string_view message) {
  const std::size_t error = message.find(": error: ");
  if (error == std::string_view::npos || error + 9 == message.size()) return false;
  std::string_view place = message.substr(0, error);
  if (const std::size_t colon = place.rfind(':'); colon != std::string_view::npos) {
    const std::string_view line = place.substr(colon + 1);
    if (!IsDigits(line) || line.front() == '0') return false;
    place = place.substr(0, colon);
  }
  return place == HeadingsFile || place == NodeTextsFile || place == IndexFile ||
         TextEntry(place) >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return -1;
  const std::string_view file = input.substr(0, newline);
  const std::string_view bytes = input.substr(newline + 1);

  const BaseContent& base = BaseContent::Get();
  const int replacedText = TextEntry(file);
  if (file != HeadingsFile && file != NodeTextsFile && file != IndexFile && replacedText < 0)
    return -1;

  std::ostringstream messages;
  Diagnostics diagnostics(messages);
  auto lines = [&](std::string_view name, const std::string& original) {
    return SplitLines(std::string(name), file == name ? bytes : std::string_view(original),
                      diagnostics);
  };
  TextFolder texts{TextsFolder, {}};
  for (int entry = 0; entry < EntryCount; ++entry)
    texts.texts.emplace_back(entry == replacedText ? std::string(bytes) : base.texts[entry]);
  const ContentSource source{lines(HeadingsFile, base.headings),
                             lines(NodeTextsFile, base.nodeTexts), std::move(texts),
                             lines(IndexFile, base.index)};
  const std::optional<TableContent> content = CheckContent(source, diagnostics);

  const std::string report = messages.str();
  std::size_t reported = 0;
  for (std::size_t start = 0; start < report.size();) {
    std::size_t end = report.find('\n', start);
    if (end == std::string::npos) Fail("a message does not end its line", report);
    if (!IsClearMessage(std::string_view(report).substr(start, end - start)))
      Fail("a message not in the form \"file[:line]: error: rule\"", report);
    ++reported;
    start = end + 1;
  }
  if (reported != diagnostics.Count()) Fail("a message spans more than one line", report);
  if (content.has_value() == (reported != 0))
    Fail(content ? "tables given despite faults" : "content rejected without a message", report);

  if (content) {
    std::ostringstream tables;
    WriteTables(tables, *content);
    if (tables.str().find("EntryHeadings[EntryCount]") == std::string::npos)
      Fail("accepted content gave no tables", report);
  }
  return 0;
}
