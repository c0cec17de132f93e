#include "Vcl/LineText.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace vcl {

namespace {

// Characters on either side of a position looked at to find the grapheme boundary next to it, at
// first; a cluster reaching the end of that stretch doubles it.
constexpr int Reach = 256;

// The grapheme boundary next to `position` in the direction `forward`, or -1 if the stretch looked
// at ends before one can be told.
int BoundaryNear(const QString& text, int position, bool forward, int reach) {
  const int size = static_cast<int>(text.size());
  const int from = std::max(0, position - reach);
  const int to = std::min(size, position + reach);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Shown(text.mid(from, to - from)));
  finder.setPosition(position - from);
  const int boundary =
      static_cast<int>(forward ? finder.toNextBoundary() : finder.toPreviousBoundary());
  if (boundary < 0) return -1;
  if ((boundary == to - from && to < size) || (boundary == 0 && from > 0)) return -1;
  return from + boundary;
}

int Boundary(const QString& text, int position, bool forward) {
  for (int reach = Reach;; reach *= 2) {
    const int boundary = BoundaryNear(text, position, forward, reach);
    if (boundary >= 0) return boundary;
  }
}

// Qt's line edit takes these for blanks (shown as spaces or spaces already) and for word
// separators.
bool IsBlank(QChar c) {
  return c.unicode() < 0x20 || c.isSpace();
}

bool IsSeparator(QChar c) {
  switch (c.unicode()) {
    case '.':
    case ',':
    case '?':
    case '!':
    case '@':
    case '#':
    case '$':
    case ':':
    case ';':
    case '-':
    case '<':
    case '>':
    case '[':
    case ']':
    case '(':
    case ')':
    case '{':
    case '}':
    case '=':
    case '/':
    case '+':
    case '%':
    case '&':
    case '^':
    case '*':
    case '\'':
    case '"':
    case '`':
    case '~':
    case '|':
      return true;
    default:
      return false;
  }
}

}  // namespace

QString Shown(QString text) {
  for (QChar& c : text) {
    if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      c = u' ';
    }
  }
  return text;
}

int NextCharacter(const QString& text, int position) {
  if (position < 0 || position >= text.size()) return position;
  return Boundary(text, position, true);
}

int PreviousCharacter(const QString& text, int position) {
  if (position <= 0 || position > text.size()) return position;
  return Boundary(text, position, false);
}

int NextWord(const QString& text, int position) {
  const int size = static_cast<int>(text.size());
  if (position < 0 || position >= size) return position;
  if (IsSeparator(text.at(position))) {
    while (position < size && IsSeparator(text.at(position))) ++position;
  } else {
    while (position < size && !IsBlank(text.at(position)) && !IsSeparator(text.at(position))) {
      ++position;
    }
  }
  while (position < size && IsBlank(text.at(position))) ++position;
  return position;
}

int PreviousWord(const QString& text, int position) {
  if (position <= 0 || position > text.size()) return position;
  while (position > 0 && IsBlank(text.at(position - 1))) --position;
  if (position > 0 && IsSeparator(text.at(position - 1))) {
    while (position > 0 && IsSeparator(text.at(position - 1))) --position;
  } else {
    while (position > 0 && !IsBlank(text.at(position - 1)) && !IsSeparator(text.at(position - 1))) {
      --position;
    }
  }
  return position;
}

}  // namespace vcl
