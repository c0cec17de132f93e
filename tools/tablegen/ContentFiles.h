// Reading the content folder's files. Reading never repairs anything: a file that cannot be
// read, or a texts folder whose files are not exactly the 472 entry texts, is a fault.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Diagnostics.h"

// A file of records, one per line, each line ended by LF (the last one may lack it).
struct LineFile {
  std::string path;
  std::vector<std::string> lines;
};

LineFile ReadLineFile(const std::filesystem::path& path, Diagnostics& diagnostics);

// The lines of a file's bytes; `path` names the file in the messages.
LineFile SplitLines(std::string path, std::string_view bytes, Diagnostics& diagnostics);

// The explanation texts, one file per entry: "000.txt" to "471.txt".
struct TextFolder {
  std::filesystem::path path;
  std::vector<std::optional<std::string>> texts;  // by entry; empty when the file is missing

  std::string FilePath(int entry) const;
};

TextFolder ReadTextFolder(const std::filesystem::path& path, Diagnostics& diagnostics);
