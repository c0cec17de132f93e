// A line edit's text as Qt's line edit lays it out: what it shows, and where its caret steps by a
// character or by a word.
#pragma once

#include <QString>

namespace vcl {

// The text as Qt's line edit shows it: control characters other than the tab and the line and
// paragraph separators become spaces.
QString Shown(QString text);

// Where Qt's line edit puts the caret from `position` of `text` by a character forward or back: to
// the next or the previous boundary between grapheme clusters (a surrogate pair, a letter with its
// combining marks) of the shown text. Only the text near `position` is looked at.
int NextCharacter(const QString& text, int position);
int PreviousCharacter(const QString& text, int position);

// Where Qt's line edit puts the caret from `position` by a word forward or back. Forward: past a
// run of word separators (punctuation such as . , - ( ) /), or else past the characters up to the
// next blank or separator; then past the blanks that follow. Back: past the blanks before the
// position, then past the separators or the word before them.
int NextWord(const QString& text, int position);
int PreviousWord(const QString& text, int position);

}  // namespace vcl
