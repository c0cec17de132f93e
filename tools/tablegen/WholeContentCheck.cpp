/*
 * Runs every content check in turn, so that each file's faults are reported in one run. Only when
 * no fault was reported at all, reading faults included, does it gather the tables' content from
 * the headings and the sources.
 */
#include "WholeContentCheck.h"

#include <map>
#include <string>
#include <vector>

#include "ChecksAgainstHeadings.h"
#include "Headings.h"
#include "Tables.h"

std::optional<TableContent> CheckContent(const ContentSource& source, Diagnostics& diagnostics) {
  const std::vector<Heading> headings = CheckHeadings(source.headings, diagnostics);
  // Later checks take the parsed headings even when these have faults.
  const std::map<int, std::string> nodeTexts =
      CheckNodeTexts(source.nodeTexts, headings, diagnostics);
  CheckTexts(source.texts, headings, diagnostics);
  CheckIndex(source.index, headings, diagnostics);
  // Count covers every fault reported since the files were read, not only those of these checks.
  if (diagnostics.Count() != 0) return std::nullopt;

  TableContent content;
  for (const Heading& heading : headings) content.headings.push_back(heading.line);
  // With no fault reported, every text is present, since a missing text file is a fault of reading
  // the folder.
  for (const auto& text : source.texts.texts) content.texts.push_back(*text);
  content.labels = DeriveGroupLabels(headings);
  content.outline = DeriveOutline(headings, nodeTexts);
  content.index.assign(source.index.lines.begin(), source.index.lines.end());
  return content;
}
