// Readings in half-width katakana, as the occupation index writes them after the "/".
#pragma once

#include <QString>
#include <QStringView>

// The reading of an occupation name: its kana in half-width katakana (voicing marks as separate
// marks), middle dots and commas as "･" and "､", Latin letters, digits, full-width parentheses
// and colons as they stand. A kanji gets a made-up reading of one or two syllables, the same for
// the same kanji everywhere.
QString ReadingOf(QStringView name);
