// Writing the tables as C++: constant-initialised arrays of std::string_view over string
// literals, so the program holds them in read-only data and does no work at start-up.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "Tables.h"

struct TableContent {
  std::vector<std::string_view> headings;
  std::vector<std::string_view> texts;
  GroupLabels labels;
  OutlineTree outline;
  std::vector<std::string_view> index;
};

// Writes the source that defines the declarations of data/Unit2.h.
void WriteTables(std::ostream& out, const TableContent& content);
