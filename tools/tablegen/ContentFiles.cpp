#include "ContentFiles.h"

#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <utility>

#include "ClassificationShape.h"

namespace {

std::optional<std::string> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::string textFileName(int entry) {
  std::string name = std::to_string(entry);
  return std::string(3 - name.size(), '0') + name + ".txt";
}

// The entry whose text file this is, or -1 when the name is no entry text's.
int entryOfFileName(const std::string& name) {
  for (int entry = 0; entry < shape::EntryCount; ++entry)
    if (name == textFileName(entry)) return entry;
  return -1;
}

}  // namespace

LineFile readLineFile(const std::filesystem::path& path, Diagnostics& diagnostics) {
  const std::optional<std::string> bytes = readBytes(path);
  if (!bytes) {
    diagnostics.fault(path.string(), 0, "cannot be read");
    return LineFile{path.string(), {}};
  }
  return splitLines(path.string(), *bytes, diagnostics);
}

LineFile splitLines(std::string path, std::string_view bytes, Diagnostics& diagnostics) {
  LineFile file{std::move(path), {}};
  // A UTF-8 byte-order mark (an editor's, on saving) is a fault of this file; the lines are then
  // read without it, so that it is not taken for characters of the first line and reported again
  // wherever that line is compared.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(ByteOrderMark)) {
    diagnostics.fault(file.path, 1,
                      "the file begins with a UTF-8 byte-order mark (0xEF 0xBB 0xBF): the content "
                      "is code page 932 and has no mark");
    bytes.remove_prefix(ByteOrderMark.size());
  }
  // CR LF line ends are one fault of the whole file, reported once; the lines are then read
  // without the CR so that it does not count against each line again.
  std::size_t crLfLines = 0, firstCrLfLine = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string line(bytes.substr(start, end - start));
    if (end < bytes.size() && line.ends_with('\r')) {
      line.pop_back();
      if (crLfLines++ == 0) firstCrLfLine = file.lines.size() + 1;
    }
    file.lines.push_back(std::move(line));
    start = end + 1;
  }
  if (crLfLines != 0)
    diagnostics.fault(file.path, firstCrLfLine,
                      "line ends with CR LF: lines end with LF alone (" +
                          std::to_string(crLfLines) + (crLfLines == 1 ? " line)" : " lines)"));
  return file;
}

std::string TextFolder::filePath(int entry) const {
  return (path / textFileName(entry)).string();
}

TextFolder readTextFolder(const std::filesystem::path& path, Diagnostics& diagnostics) {
  TextFolder folder{path, std::vector<std::optional<std::string>>(shape::EntryCount)};
  std::error_code error;
  std::set<std::filesystem::path> names;
  for (const auto& item : std::filesystem::directory_iterator(path, error))
    names.insert(item.path().filename());
  if (error) {
    diagnostics.fault(path.string(), 0, "the texts folder cannot be read: " + error.message());
    return folder;
  }
  for (const auto& name : names) {
    const int entry = entryOfFileName(name.string());
    if (entry < 0) {
      diagnostics.fault((path / name).string(), 0,
                        "not an entry text: the texts folder holds exactly the files 000.txt to "
                        "471.txt, one per entry");
      continue;
    }
    folder.texts[entry] = readBytes(path / name);
    if (!folder.texts[entry]) diagnostics.fault(folder.filePath(entry), 0, "cannot be read");
  }
  for (int entry = 0; entry < shape::EntryCount; ++entry)
    if (!names.contains(textFileName(entry)))
      diagnostics.fault(folder.filePath(entry), 0,
                        "missing: the texts folder holds one text for each of the 472 entries");
  return folder;
}
