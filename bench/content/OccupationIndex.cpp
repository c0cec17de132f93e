#include "OccupationIndex.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>

#include "CodePage.h"
#include "OccupationNames.h"
#include "Vocabulary.h"

namespace {

// The classification's own figures.
constexpr int TotalLines = 28326;
constexpr int NumberedCodes = 2167;
constexpr int GroupsWithUnnumbered = 167;
constexpr int UnnumberedLines = 1369;
constexpr int NamesWithHalfWidthComma = 44;
constexpr int LongestLine = 136;
constexpr int LongestName = 70;
constexpr int LongestReading = 64;
constexpr int MostLinesOfOtherCodes = 480;   // below the 528 of the largest code
constexpr int MostLinesOfOtherGroups = 560;  // below the 663 of the largest group

// Groups whose size the classification fixes: the smallest and the largest group, and the group
// with the longest explanation text, whose long list of codes needs lines.
struct FixedGroup {
  const char16_t* code;
  int lines;
  int numberedCodes;
};
constexpr FixedGroup FixedGroups[] = {{u"104", 1, 1}, {u"521", 663, 6}, {u"589", 240, 32}};
constexpr const char16_t* LargestCode = u"10";  // of group 521
constexpr int LargestCodeLines = 528;

struct CodePlan {
  QString number;
  int lines = 0;
  std::vector<Occupation> given;
};

struct GroupPlan {
  const Entry* entry = nullptr;
  std::vector<QString> words;
  bool fixed = false;
  int lines = 0;
  int numbered = 0;
  int unnumbered = 0;
  std::map<QString, std::vector<Occupation>> given;  // by occupation number
  std::vector<CodePlan> codes;                       // numbered ascending, then "XX"
  int abbreviation = -1;                             // index into Abbreviations, or -1
  bool halfWidthComma = false;

  // What the given lines demand of the numbered codes.
  int blocksNeeded = 1;       // tens digits 1 to blocksNeeded
  int subsNeeded[10] = {};    // highest unit digit needed in each tens block
  std::set<int> tailsNeeded;  // of 97, 98, 99

  int MinimumCodes() const {
    return blocksNeeded + std::accumulate(std::begin(subsNeeded), std::end(subsNeeded), 0) +
           static_cast<int>(tailsNeeded.size());
  }
};

// Adds or takes single units at random places until `values` sum to `total`.
void Settle(Random& random, std::vector<int*>& values, int total, auto low, auto high) {
  int sum = 0;
  for (const int* v : values) sum += *v;
  while (sum != total) {
    const std::size_t i = random.Next() % values.size();
    if (sum < total && *values[i] < high(i)) {
      ++*values[i];
      ++sum;
    } else if (sum > total && *values[i] > low(i)) {
      --*values[i];
      --sum;
    }
  }
}

QString Number(int n) {
  return QString::number(n).rightJustified(2, u'0');
}

// Numbered codes: tens blocks from 1 up, each a full code t0 and sub codes t1, t2, ...; then
// any of 97, 98, 99.
void PlanCodeNumbers(Random& random, GroupPlan& group) {
  const int k = group.numbered;
  const double draw = random.Unit();
  const int wanted = draw < 0.7 ? 0 : draw < 0.9 ? 1 : draw < 0.97 ? 2 : 3;
  const int needed = static_cast<int>(group.tailsNeeded.size());
  const int tails = std::min({std::max(needed, wanted), 3, needed + k - group.MinimumCodes()});
  const int m = k - tails;
  const int subsNeeded =
      std::accumulate(std::begin(group.subsNeeded), std::end(group.subsNeeded), 0);
  const int most = std::min(8, m - subsNeeded);
  const int blocks = std::clamp(static_cast<int>(std::lround(m * 0.52 + random.Gaussian() * 0.7)),
                                group.blocksNeeded, std::max(group.blocksNeeded, most));
  std::vector<int> subs(blocks + 1, 0);
  for (int t = 1; t <= blocks; ++t) subs[t] = group.subsNeeded[t];
  for (int spare = m - blocks - subsNeeded; spare > 0;) {
    const int t = random.Between(1, blocks);
    if (subs[t] < 9) {
      ++subs[t];
      --spare;
    }
  }
  for (int t = 1; t <= blocks; ++t) {
    for (int u = 0; u <= subs[t]; ++u) group.codes.push_back({Number(t * 10 + u), 0, {}});
  }
  std::set<int> tailSet = group.tailsNeeded;
  while (static_cast<int>(tailSet.size()) < tails) tailSet.insert(random.Between(97, 99));
  for (const int n : tailSet) group.codes.push_back({Number(n), 0, {}});
}

// Shares `total` lines among the codes in proportion to drawn weights, the first code the
// heaviest, each at least its given lines and one.
void ShareLines(Random& random, GroupPlan& group, int total) {
  std::vector<CodePlan*> codes;
  for (CodePlan& c : group.codes) {
    if (c.number != u"XX") codes.push_back(&c);
  }
  std::vector<double> weights;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    weights.push_back(std::exp(1.1 * random.Gaussian()) * (i == 0 ? 3.0 : 1.0));
  }
  int left = total;
  for (CodePlan* c : codes) {
    c->lines = std::max<int>(1, static_cast<int>(c->given.size()));
    left -= c->lines;
  }
  if (left < 0) throw std::logic_error("a group has fewer lines than its codes need");
  const double weightSum = std::accumulate(weights.begin(), weights.end(), 0.0);
  const int toShare = left;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int share = static_cast<int>(toShare * weights[i] / weightSum);
    codes[i]->lines += share;
    left -= share;
  }
  for (; left > 0; --left) ++codes[random.Next() % codes.size()]->lines;
  // No other code reaches the largest code's count.
  for (CodePlan* c : codes) {
    while (c->lines > MostLinesOfOtherCodes) {
      --c->lines;
      ++(*std::min_element(codes.begin(), codes.end(), [](auto* a, auto* b) {
          return a->lines < b->lines;
        }))->lines;
    }
  }
}

QString Line(const GroupPlan& group, const QString& number, const Occupation& o) {
  return group.entry->code + u'-' + number + u' ' + o.name + u'/' + o.reading;
}

bool Fits(const QString& line, const Occupation& o) {
  return CodePageLength(o.name) <= LongestName && CodePageLength(o.reading) <= LongestReading &&
         CodePageLength(line) <= LongestLine;
}

int GivenUnnumbered(const GroupPlan& g) {
  const auto at = g.given.find(QStringLiteral("XX"));
  return at == g.given.end() ? 0 : static_cast<int>(at->second.size());
}

// The numbered lines a group needs: one per code, and the given lines beyond the first of a code.
int NumberedNeed(const GroupPlan& g) {
  int lines = g.numbered;
  for (const auto& [number, occupations] : g.given) {
    if (number != u"XX") lines += static_cast<int>(occupations.size()) - 1;
  }
  return lines;
}

// Plans the index group by group and code by code, then makes its lines.
class IndexMaker {
 public:
  IndexMaker(Random& random, const std::vector<Entry>& entries) : random_(random) {
    for (const Entry& e : entries) {
      if (e.kind != Entry::Kind::MinorGroup) continue;
      groupOf_[e.code] = groups_.size();
      GroupPlan& g = groups_.emplace_back();
      g.entry = &e;
      g.words = GroupWords(e);
    }
  }

  OccupationIndexContent Make(const std::vector<QString>& given) {
    TakeGivenLines(given);
    PlanGroupSizes();
    PlanNumberedCodeCounts();
    MakeRoomForGivenLines();
    PlanUnnumberedLines();
    PlanCodes();
    ChooseSpecialNames();
    return MakeLines();
  }

 private:
  // The given lines, and what their codes demand of their groups' codes.
  void TakeGivenLines(const std::vector<QString>& given) {
    for (const QString& line : given) {
      const qsizetype slash = line.indexOf(u'/');
      const auto at = groupOf_.find(line.left(3));
      if (at == groupOf_.end() || slash < 0)
        throw std::runtime_error("a given line is no index line");
      GroupPlan& g = groups_[at->second];
      const QString number = line.mid(4, 2);
      g.given[number].push_back({line.mid(7, slash - 7), line.mid(slash + 1)});
      if (number == u"XX") continue;
      const int n = number.toInt();
      if (n >= 97) {
        g.tailsNeeded.insert(n);
      } else {
        g.blocksNeeded = std::max(g.blocksNeeded, n / 10);
        g.subsNeeded[n / 10] = std::max(g.subsNeeded[n / 10], n % 10);
      }
    }
  }

  // Lines per group: the fixed groups, and a wide spread over the others.
  void PlanGroupSizes() {
    for (const FixedGroup& f : FixedGroups) {
      GroupPlan& g = groups_[groupOf_.at(QString::fromUtf16(f.code))];
      g.fixed = true;
      g.lines = f.lines;
      g.numbered = f.numberedCodes;
      fixedLines_ += f.lines;
      fixedCodes_ += f.numberedCodes;
    }
    std::vector<double> weights(groups_.size());
    double weightSum = 0;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
      weights[i] = std::exp(0.85 * random_.Gaussian());
      if (!groups_[i].fixed) weightSum += weights[i];
    }
    std::vector<int*> lines;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
      if (groups_[i].fixed) continue;
      groups_[i].lines = std::clamp(
          static_cast<int>(std::lround(weights[i] * (TotalLines - fixedLines_) / weightSum)), 3,
          MostLinesOfOtherGroups);
      lines.push_back(&groups_[i].lines);
      free_.push_back(i);
    }
    Settle(
        random_, lines, TotalLines - fixedLines_, [](std::size_t) { return 3; },
        [](std::size_t) { return MostLinesOfOtherGroups; });
  }

  // Numbered codes per group: more in larger groups.
  void PlanNumberedCodeCounts() {
    std::vector<double> weights;
    double weightSum = 0;
    for (const std::size_t i : free_) {
      weights.push_back(std::sqrt(groups_[i].lines) * std::exp(0.35 * random_.Gaussian()));
      weightSum += weights.back();
    }
    std::vector<int*> counts;
    for (std::size_t k = 0; k < free_.size(); ++k) {
      GroupPlan& g = groups_[free_[k]];
      g.numbered = std::clamp(
          static_cast<int>(std::lround(weights[k] * (NumberedCodes - fixedCodes_) / weightSum)),
          g.MinimumCodes(), 16);
      counts.push_back(&g.numbered);
    }
    Settle(
        random_, counts, NumberedCodes - fixedCodes_,
        [&](std::size_t k) { return groups_[free_[k]].MinimumCodes(); },
        [&](std::size_t k) { return std::min(16, groups_[free_[k]].lines - 2); });
  }

  // A group has at least the lines its codes and given lines need; the largest groups give them.
  void MakeRoomForGivenLines() {
    int deficit = 0;
    for (const std::size_t i : free_) {
      const int need = NumberedNeed(groups_[i]) + GivenUnnumbered(groups_[i]);
      deficit += std::max(0, need - groups_[i].lines);
      groups_[i].lines = std::max(groups_[i].lines, need);
    }
    for (; deficit > 0; --deficit) {
      --groups_[*std::max_element(free_.begin(), free_.end(), [&](auto a, auto b) {
          return groups_[a].lines < groups_[b].lines;
        })].lines;
    }
  }

  // Unnumbered ("XX") lines: in the groups that the given lines name and in others at random,
  // more in larger groups.
  void PlanUnnumberedLines() {
    std::vector<std::size_t> chosen;
    std::vector<std::size_t> candidates;
    for (const std::size_t i : free_) {
      if (GivenUnnumbered(groups_[i]) > 0) {
        chosen.push_back(i);
      } else if (groups_[i].lines >= groups_[i].numbered + 2) {
        candidates.push_back(i);
      }
    }
    while (static_cast<int>(chosen.size()) < GroupsWithUnnumbered) {
      const std::size_t k = random_.Next() % candidates.size();
      chosen.push_back(candidates[k]);
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
    }
    int placed = 0;
    std::vector<double> weights;
    for (const std::size_t i : chosen) {
      groups_[i].unnumbered = std::max(1, GivenUnnumbered(groups_[i]));
      placed += groups_[i].unnumbered;
      weights.push_back(groups_[i].lines);
    }
    while (placed < UnnumberedLines) {
      GroupPlan& g = groups_[chosen[random_.Weighted(weights)]];
      if (g.lines - g.unnumbered > NumberedNeed(g)) {
        ++g.unnumbered;
        ++placed;
      }
    }
  }

  // Every group's codes and the lines of each.
  void PlanCodes() {
    for (GroupPlan& g : groups_) {
      if (NumberedNeed(g) + g.unnumbered > g.lines)
        throw std::logic_error("group " + g.entry->code.toStdString() + " is too small");
      PlanCodeNumbers(random_, g);
      for (CodePlan& c : g.codes) c.given = g.given[c.number];
      if (g.entry->code == u"521") {
        g.codes.erase(g.codes.begin());
        ShareLines(random_, g, g.lines - g.unnumbered - LargestCodeLines);
        g.codes.insert(g.codes.begin(), {QString::fromUtf16(LargestCode), LargestCodeLines, {}});
      } else {
        ShareLines(random_, g, g.lines - g.unnumbered);
      }
      if (g.unnumbered > 0) {
        g.codes.push_back({QStringLiteral("XX"), g.unnumbered, g.given[QStringLiteral("XX")]});
      }
    }
  }

  // Groups at random get a name that is an abbreviation, or one of two parts joined by a
  // half-width comma, in their first code.
  void ChooseSpecialNames() {
    std::vector<std::size_t> order(groups_.size());
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = order.size() - 1; i > 0; --i) {
      std::swap(order[i], order[random_.Next() % (i + 1)]);
    }
    int abbreviations = 0;
    int commas = 0;
    for (const std::size_t i : order) {
      if (abbreviations < static_cast<int>(std::size(Abbreviations))) {
        groups_[i].abbreviation = abbreviations++;
      } else if (commas < NamesWithHalfWidthComma && groups_[i].codes.front().lines >= 2) {
        groups_[i].halfWidthComma = true;
        ++commas;
      }
    }
  }

  // The lines: the given ones and made ones, no two equal; within a code by reading.
  OccupationIndexContent MakeLines() {
    OccupationIndexContent content;
    std::set<QString> seen;
    for (GroupPlan& g : groups_) {
      MinorGroupIndex& listed = content.groups.emplace_back(MinorGroupIndex{g.entry, {}, false});
      for (CodePlan& c : g.codes) {
        std::vector<Occupation> occupations = c.given;
        for (const Occupation& o : occupations) seen.insert(Line(g, c.number, o));
        while (static_cast<int>(occupations.size()) < c.lines) {
          const Occupation o = MakeName(g, c, occupations.size() - c.given.size());
          const QString line = Line(g, c.number, o);
          if (Fits(line, o) && seen.insert(line).second) occupations.push_back(o);
        }
        if (c.number != u"XX") {
          listed.codes.push_back({c.number, occupations.front().name});
        } else {
          listed.hasUnnumbered = true;
        }
        std::vector<std::pair<std::string, QString>> sorted;
        for (const Occupation& o : occupations) {
          sorted.emplace_back(Cp((o.reading + u'/' + o.name).toStdString()), Line(g, c.number, o));
        }
        std::sort(sorted.begin(), sorted.end());
        for (auto& [key, line] : sorted) content.lines.push_back(std::move(line));
      }
    }
    return content;
  }

  // The name of the `made`-th occupation made for code `c`.
  Occupation MakeName(const GroupPlan& g, const CodePlan& c, std::size_t made) {
    const bool first = &c == &g.codes.front();
    if (first && made == 0 && g.abbreviation >= 0) {
      const std::u16string_view a = Abbreviations[g.abbreviation];
      const QString name = QString::fromUtf16(a.data(), static_cast<qsizetype>(a.size()));
      return {name, name};
    }
    const Occupation o = MakeOccupation(random_, g.words);
    if (first && made == 1 && g.halfWidthComma) {
      const Occupation second = MakeOccupation(random_, g.words);
      return {o.name + u'､' + second.name, o.reading + u'､' + second.reading};
    }
    return o;
  }

  Random& random_;
  std::vector<GroupPlan> groups_;
  std::map<QString, std::size_t> groupOf_;
  std::vector<std::size_t> free_;  // the groups whose size is not fixed
  int fixedLines_ = 0;
  int fixedCodes_ = 0;
};

}  // namespace

OccupationIndexContent MakeOccupationIndex(Random& random, const std::vector<Entry>& entries,
                                           const std::vector<QString>& given) {
  return IndexMaker(random, entries).Make(given);
}
