// The classification's entries as the real headings give them: kind, code and name of each.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

struct Entry {
  enum class Kind { Edition, MajorGroup, Part, MediumGroup, MinorGroup };

  int number;
  Kind kind;
  QString code;     // empty for the edition entry
  QString name;     // the heading after its code and blank (the edition title for entry 0)
  QString heading;  // without indentation
};

// The 472 entries of a headings file (code page 932, one heading per line).
std::vector<Entry> ReadHeadings(const std::filesystem::path& file);
