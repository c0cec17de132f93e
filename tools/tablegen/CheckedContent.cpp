/*
 * Runs every content check first, so that all faults of a run are reported together. Only when the
 * diagnostics hold no fault does it build the table content from the checked headings and node
 * texts and from the source's texts and index.
 */
#include "CheckedContent.h"

#include <map>
#include <string>
#include <vector>

#include "ContentChecks.h"
#include "Headings.h"
#include "Tables.h"

std::optional<TableContent> checkContent(const ContentSource& source, Diagnostics& diagnostics) {
  const std::vector<Heading> headings = checkHeadings(source.headings, diagnostics);
  const std::map<int, std::string> nodeTexts =
      checkNodeTexts(source.nodeTexts, headings, diagnostics);
  checkTexts(source.texts, headings, diagnostics);
  checkIndex(source.index, headings, diagnostics);
  // This counts every fault the diagnostics hold, including any recorded before this call.
  if (diagnostics.count() != 0) return std::nullopt;

  TableContent content;
  for (const Heading& heading : headings) content.headings.push_back(heading.line);
  for (const auto& text : source.texts.texts) content.texts.push_back(*text);
  content.labels = deriveGroupLabels(headings);
  content.outline = deriveOutline(headings, nodeTexts);
  content.index.assign(source.index.lines.begin(), source.index.lines.end());
  return content;
}
