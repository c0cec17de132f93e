/*
 * Checks the entry texts, the outline's node texts and the occupation index against the parsed
 * headings, reporting each fault through Diagnostics and carrying on. Byte faults of a text are
 * counted per rule and reported once, with the line of the first occurrence. Checks that need an
 * entry's heading run only when there are exactly EntryCount headings. Node text lines that carry
 * any fault are left out of the returned map. Index lines with an unknown minor group are reported
 * once per group, after all lines are read.
 */
#include "ChecksAgainstHeadings.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_map>

#include "ClassificationShape.h"
#include "Cp932.h"

namespace {

constexpr std::string_view BlackCircle = "\x81\x9C";  // "●", which opens every text
constexpr std::string_view LineEnd = "\r\n";

// When char is signed, bytes from 0x80 up are negative and fail the first test; when it is
// unsigned they fail the second. Either way only 0x20 to 0x7E pass.
bool IsPrintableAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// One rule broken somewhere in a text: where first, and how often.
struct Occurrences {
  std::size_t firstLine = 0;
  std::size_t count = 0;

  void Add(std::size_t line) {
    if (count++ == 0) firstLine = line;
  }
};

// Faults of a text's bytes, reported once per rule with the line of the first occurrence.
void CheckTextBytes(std::string_view text, const std::string& path, Diagnostics& diagnostics) {
  Occurrences loneCr, loneLf, nul, control;
  unsigned char firstControl = 0;
  // Only the position of the first invalid byte is known; its line is found during the scan below.
  const std::size_t invalid = cp932::FirstInvalidByte(text);
  std::size_t invalidLine = 0;
  std::size_t line = 1;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const auto b = static_cast<unsigned char>(text[pos]);
    // The line is taken before this byte's line-end handling, so it is the line that holds the
    // byte.
    if (pos == invalid) invalidLine = line;
    // A CR LF pair ends a line and is consumed as one step. A lone LF still ends a line, while a
    // lone CR does not.
    if (b == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
      ++pos;
      ++line;
    } else if (b == '\r') {
      loneCr.Add(line);
    } else if (b == '\n') {
      // The post-increment records the fault on the line the LF ends and then moves on to the next
      // line.
      loneLf.Add(line++);
    } else if (b == 0) {
      nul.Add(line);
    } else if (cp932::IsControlByte(b)) {
      // Only the first control byte's value goes into the message; later ones are only counted.
      if (control.count == 0) firstControl = b;
      control.Add(line);
    }
  }
  auto report = [&](const Occurrences& found, const std::string& rule) {
    if (found.count == 0) return;
    diagnostics.Fault(
        path, found.firstLine,
        rule + (found.count > 1 ? " (" + std::to_string(found.count - 1) + " more in this file)"
                                : ""));
  };
  report(loneCr, "CR without LF: lines are separated by CR LF");
  report(loneLf, "LF without CR: lines are separated by CR LF");
  report(nul, "NUL byte");
  report(control, "control byte " + cp932::HexByte(firstControl) +
                      ": a text holds no control bytes but its CR LF line ends");

  if (invalid != std::string_view::npos)
    diagnostics.Fault(path, invalidLine,
                      "byte " + cp932::HexByte(static_cast<unsigned char>(text[invalid])) +
                          " is no character of code page 932");
}

}  // namespace

void CheckTexts(const TextFolder& folder, const std::vector<Heading>& headings,
                Diagnostics& diagnostics) {
  // Without 472 headings the entry numbers of the headings are unknown, and a text cannot be
  // paired with its heading.
  const bool pairWithHeadings = headings.size() == EntryCount;
  // The keys view the strings held in the folder, which outlive this map. Each maps a text's
  // content to the first entry that had it.
  std::unordered_map<std::string_view, int> entryOf;
  for (int entry = 0; entry < EntryCount; ++entry) {
    if (!folder.texts[entry]) continue;
    const std::string_view text = *folder.texts[entry];
    const std::string path = folder.FilePath(entry);
    // An empty text gets this single fault and no further checks.
    if (text.empty()) {
      diagnostics.Fault(path, 0, "empty: every text begins with its heading line");
      continue;
    }
    CheckTextBytes(text, path, diagnostics);

    if (pairWithHeadings && headings[entry].clean) {
      const std::string firstLine =
          std::string(BlackCircle) + std::string(headings[entry].unindented);
      // With no CR LF, find gives npos and substr takes the whole text, so a one-line text is
      // compared whole.
      if (text.substr(0, text.find(LineEnd)) != firstLine)
        diagnostics.Fault(path, 1,
                          "the first line is not \"●\" followed by the heading on line " +
                              std::to_string(entry + 1) + " of the headings without indentation");
    }

    // The first entry with a given content stays in the map; each later one is reported with the
    // first one's file.
    if (const auto [first, added] = entryOf.emplace(text, entry); !added)
      diagnostics.Fault(
          path, 0,
          "the text equals " + folder.FilePath(first->second) + ": no two texts are equal");
  }
}

std::map<int, std::string> CheckNodeTexts(const LineFile& file,
                                          const std::vector<Heading>& headings,
                                          Diagnostics& diagnostics) {
  std::map<int, std::string> texts;
  std::map<int, std::size_t> lineOf;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const std::string_view line = file.lines[i];
    const std::size_t lineNumber = i + 1;
    // A snapshot of the fault count; the line is kept at the end only if no fault was added for
    // it.
    const std::size_t faults = diagnostics.Count();
    auto fault = [&](const std::string& rule) { diagnostics.Fault(file.path, lineNumber, rule); };

    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      fault("a line is an entry number, a tab and the node text");
      continue;
    }
    const std::string_view number = line.substr(0, tab);
    const std::string_view text = line.substr(tab + 1);
    // The size limit of 3 and the digits-only test come before stoi, so stoi never sees a sign or
    // an overflowing number. "472" fails because it is not below EntryCount.
    if (number.empty() || number.size() > 3 || !cp932::AllAsciiDigits(number) ||
        std::stoi(std::string(number)) >= EntryCount) {
      fault("the entry number is not one of 0 to 471");
      continue;
    }
    const int entry = std::stoi(std::string(number));
    // The first line of an entry is recorded even if it has other faults; any later line for that
    // entry gets no further checks.
    if (const auto [first, added] = lineOf.emplace(entry, lineNumber); !added) {
      fault("entry " + std::to_string(entry) + " is given again (first on line " +
            std::to_string(first->second) + ")");
      continue;
    }
    for (const std::string& rule : ByteFaults(text)) fault("node text: " + rule);
    // Without 472 headings the entry numbers of the headings are unknown.
    const Heading* heading = headings.size() == EntryCount ? &headings[entry] : nullptr;
    if (text.empty()) {
      fault("the node text is empty");
    } else if (heading != nullptr && heading->kind == EntryKind::Edition) {
      for (const std::string& rule : NameFaults(text)) fault("node text: " + rule);
    } else if (heading != nullptr && heading->kind != EntryKind::Malformed) {
      const std::string prefix = std::string(heading->code) + ' ';
      if (!text.starts_with(prefix))
        fault("the node text does not begin with its heading's code \"" +
              std::string(heading->code) + "\" and one blank: a node keeps its entry's code");
      else
        for (const std::string& rule : NameFaults(text.substr(prefix.size())))
          fault("node text: " + rule);
    }
    if (diagnostics.Count() == faults) texts.emplace(entry, text);
  }
  return texts;
}

void CheckIndex(const LineFile& file, const std::vector<Heading>& headings,
                Diagnostics& diagnostics) {
  // An empty file gives this one fault and no line checks.
  if (file.lines.empty()) {
    diagnostics.Fault(file.path, 0, "no lines: the index holds at least one occupation");
    return;
  }
  std::set<std::string_view> minorGroups;
  for (const Heading& heading : headings)
    if (heading.kind == EntryKind::MinorGroup) minorGroups.insert(heading.code);

  std::unordered_map<std::string_view, std::size_t> lineOf;
  // The multimap groups line numbers by unknown group, so each group is reported once, at the end.
  std::multimap<std::string_view, std::size_t> unknownGroups;  // reported once per group
  std::string_view previousCode;
  std::size_t previousLine = 0;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const std::string_view line = file.lines[i];
    const std::size_t lineNumber = i + 1;
    auto fault = [&](const std::string& rule) { diagnostics.Fault(file.path, lineNumber, rule); };

    if (line.empty()) {
      fault("empty line: every line is one occupation");
      continue;
    }
    for (const std::string& rule : ByteFaults(line)) fault(rule);
    if (cp932::ContainsCharacter(line, cp932::IdeographicSpace))
      fault("the line holds an ideographic space");

    const std::string_view group = line.substr(0, 3);
    if (group.size() != 3 || !cp932::AllAsciiDigits(group))
      fault("bytes 1 to 3 are not a minor group's three-digit code");
    else if (!minorGroups.contains(group))
      unknownGroups.emplace(group, lineNumber);
    if (line.size() < 4 || line[3] != '-') fault("byte 4 is not \"-\"");
    // The min keeps substr from throwing on short lines. A 3-byte line starts at 3 and gives an
    // empty view, which fails the test below.
    const std::string_view number = line.substr(std::min<std::size_t>(4, line.size()), 2);
    // The comparison is between strings, so "05" is rejected as below "10" while "XX" is allowed.
    if (number != "XX" && (number.size() != 2 || !cp932::AllAsciiDigits(number) || number < "10"))
      fault("bytes 5 and 6 are not an occupation number, \"10\" to \"99\" or \"XX\"");

    const auto blanks = std::count(line.begin(), line.end(), ' ');
    // The one blank sits at byte index 6, as in "123-45 name/reading".
    if (blanks != 1 || line.size() < 7 || line[6] != ' ')
      fault("a line holds exactly one ASCII blank, at byte 7 (found " + std::to_string(blanks) +
            ")");
    const auto slashes = std::count(line.begin(), line.end(), '/');
    if (slashes != 1) {
      fault("a line holds exactly one \"/\" (found " + std::to_string(slashes) + ")");
    } else {
      const std::size_t slash = line.find('/');
      // The name starts right after the blank at index 6, so a slash at index 7 or earlier leaves
      // it empty.
      if (slash <= 7) fault("the occupation name before \"/\" is empty");
      if (slash + 1 == line.size()) fault("the reading after \"/\" is empty");
    }

    const std::string_view code = line.substr(0, 6);
    // string_view compares bytes as unsigned values. Equal codes in a row pass, so several lines
    // may share a code. Codes are quoted only when both are printable ASCII.
    if (previousLine != 0 && code < previousCode)
      fault(
          (IsPrintableAscii(code) && IsPrintableAscii(previousCode)
               ? "occupation code " + std::string(code) + " sorts before " +
                     std::string(previousCode) + " on line " + std::to_string(previousLine)
               : "the occupation code sorts before that on line " + std::to_string(previousLine)) +
          ": lines stand in byte order of their occupation codes (bytes 1 to 6)");
    // Updated for every non-empty line, including faulty ones, so each line is compared with the
    // last non-empty line before it.
    previousCode = code;
    previousLine = lineNumber;

    if (const auto [first, added] = lineOf.emplace(line, lineNumber); !added)
      fault("the line equals line " + std::to_string(first->second) + ": no two lines are equal");
  }

  for (auto at = unknownGroups.begin(); at != unknownGroups.end();) {
    const auto [first, end] = unknownGroups.equal_range(at->first);
    const auto more = std::distance(first, end) - 1;
    diagnostics.Fault(
        file.path, first->second,
        "minor group " + std::string(first->first) + " is not among the headings" +
            (more > 0 ? " (" + std::to_string(more) + " more lines of it follow)" : ""));
    // Jumps past all lines of this group to the next group.
    at = end;
  }
}
