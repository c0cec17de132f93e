// The occupation index: 28,326 lines over the 379 real minor groups, with the counts, codes and
// line lengths of the classification's own index, and the codes that the minor groups'
// explanation texts list.
#pragma once

#include <QString>
#include <vector>

#include "Classification.h"
#include "Random.h"

// One occupation code of a minor group and the name its explanation text gives it.
struct ListedCode {
  QString number;  // "10" to "99"
  QString name;
};

struct MinorGroupIndex {
  const Entry* entry;
  std::vector<ListedCode> codes;  // ascending; what the group's text lists
  bool hasUnnumbered = false;     // whether the group has "XX" lines
};

struct OccupationIndexContent {
  std::vector<QString> lines;  // in stored order
  std::vector<MinorGroupIndex> groups;
};

// `given` are real index lines; each is kept as it stands among the made ones.
OccupationIndexContent MakeOccupationIndex(Random& random, const std::vector<Entry>& entries,
                                           const std::vector<QString>& given);
