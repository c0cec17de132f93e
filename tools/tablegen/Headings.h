// The headings file: one heading per entry, in outline order, indented by the entry's level.
// Checking it establishes each entry's kind and code, which the other checks and the derived
// tables build on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ContentFiles.h"
#include "Diagnostics.h"

enum class EntryKind { Edition, MajorGroup, Part, MediumGroup, MinorGroup, Malformed };

struct Heading {
  std::string_view line;        // as in the file
  std::string_view unindented;  // the line without its leading blanks
  EntryKind kind = EntryKind::Malformed;
  std::string_view code;  // "A", "I-1", "01", "011"; empty for the edition entry
  bool clean = false;     // the line is well formed on its own (its place in the order aside)

  int Level() const;  // 0, 1 or 2 by indentation
};

// Parses every line of the file (which must outlive the result) and reports each fault: the
// number of headings, the form of each line, the entry order of the tree, and duplicates. When
// those hold, the outline's tree is compared with the classification's fixed shape (the nodes
// on each level, the children of each top-level node and medium group, and the totals).
std::vector<Heading> CheckHeadings(const LineFile& file, Diagnostics& diagnostics);

// The number of children of each node of the outline, whose levels follow the indentation.
std::vector<int> CountChildren(const std::vector<Heading>& headings);

// Faults of a name (the part of a heading after its code and blank): empty, or holding a
// blank of either kind, a "/", an ASCII letter or an ASCII digit.
std::vector<std::string> NameFaults(std::string_view name);

// Faults of a line's bytes: control bytes and bytes that are no code page 932 character.
std::vector<std::string> ByteFaults(std::string_view line);
