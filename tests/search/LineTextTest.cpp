// The steps of the caret by a character and by a word, found in the text around the caret, are
// those of Qt's layout of the whole shown text, at every position of a text of mixed scripts.
#include <gtest/gtest.h>

#include <QTextLayout>

#include "Vcl/LineText.h"

namespace {

// ASCII words, punctuation and blanks, kana and kanji, surrogate pairs, letters with combining
// marks, a CR LF pair (shown as two spaces), a tab, other control characters, the replacement
// character, a no-break space and an ideographic space, an emoji sequence and a flag.
const char16_t kText[] =
    u"ab cd, ef.gh--(ij) k'l \"m\" a/b+c 日本語の、説明。かな カナ\U0002000B\U0002000Bx "
    u"e\u0301\u0302f \r\nz\tq\u0007r \uFFFD\uFFFDs\u00A0t\u3000u "
    u"\U0001F469\u200D\U0001F4BB \U0001F1EF\U0001F1F5!? $%^&*`~|;: <=>[]{} @#\u2028\u2029end";

class LineTextTest : public testing::Test {
 protected:
  void SetUp() override {
    layout_.setText(vcl::Shown(text_));
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
  }

  const QString text_ = QString::fromUtf16(kText);
  QTextLayout layout_;
};

TEST_F(LineTextTest, StepsByCharacterAsQtsLayout) {
  for (int i = 0; i <= text_.size(); ++i) {
    EXPECT_EQ(vcl::NextCharacter(text_, i), layout_.nextCursorPosition(i)) << i;
    EXPECT_EQ(vcl::PreviousCharacter(text_, i), layout_.previousCursorPosition(i)) << i;
  }
}

TEST_F(LineTextTest, StepsByWordAsQtsLayout) {
  for (int i = 0; i <= text_.size(); ++i) {
    EXPECT_EQ(vcl::NextWord(text_, i), layout_.nextCursorPosition(i, QTextLayout::SkipWords)) << i;
    EXPECT_EQ(vcl::PreviousWord(text_, i),
              layout_.previousCursorPosition(i, QTextLayout::SkipWords))
        << i;
  }
}

// A cluster longer than the stretch first looked at: a letter with many combining marks.
TEST(LineTextLongClusterTest, StepsOverAClusterOfAnyLength) {
  const QString text = "a" + QString(2000, QChar(0x0301)) + "b";
  EXPECT_EQ(vcl::NextCharacter(text, 0), 2001);
  EXPECT_EQ(vcl::PreviousCharacter(text, 2001), 0);
  EXPECT_EQ(vcl::NextCharacter(text, 1000), 2001);
}

}  // namespace
