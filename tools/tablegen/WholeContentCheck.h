// The whole classification content, read from its files, and the one check of all of it that
// stands before any table is written.
#pragma once

#include <optional>

#include "ContentFiles.h"
#include "Diagnostics.h"
#include "Emitter.h"

struct ContentSource {
  LineFile headings;
  LineFile nodeTexts;
  TextFolder texts;
  LineFile index;
};

// Checks every part of the content and reports each fault. When `diagnostics` holds no fault at
// all, those of reading the files included, it gives the tables' content, which views the bytes
// of `source`; otherwise nothing.
std::optional<TableContent> CheckContent(const ContentSource& source, Diagnostics& diagnostics);
