// The outline's nodes: pre-order over the 472 entries, with the children counts that give the
// classification's tree and the five labels worded differently from their headings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "Cp932Text.h"
#include "Unit2.h"

namespace {

// Strips leading ASCII blanks only. For an empty or all-blank heading, find_first_not_of gives
// npos, which min clamps to the size, so substr returns an empty view instead of throwing. "
// 011 x" gives "011 x".
std::string_view Unindented(std::string_view heading) {
  return heading.substr(std::min(heading.find_first_not_of(' '), heading.size()));
}

// Walks the subtree of the node at `next` as the window fills its outline, recording each
// node's level; returns false when a count runs past the table.
bool Walk(int& next, int level, std::array<int, EntryCount>& levels) {
  // The check comes before the node is taken, so a ChildCount that asks for more nodes than remain
  // ends the walk with false instead of reading past the table.
  if (next >= EntryCount) return false;
  const int node = next++;
  levels[node] = level;
  // Pre-order: each child is the next entry not yet visited, and a child's whole subtree is
  // consumed before its next sibling starts. So node 2, with 2 children, takes nodes 3 and 4 at
  // the next level.
  for (int child = 0; child < OutlineNodes[node].ChildCount; ++child)
    if (!Walk(next, level + 1, levels)) return false;
  return true;
}

TEST(OutlineNodes, NodeAtPreOrderPositionNIsEntryN) {
  struct Case {
    EntryNumber node;
    const char* text;
    int children;
  };
  const Case cases[] = {
      {0, "労働省編職業分類（平成１１年改訂）", 0},
      {1, "A 専門的･技術的職業", 20},
      {2, "01 科学研究者", 2},
      {3, "011 自然科学系研究者", 0},
      {102, "B 管理的職業", 4},
      {260, "I 生産工程･労務の職業", 0},
      {261, "I-1 製造･制作の職業", 22},
      {262, "51 金属材料製造の職業", 8},
      {424, "I-2 定置機関･建設機械運転､電気作業の職業", 2},
      {438, "I-3 採掘･建設･労務の職業", 6},
      {469, "80 その他の･労務の職業", 2},
      {471, "809 他に分類されない労務の職業", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutlineNodes[c.node].Text, Cp(c.text)) << "node " << c.node;
    EXPECT_EQ(OutlineNodes[c.node].ChildCount, c.children) << "node " << c.node;
  }
}

TEST(OutlineNodes, LevelsFromTheCountsMatchTheHeadingsIndentation) {
  std::array<int, EntryCount> levels{};
  int next = 0, topLevel = 0;
  // Each Walk call consumes exactly one top-level subtree. The loop repeats until every entry has
  // a level, and counts the subtrees as top-level nodes.
  while (next < EntryCount) {
    ASSERT_TRUE(Walk(next, 0, levels)) << "a children count runs past the last node";
    ++topLevel;
  }
  EXPECT_EQ(topLevel, 13);

  std::array<int, 3> perLevel{};
  int withChildren = 0, children = 0, mostAmongMediumGroups = 0;
  for (EntryNumber n = 0; n < EntryCount; ++n) {
    const std::string_view heading = EntryHeadings[n];
    // Indentation is two blanks per level: a node at level 2 must have a heading that starts with
    // four blanks.
    EXPECT_EQ(levels[n] * 2, static_cast<int>(heading.size() - Unindented(heading).size()))
        << "node " << n;
    ++perLevel[levels[n]];
    withChildren += OutlineNodes[n].ChildCount > 0 ? 1 : 0;
    children += OutlineNodes[n].ChildCount;
    if (levels[n] == 1)
      mostAmongMediumGroups = std::max(mostAmongMediumGroups, OutlineNodes[n].ChildCount);
  }
  // Nodes counted by level 0, 1 and 2; the three counts must add up to all 472 entries (13 + 80 +
  // 379).
  EXPECT_EQ(perLevel, (std::array<int, 3>{13, 80, 379}));
  EXPECT_EQ(withChildren, 91);
  // Every node except the 13 top-level ones is the child of exactly one node, so the counts must
  // sum to 472 - 13 = 459.
  EXPECT_EQ(children, 459);
  EXPECT_EQ(mostAmongMediumGroups, 9);
}

TEST(OutlineNodes, FiveLabelsDifferFromHeadingsThatTheEntryTablesKeep) {
  struct Case {
    EntryNumber entry;
    const char* node;
    const char* heading;
  };
  const Case cases[] = {
      {278, "53 窯業製品製造職業", "53 窯業製品製造の職業"},
      {335, "614 味そ･しょう油製造工", "614 味そ･しよう油製造工"},
      {449, "763 鉄筋士･", "763 鉄筋工"},
      {452, "772 ブロック精工､タイル張工", "772 ブロック積工､タイル張工"},
      {469, "80 その他の･労務の職業", "80 その他の労務の職業"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutlineNodes[c.entry].Text, Cp(c.node)) << "node " << c.entry;
    EXPECT_EQ(Unindented(EntryHeadings[c.entry]), Cp(c.heading)) << "entry " << c.entry;
    // The entry texts open with "●" and the heading's wording, not the node's wording, so each of
    // these five labels exists only in the outline.
    EXPECT_TRUE(EntryTexts[c.entry].starts_with(Cp("●") + Cp(c.heading))) << "entry " << c.entry;
  }
  int differing = 0;
  for (EntryNumber n = 0; n < EntryCount; ++n)
    differing += OutlineNodes[n].Text != Unindented(EntryHeadings[n]) ? 1 : 0;
  EXPECT_EQ(differing, 5);
}

}  // namespace
