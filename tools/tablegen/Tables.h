// The tables that follow from the headings: the outline's nodes and the two group labels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Headings.h"

struct OutlineTree {
  std::vector<std::string> texts;  // a node's label
  std::vector<int> childCounts;
};

// The nodes in pre-order, one per entry: the level comes from the heading's indentation, the
// text is the heading without it unless `nodeTexts` gives the entry another wording.
OutlineTree DeriveOutline(const std::vector<Heading>& headings,
                          const std::map<int, std::string>& nodeTexts);

struct GroupLabels {
  std::vector<std::string> major;   // the major group's heading, for a part "I" and the part's
  std::vector<std::string> medium;  // the medium group's heading without indentation
};

GroupLabels DeriveGroupLabels(const std::vector<Heading>& headings);
