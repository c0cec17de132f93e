/*
 * Builds the outline's node texts and child counts and the per-entry major and medium group labels
 * from checked headings. Each vector holds one element per heading, in heading order.
 */
#include "Tables.h"

OutlineTree DeriveOutline(const std::vector<Heading>& headings,
                          const std::map<int, std::string>& nodeTexts) {
  OutlineTree outline;
  for (std::size_t n = 0; n < headings.size(); ++n) {
    // Node texts are keyed by 0-based entry index.
    const auto text = nodeTexts.find(static_cast<int>(n));
    // The view points into nodeTexts or into the headings' file, and it is copied into the
    // outline's strings.
    outline.texts.emplace_back(text != nodeTexts.end() ? std::string_view(text->second)
                                                       : headings[n].unindented);
  }
  outline.childCounts = CountChildren(headings);
  return outline;
}

GroupLabels DeriveGroupLabels(const std::vector<Heading>& headings) {
  GroupLabels labels;
  std::string_view majorGroup;  // the heading of the last major group
  std::string major, medium;
  for (const Heading& heading : headings) {
    switch (heading.kind) {
      case EntryKind::Edition:
        major.clear();
        medium.clear();
        break;
      case EntryKind::MajorGroup:
        majorGroup = heading.unindented;
        major = majorGroup;
        medium.clear();
        break;
      case EntryKind::Part:
        // A part's label joins the last major group's heading with the part's heading, one blank
        // between.
        major = std::string(majorGroup) + ' ' + std::string(heading.unindented);
        medium.clear();
        break;
      case EntryKind::MediumGroup:
        // Minor groups keep the labels of the entries above them, so a minor group gets its medium
        // group's heading.
        medium = heading.unindented;
        break;
      case EntryKind::MinorGroup:
      case EntryKind::Malformed:
        break;
    }
    labels.major.push_back(major);
    labels.medium.push_back(medium);
  }
  return labels;
}
