/*
 * Parses and checks the headings file line by line, then checks the entry order and the outline's
 * fixed shape. ParseHeading sets each line's kind and code, which EntryOrderCheck walks in order.
 * CheckOutlineShape runs only when parsing, duplicates and order added no fault. CountChildren and
 * the byte and name checks are shared with the other content checks.
 */
#include "Headings.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "ClassificationShape.h"
#include "Cp932.h"

namespace {

// Zero-pads codes below 100 for messages, e.g. 7 gives "07".
std::string TwoDigits(int n) {
  return {char('0' + n / 10), char('0' + n % 10)};
}

// The indentation alone decides which kind of code is accepted, e.g. "011" with 2 blanks is
// Malformed.
EntryKind KindOfCode(std::size_t indent, std::string_view code) {
  switch (indent) {
    case 0:
      if (code.size() == 1 && code[0] >= 'A' && code[0] <= 'I') return EntryKind::MajorGroup;
      if (code == "I-1" || code == "I-2" || code == "I-3") return EntryKind::Part;
      break;
    case 2:
      if (code.size() == 2 && cp932::AllAsciiDigits(code)) return EntryKind::MediumGroup;
      break;
    case 4:
      if (code.size() == 3 && cp932::AllAsciiDigits(code)) return EntryKind::MinorGroup;
      break;
  }
  return EntryKind::Malformed;
}

// Only called with 0, 2 or 4, so the default case stands for 4 blanks.
std::string_view CodeRule(std::size_t indent) {
  switch (indent) {
    case 0:
      return "a heading without indentation has the code of a major group (\"A\" to \"I\") or of "
             "a part (\"I-1\" to \"I-3\")";
    case 2:
      return "a heading indented by 2 blanks has a medium group's two-digit code";
    default:
      return "a heading indented by 4 blanks has a minor group's three-digit code";
  }
}

// How the messages name a top-level entry.
std::string TopLevelName(const shape::TopLevelEntry& entry) {
  // The edition entry is the only top-level entry with an empty code; a one-letter code is a major
  // group, a longer one a part.
  if (entry.code.empty()) return "the edition entry";
  return std::string(entry.code.size() == 1 ? "major group " : "part ") + std::string(entry.code);
}

// Gives -1 for a code that no top-level entry has.
int TopLevelIndex(std::string_view code) {
  for (std::size_t i = 0; i < shape::TopLevelEntries.size(); ++i)
    if (shape::TopLevelEntries[i].code == code) return static_cast<int>(i);
  return -1;
}

Heading ParseHeading(std::string_view line, bool isEdition, const std::string& path,
                     std::size_t lineNumber, Diagnostics& diagnostics) {
  Heading heading;
  heading.line = line;
  // Faults reported before this call are counted out, so `clean` reflects only this line's own
  // faults.
  const std::size_t faults = diagnostics.Count();
  auto fault = [&](std::string_view rule) { diagnostics.Fault(path, lineNumber, rule); };

  for (const std::string& rule : ByteFaults(line)) fault(rule);
  // find_first_not_of gives npos for an all-blank line; min clamps it to the line's length, so
  // `unindented` is empty there.
  const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
  heading.unindented = line.substr(indent);

  if (line.empty()) {
    fault("empty line: every entry has a heading");
  } else if (isEdition) {
    heading.kind = EntryKind::Edition;
    if (indent != 0) fault("the edition entry's heading (line 1) has no indentation");
    for (const std::string& rule : NameFaults(heading.unindented)) fault("edition title: " + rule);
  } else if (indent != 0 && indent != 2 && indent != 4) {
    fault("indented by " + std::to_string(indent) +
          " blanks: headings are indented by 0 (major group, part), 2 (medium group) or 4 "
          "(minor group) ASCII blanks");
  } else if (const std::size_t blank = heading.unindented.find(' ');
             blank == std::string_view::npos) {
    fault("no blank after the code: a heading is its code, one ASCII blank and its name");
  } else {
    heading.code = heading.unindented.substr(0, blank);
    heading.kind = KindOfCode(indent, heading.code);
    if (heading.kind == EntryKind::Malformed) fault(CodeRule(indent));
    for (const std::string& rule : NameFaults(heading.unindented.substr(blank + 1))) fault(rule);
  }
  // The kind and code are still set when only the name has faults.
  heading.clean = diagnostics.Count() == faults;
  return heading;
}

// Checks that the entries follow the classification's tree in outline order: the top-level
// entries in their fixed order, the medium groups 01 to 80 without gaps below the right major
// group or part, and below each medium group its minor groups 1, 2, 3 ... (the last may be 9).
// After a fault the check goes on from what the file holds, so one fault gives one message.
class EntryOrderCheck {
 public:
  // Keeps a reference to `path`, so the path must outlive the check.
  EntryOrderCheck(const std::string& path, Diagnostics& diagnostics)
      : path_(path), diagnostics_(diagnostics) {}

  void Check(const std::vector<Heading>& headings) {
    for (std::size_t i = 0; i < headings.size(); ++i) {
      const Heading& heading = headings[i];
      const std::size_t line = i + 1;
      switch (heading.kind) {
        case EntryKind::Edition:
          // Index 0 of shape::TopLevelEntries is the edition entry.
          top_ = 0;
          break;
        case EntryKind::MajorGroup:
        case EntryKind::Part:
          OpenTopLevelEntry(heading.code, line);
          break;
        case EntryKind::MediumGroup:
          // stoi cannot throw here: MediumGroup kind means exactly two ASCII digits.
          OpenMediumGroup(std::stoi(std::string(heading.code)), line);
          break;
        case EntryKind::MinorGroup:
          OpenMinorGroup(heading.code, line);
          break;
        // Malformed lines are skipped and leave the state as it was.
        case EntryKind::Malformed:
          break;
      }
    }
    CloseTopLevelEntry(0);
    // top_ follows the last top-level entry in the file, so this fires when the file stops before
    // the last one, or has none.
    if (top_ + 1 != static_cast<int>(shape::TopLevelEntries.size()))
      Fault(0,
            "the headings end before part I-3: the top-level entries are the edition entry, "
            "major groups A to I and parts I-1 to I-3");
  }

 private:
  void Fault(std::size_t line, const std::string& rule) { diagnostics_.Fault(path_, line, rule); }

  const shape::TopLevelEntry* Top() const {
    return top_ < 0 ? nullptr : &shape::TopLevelEntries[top_];
  }

  // The fault points at the medium group's own line, which is kept in mediumLine_.
  void CloseMediumGroup() {
    if (medium_ != 0 && minorCount_ == 0)
      Fault(mediumLine_, "medium group " + TwoDigits(medium_) +
                             " has no minor groups: every medium group holds at least one");
    medium_ = 0;
  }

  // `line` is where the next top-level entry begins, or 0 at the end of the file.
  void CloseTopLevelEntry(std::size_t line) {
    CloseMediumGroup();
    const shape::TopLevelEntry* entry = Top();
    // Nothing is reported for no entry, an entry without medium groups, or one whose medium groups
    // were all reached.
    if (entry == nullptr || entry->MediumCount() == 0 || lastMedium_ >= entry->lastMedium) return;
    // E.g. an entry holding 01 to 05 with lastMedium_ 3 gives "medium groups 04 to 05 are", with 4
    // gives "medium group 05 is".
    const std::string missing = lastMedium_ + 1 == entry->lastMedium
                                    ? "medium group " + TwoDigits(entry->lastMedium) + " is"
                                    : "medium groups " + TwoDigits(lastMedium_ + 1) + " to " +
                                          TwoDigits(entry->lastMedium) + " are";
    Fault(line, missing + " missing " + (line == 0 ? "at the end" : "before this line") + ": " +
                    TopLevelName(*entry) + " holds medium groups " + TwoDigits(entry->firstMedium) +
                    " to " + TwoDigits(entry->lastMedium));
  }

  void OpenTopLevelEntry(std::string_view code, std::size_t line) {
    const auto& entries = shape::TopLevelEntries;
    const int index = TopLevelIndex(code);
    const int expected = top_ + 1;
    // Only an entry in its place closes the one before with a check for missing medium groups.
    if (index == expected) {
      CloseTopLevelEntry(line);
    } else {
      // The entry before is not complete or not followed in order; which of its medium groups
      // are missing can no longer be told.
      CloseMediumGroup();
      Fault(line, TopLevelName(entries[index]) + " out of order: " +
                      (index > expected ? TopLevelName(entries[expected]) + " is expected here"
                                        : "it follows " + TopLevelName(entries[top_])));
    }
    // The state moves to the entry found even when it is out of order, so later lines are checked
    // against it.
    top_ = index;
    // lastMedium_ starts just below the entry's first medium group, so that group is the one
    // expected next.
    if (Top()->MediumCount() > 0) lastMedium_ = Top()->firstMedium - 1;
    // Each top-level entry gets one new stray report of each kind.
    strayMediumReported_ = false;
    strayMinorReported_ = false;
  }

  void OpenMediumGroup(int code, std::size_t line) {
    CloseMediumGroup();
    const std::string name = "medium group " + TwoDigits(code);
    // Reached for a medium group before any top-level entry, which is reported for every such
    // line.
    if (Top() == nullptr) {
      Fault(line, name + " stands below no major group or part");
      return;
    }
    const shape::TopLevelEntry& entry = *Top();
    if (entry.MediumCount() == 0) {
      StrayMedium(line, name + " stands below " + TopLevelName(entry) + ", which holds none");
    } else if (code < entry.firstMedium || code > entry.lastMedium) {
      StrayMedium(line, name + " does not belong to " + TopLevelName(entry) +
                            ", which holds medium groups " + TwoDigits(entry.firstMedium) + " to " +
                            TwoDigits(entry.lastMedium));
    } else {
      // Only an in-range code moves lastMedium_; it may move back, so after 05 and 03 the next
      // expected is 04.
      if (code <= lastMedium_)
        Fault(line, name + " out of order: it follows medium group " + TwoDigits(lastMedium_));
      else if (code > lastMedium_ + 1)
        Fault(line, (code == lastMedium_ + 2 ? "medium group " + TwoDigits(lastMedium_ + 1) + " is"
                                             : "medium groups " + TwoDigits(lastMedium_ + 1) +
                                                   " to " + TwoDigits(code - 1) + " are") +
                        " missing before " + name + ": medium groups run without gaps");
      lastMedium_ = code;
    }
    // Set even for a stray medium group, so its minor groups are still checked against its code.
    medium_ = code;
    mediumLine_ = line;
    minorCount_ = 0;
    // lastDigit_ 0 means no minor group yet, so 1 (or 9) is expected first.
    lastDigit_ = 0;
    strayMinorReported_ = false;
  }

  // A group out of place is reported once for the entry it stands below: the groups that
  // follow it there are most likely out of place with it.
  void StrayMedium(std::size_t line, const std::string& rule) {
    if (!strayMediumReported_) Fault(line, rule);
    strayMediumReported_ = true;
  }

  void StrayMinor(std::size_t line, const std::string& rule) {
    if (!strayMinorReported_) Fault(line, rule);
    strayMinorReported_ = true;
  }

  void OpenMinorGroup(std::string_view code, std::size_t line) {
    const std::string name = "minor group " + std::string(code);
    if (medium_ == 0) {
      StrayMinor(line, name + " stands below no medium group");
      return;
    }
    const std::string medium = TwoDigits(medium_);
    // code is three ASCII digits here, so this is 0 to 9.
    const int digit = code[2] - '0';
    // A minor group of another medium group is reported once per medium group, since
    // strayMinorReported_ resets there.
    if (code.substr(0, 2) != medium) {
      StrayMinor(line, name + " does not belong to medium group " + medium +
                           ": a minor group's code begins with its medium group's");
    } else if (digit == 0) {
      Fault(line, name + ": the last digit of a minor group's code runs from 1");
    } else if (lastDigit_ == 9) {
      Fault(line, name + " follows " + medium + "9: the group ending in 9 comes last");
    } else if (digit <= lastDigit_) {
      Fault(line, name + " out of order: it follows " + medium + char('0' + lastDigit_));
    } else if (digit != lastDigit_ + 1 && digit != 9) {
      Fault(line, "minor group " + medium + char('0' + lastDigit_ + 1) + " missing before " + name +
                      ": minor groups run without gaps (only the last may skip to 9)");
    }
    // lastDigit_ follows every well-coded group, even one reported out of order, so the next is
    // checked from it.
    if (code.substr(0, 2) == medium && digit != 0) lastDigit_ = digit;
    // Every minor group below the medium group counts, stray ones included, for the check in
    // CloseMediumGroup.
    ++minorCount_;
  }

  const std::string& path_;
  Diagnostics& diagnostics_;
  // -1 until the edition entry or a top-level entry is seen.
  int top_ = -1;        // index into shape::TopLevelEntries
  int lastMedium_ = 0;  // the last medium group in order so far
  int medium_ = 0;      // the medium group whose minor groups follow, 0 for none
  // Where the open medium group stands, for a fault found only when it closes.
  std::size_t mediumLine_ = 0;
  // Minor groups seen below the open medium group.
  int minorCount_ = 0;
  // Last digit of the last well-coded minor group below it; 0 for none.
  int lastDigit_ = 0;
  bool strayMediumReported_ = false;
  bool strayMinorReported_ = false;
};

// The tree's shape against the classification's: per node first; the totals only when every
// node agrees, since a node's fault shows in them as well.
void CheckOutlineShape(const std::vector<Heading>& headings, const std::string& path,
                       Diagnostics& diagnostics) {
  // The totals are compared only when no per-node fault was added after this count.
  const std::size_t faults = diagnostics.Count();
  const std::vector<int> childCounts = CountChildren(headings);
  std::array<int, 3> nodes{};
  int withChildren = 0, children = 0;
  for (std::size_t n = 0; n < headings.size(); ++n) {
    const Heading& heading = headings[n];
    const int count = childCounts[n];
    // Level is 0, 1 or 2, so it always indexes nodes.
    ++nodes[heading.Level()];
    withChildren += count > 0 ? 1 : 0;
    children += count;

    // Minor groups are not checked one by one, but their level and childlessness feed the totals.
    if (heading.kind == EntryKind::MinorGroup) continue;
    std::string name;
    int expected = 0;
    if (heading.kind == EntryKind::MediumGroup) {
      name = "medium group " + std::string(heading.code);
      // The shape check runs only on a fault-free file, so the code is two digits from 01 on and
      // indexes the table by code minus 1.
      expected = shape::MinorGroupsPerMedium[std::stoi(std::string(heading.code)) - 1];
    } else {
      // The edition entry's empty code finds entry 0 here, and its expected count is its
      // MediumCount.
      const shape::TopLevelEntry& entry = shape::TopLevelEntries[TopLevelIndex(heading.code)];
      name = TopLevelName(entry);
      expected = entry.MediumCount();
    }
    if (count != expected)
      diagnostics.Fault(path, n + 1,
                        "in the outline " + name + " has " + std::to_string(count) +
                            " children: the classification gives it " + std::to_string(expected));
  }
  if (diagnostics.Count() != faults) return;

  auto total = [&](int found, int expected, const std::string& what) {
    if (found != expected)
      diagnostics.Fault(path, 0,
                        "the outline has " + std::to_string(found) + ' ' + what + ", expected " +
                            std::to_string(expected));
  };
  total(nodes[0], static_cast<int>(shape::TopLevelEntries.size()), "top-level nodes");
  total(nodes[1], shape::MediumGroupCount, "medium groups");
  total(nodes[2], shape::MinorGroupCount, "minor groups");
  total(withChildren, shape::NodesWithChildren, "nodes with children");
  // Every node that has no children is counted as headings minus withChildren.
  total(static_cast<int>(headings.size()) - withChildren, shape::NodesWithoutChildren,
        "nodes without children");
  total(children, shape::ChildrenInAll, "children in all");
}

}  // namespace

// Derived from the two views, so it needs no stored indentation.
int Heading::Level() const {
  const std::size_t indent = line.size() - unindented.size();
  // E.g. 0 blanks gives 0, 2 gives 1, and 4 or more give 2; an odd 3 gives 1.
  return static_cast<int>(std::min<std::size_t>(indent / 2, 2));
}

std::vector<std::string> ByteFaults(std::string_view line) {
  std::vector<std::string> faults;
  // At most one fault of each kind: only the first such byte is named, with a 1-based offset.
  if (const std::size_t pos = cp932::FirstControlByte(line); pos != std::string_view::npos) {
    const auto b = static_cast<unsigned char>(line[pos]);
    faults.push_back("control byte " + cp932::HexByte(b) + " at byte " + std::to_string(pos + 1) +
                     ": no control bytes allowed");
  }
  if (const std::size_t pos = cp932::FirstInvalidByte(line); pos != std::string_view::npos)
    faults.push_back("byte " + std::to_string(pos + 1) + " (" +
                     cp932::HexByte(static_cast<unsigned char>(line[pos])) +
                     ") is no character of code page 932");
  return faults;
}

std::vector<std::string> NameFaults(std::string_view name) {
  // An empty name is the only fault reported for it.
  if (name.empty()) return {"the name is empty"};
  bool blank = false, ideographicSpace = false, slash = false, letter = false, digit = false;
  // The single-byte tests look only at one-byte characters, so a trail byte with the value of an
  // ASCII letter, "/" or a digit is no fault.
  cp932::ForEachCharacter(name, [&](std::string_view c) {
    ideographicSpace = ideographicSpace || c == cp932::IdeographicSpace;
    if (c.size() != 1) return;
    blank = blank || c[0] == ' ';
    slash = slash || c[0] == '/';
    letter = letter || cp932::IsAsciiLetter(c[0]);
    digit = digit || cp932::IsAsciiDigit(c[0]);
  });
  std::vector<std::string> faults;
  // Each kind of fault is reported once, however often it occurs.
  if (blank)
    faults.push_back(
        "the name holds an ASCII blank: one blank separates code and name, and names hold none");
  if (ideographicSpace) faults.push_back("the name holds an ideographic space");
  if (slash) faults.push_back("the name holds a \"/\"");
  if (letter) faults.push_back("the name holds an ASCII letter");
  if (digit) faults.push_back("the name holds an ASCII digit: the only digits are the code's");
  return faults;
}

// For each node, scans forward while the levels stay deeper and counts those exactly one level
// deeper. E.g. a medium group followed by minor groups 011, 012, 019 and then a medium group gets
// 3; this costs quadratic time in the number of headings.
std::vector<int> CountChildren(const std::vector<Heading>& headings) {
  std::vector<int> counts;
  for (std::size_t n = 0; n < headings.size(); ++n) {
    int children = 0;
    const int level = headings[n].Level();
    for (std::size_t m = n + 1; m < headings.size() && headings[m].Level() > level; ++m)
      if (headings[m].Level() == level + 1) ++children;
    counts.push_back(children);
  }
  return counts;
}

std::vector<Heading> CheckHeadings(const LineFile& file, Diagnostics& diagnostics) {
  // A wrong count is reported but parsing goes on, so the per-line faults are still reported.
  if (file.lines.size() != EntryCount)
    diagnostics.Fault(
        file.path, 0,
        std::to_string(file.lines.size()) +
            " headings: the classification has 472 entries, one heading per line (texts and "
            "node texts are checked against their headings once there are 472)");
  // Only faults added after this point keep the shape check from running.
  const std::size_t faults = diagnostics.Count();

  std::vector<Heading> headings;
  // Keys are views into file.lines and compare the whole line, indentation included; the value is
  // the first 1-based line number.
  std::unordered_map<std::string_view, std::size_t> lineOf;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const std::string_view line = file.lines[i];
    headings.push_back(ParseHeading(line, i == 0, file.path, i + 1, diagnostics));
    // Empty lines are skipped here since ParseHeading already reported them.
    if (const auto [first, added] = lineOf.emplace(line, i + 1); !added && !line.empty())
      diagnostics.Fault(file.path, i + 1,
                        "the heading equals the one on line " + std::to_string(first->second) +
                            ": no two headings are equal");
  }
  // Runs even when lines are malformed, since Malformed headings are skipped by it.
  EntryOrderCheck(file.path, diagnostics).Check(headings);
  if (diagnostics.Count() == faults) CheckOutlineShape(headings, file.path, diagnostics);
  return headings;
}
