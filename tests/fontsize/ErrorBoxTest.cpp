// The application's error box: an exception that escapes a handler is shown, and the program goes
// on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "ErrorBoxWatch.h"
#include "System/Cp932.h"
#include "System/SysUtils.h"
#include "Vcl/Application.h"
#include "Vcl/Dispatch.h"

namespace {

struct FullStopCase {
  const char* utf8;
  const char* expected;
};

// The full stop follows a last character that sorts after "." in byte order.
TEST(ErrorBoxTextTest, AddsAFullStopAfterCharactersThatSortAfterIt) {
  const FullStopCase cases[] = {
      {"'' は整数ではありません", "'' は整数ではありません."},
      {"abc", "abc."},
      {"abc.", "abc."},
      {"abc-", "abc-"},   // 0x2D
      {"abc!", "abc!"},   // 0x21
      {"abc/", "abc/."},  // 0x2F
      {"1", "1."},
      {"ー", "ー."},  // 0x81 0x5B
      {"ｱ", "ｱ."},    // single-byte katakana, 0xB1
      {"", ""},
  };
  for (const FullStopCase& c : cases) {
    EXPECT_EQ(vcl::ErrorBoxText(sys::ToCodePage(QString::fromUtf8(c.utf8))),
              sys::ToCodePage(QString::fromUtf8(c.expected)))
        << c.utf8;
  }
}

// "職業分類", the application title.
const QString Title = QString::fromUtf8("職業分類");

TEST(ErrorBoxTest, ShowsTheMessageUnderTheTitleWithAStopIconAndOneButton) {
  ErrorBoxWatch watch;
  vcl::Application->ShowException(sys::ToCodePage(QString::fromUtf8("'12 ' は整数ではありません")));
  const auto boxes = watch.Take();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, Title);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("'12 ' は整数ではありません."));
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_TRUE(boxes[0].modal);
}

// Both the platform's errors and any other exception reach the box; the dispatch returns.
TEST(ErrorBoxTest, DispatchShowsAnEscapingExceptionAndGoesOn) {
  ErrorBoxWatch watch;
  bool after = false;
  vcl::Dispatch([] { sys::StrToInt("x"); });
  vcl::Dispatch([] { throw std::runtime_error("out of order"); });
  vcl::Dispatch([&] { after = true; });
  const auto boxes = watch.Take();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("'x' は整数ではありません."));
  EXPECT_EQ(boxes[1].text, QString::fromUtf8("out of order."));
  EXPECT_TRUE(after);
}

}  // namespace
