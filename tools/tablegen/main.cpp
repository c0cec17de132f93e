// tablegen: checks the classification content and writes it as constant C++ tables.
//
//   tablegen [--content DIR] [--headings FILE] [--texts DIR] [--outline FILE] [--index FILE]
//            --output FILE
//
// --content names a folder in the standard layout (headings.txt, texts/, outline-node-texts.txt,
// index.txt); the other options name a part each and take precedence over it. Every fault of
// the content is reported on stderr as "file:line: error: rule"; with any fault no tables are
// written and the exit status is 1.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "ContentFiles.h"
#include "Diagnostics.h"
#include "Emitter.h"
#include "WholeContentCheck.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::optional<fs::path> headings, texts, outline, index, output;
};

constexpr std::string_view Usage =
    "usage: tablegen [--content DIR] [--headings FILE] [--texts DIR] [--outline FILE]\n"
    "                [--index FILE] --output FILE\n"
    "  --content DIR   a folder holding headings.txt, texts/, outline-node-texts.txt and\n"
    "                  index.txt; the other options override single parts of it\n";

std::optional<Options> ParseOptions(int argc, char** argv) {
  std::optional<fs::path> content;
  Options options;
  const std::map<std::string_view, std::optional<fs::path>*> targets{
      {"--content", &content},     {"--headings", &options.headings},
      {"--texts", &options.texts}, {"--outline", &options.outline},
      {"--index", &options.index}, {"--output", &options.output}};
  for (int i = 1; i < argc; i += 2) {
    const auto target = targets.find(argv[i]);
    if (target == targets.end() || i + 1 >= argc) return std::nullopt;
    *target->second = fs::path(argv[i + 1]);
  }
  if (content) {
    if (!options.headings) options.headings = *content / "headings.txt";
    if (!options.texts) options.texts = *content / "texts";
    if (!options.outline) options.outline = *content / "outline-node-texts.txt";
    if (!options.index) options.index = *content / "index.txt";
  }
  if (!options.headings || !options.texts || !options.outline || !options.index || !options.output)
    return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << Usage;
    return 2;
  }
  const fs::path& output = *options->output;
  std::error_code ignored;
  fs::remove(output, ignored);  // no stale tables survive a failed check

  Diagnostics diagnostics(std::cerr);
  const ContentSource source{
      ReadLineFile(*options->headings, diagnostics), ReadLineFile(*options->outline, diagnostics),
      ReadTextFolder(*options->texts, diagnostics), ReadLineFile(*options->index, diagnostics)};
  const std::optional<TableContent> content = CheckContent(source, diagnostics);
  if (!content) {
    std::cerr << "tablegen: " << diagnostics.Count()
              << (diagnostics.Count() == 1 ? " fault" : " faults")
              << " in the classification content; no tables written\n";
    return 1;
  }

  const fs::path partial = fs::path(output).concat(".partial");
  {
    std::ofstream out(partial, std::ios::binary);
    WriteTables(out, *content);
    if (!out.flush()) {
      std::cerr << partial.string() << ": error: cannot be written\n";
      return 1;
    }
  }
  std::error_code error;
  fs::rename(partial, output, error);
  if (error) {
    std::cerr << output.string() << ": error: cannot be written: " << error.message() << '\n';
    return 1;
  }
  return 0;
}
