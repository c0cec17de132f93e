// Checks of the explanation texts, the outline's node texts and the occupation index against
// the headings. Each reports every fault it finds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ContentFiles.h"
#include "Diagnostics.h"
#include "Headings.h"

void CheckTexts(const TextFolder& folder, const std::vector<Heading>& headings,
                Diagnostics& diagnostics);

// Returns the node texts by entry number; lines with a fault are left out.
std::map<int, std::string> CheckNodeTexts(const LineFile& file,
                                          const std::vector<Heading>& headings,
                                          Diagnostics& diagnostics);

void CheckIndex(const LineFile& file, const std::vector<Heading>& headings,
                Diagnostics& diagnostics);
