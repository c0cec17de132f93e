// Occupation names in the style of the classification, each with its reading.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "Classification.h"
#include "Random.h"

struct Occupation {
  QString name;
  QString reading;
};

// The words of a minor group's own name that its occupations are named after: the name split
// at its middle dots, commas, parentheses and "の", without "その他の", "職業" and a closing
// character for the person ("工" of "組立工", but not of "加工").
std::vector<QString> GroupWords(const Entry& group);

// A name made of the group's words and the common vocabulary, with its reading.
Occupation MakeOccupation(Random& random, const std::vector<QString>& groupWords);

// Bytes of the text in code page 932: one for ASCII and half-width katakana, two otherwise.
int CodePageLength(QStringView text);
