// Code page 932 read at the edges of the generator: the headings and the given lines. The
// content is written back with Cp (tests/fixture); everything in between is Unicode.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <stdexcept>

inline QString FromCodePage(const QByteArray& bytes) {
  QStringDecoder decoder("CP932", QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) throw std::runtime_error("text that is not code page 932");
  return text;
}
