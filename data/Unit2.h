// The classification as constant data: the four parallel entry tables, the occupation index and
// the outline's nodes. Every cell is a code page 932 byte string that lives in the program image;
// readers take cells by number and read them in place. The definitions are generated at build
// time from the content folder (tools/tablegen).
#pragma once

#include <string_view>

#include "ContentFacts.h"
#include "IndexLines.h"

// An entry of the classification, 0 to 471 in outline order; 0 is the edition entry.
using EntryNumber = int;

extern const std::string_view MajorGroupLabels[EntryCount];
extern const std::string_view MediumGroupLabels[EntryCount];
extern const std::string_view EntryHeadings[EntryCount];
extern const std::string_view EntryTexts[EntryCount];

// The occupation index in stored order (28,326 lines with the full content).
extern const IndexLines OccupationIndex;

struct OutlineNode {
  std::string_view Text;
  int ChildCount;
};

// The outline's nodes in pre-order; node n stands for entry n.
extern const OutlineNode OutlineNodes[EntryCount];
