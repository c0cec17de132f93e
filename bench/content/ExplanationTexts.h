// The 472 explanation texts in the line forms of the classification's texts.
#pragma once

#include <QString>
#include <vector>

#include "Classification.h"
#include "OccupationIndex.h"
#include "Random.h"

// Entry 0 is the usage text given (the revision lines it lacks are added); the others are made:
// heading line, definition, remarks and notes, exclusions and, for the minor groups, the list of
// the codes that `index` gives them. Entry 316 holds the longest text, 1,205 bytes.
std::vector<QString> MakeExplanationTexts(Random& random, const std::vector<Entry>& entries,
                                          const OccupationIndexContent& index,
                                          const QString& usageText);
