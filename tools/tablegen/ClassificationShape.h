// The fixed shape of the 1999 classification's tree. The headings define the tree; these
// figures are what a headings file must come to, so that content with a changed shape is
// rejected instead of silently giving the program a different outline.
#pragma once

#include <array>
#include <numeric>
#include <string_view>

#include "ContentFacts.h"

namespace shape {

// A top-level entry and the medium groups below it (none when firstMedium > lastMedium).
struct TopLevelEntry {
  std::string_view code;  // empty for the edition entry
  int firstMedium;
  int lastMedium;
  constexpr int MediumCount() const { return lastMedium - firstMedium + 1; }
};

// In outline order: the edition entry, the major groups "A" to "I", the parts of "I".
inline constexpr std::array<TopLevelEntry, 13> TopLevelEntries{{
    {"", 1, 0},
    {"A", 1, 20},
    {"B", 21, 24},
    {"C", 25, 31},
    {"D", 32, 33},
    {"E", 34, 39},
    {"F", 40, 42},
    {"G", 43, 45},
    {"H", 46, 50},
    {"I", 1, 0},
    {"I-1", 51, 72},
    {"I-2", 73, 74},
    {"I-3", 75, 80},
}};

inline constexpr int MediumGroupCount = 80;

// Minor groups of medium groups 01 to 80, in code order.
inline constexpr std::array<int, MediumGroupCount> MinorGroupsPerMedium{
    2, 6, 7, 4, 3, 2, 1, 4, 3, 7, 3, 5, 3, 3, 8, 1, 2, 5, 5, 6,        // A
    3, 3, 3, 1,                                                        // B
    6, 4, 2, 2, 2, 4, 4,                                               // C
    7, 6,                                                              // D
    3, 6, 2, 6, 5, 6,                                                  // E
    4, 3, 4,                                                           // F
    4, 5, 5,                                                           // G
    2, 4, 5, 5, 5,                                                     // H
    8, 6, 9, 2, 9, 2, 2, 9, 7, 5, 6, 9, 6, 9, 7, 8, 6, 5, 4, 3, 9, 9,  // I-1
    5, 6,                                                              // I-2
    6, 3, 9, 2, 5, 2,                                                  // I-3
};

inline constexpr int MinorGroupCount = 379;
inline constexpr int NodesWithChildren = 91;
inline constexpr int NodesWithoutChildren = 381;
inline constexpr int ChildrenInAll = 459;

static_assert(std::accumulate(MinorGroupsPerMedium.begin(), MinorGroupsPerMedium.end(), 0) ==
              MinorGroupCount);
static_assert(TopLevelEntries.size() + MediumGroupCount + MinorGroupCount == EntryCount);
static_assert(MediumGroupCount + MinorGroupCount == ChildrenInAll);

}  // namespace shape
