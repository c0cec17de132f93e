// Code page 932 at the edges of the generator: the headings and the given lines are read, and
// the content is written, in it; everything in between is Unicode.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

inline QString FromCodePage(const QByteArray& bytes) {
  QStringDecoder decoder("CP932", QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) throw std::runtime_error("text that is not code page 932");
  return text;
}

inline QByteArray ToCodePage(const QString& text) {
  QStringEncoder encoder("CP932", QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError())
    throw std::runtime_error("no code page 932 form for: " + text.toStdString());
  return bytes;
}
