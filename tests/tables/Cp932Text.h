// Expected table cells are written in the tests as UTF-8 and compared in code page 932, the
// tables' encoding, as the program's converter (Qt's "CP932") gives it.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringEncoder>
#include <string>
#include <string_view>

inline std::string cp932(std::string_view utf8) {
  QStringEncoder encoder("CP932");
  const QByteArray bytes =
      encoder.encode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  EXPECT_FALSE(encoder.hasError()) << "not in code page 932: " << utf8;
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline constexpr std::string_view CrLf = "\r\n";

// Lines joined by CR LF, as the explanation texts are stored.
inline std::string crLfLines(std::initializer_list<std::string_view> utf8Lines) {
  std::string text;
  bool first = true;
  for (const std::string_view line : utf8Lines) {
    if (!first) text += CrLf;
    text += cp932(line);
    first = false;
  }
  return text;
}
