/*
 * Pins down how text of unknown quality is shortened and made valid UTF-8 before it is quoted, and
 * how its characters are counted. Expected values are spelled as bytes, so the results do not
 * depend on the encoding of this source.
 */
#include "classlib/core/quote.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/text_edits.h"

namespace classlib {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";
const std::string kEllipsis = "\xE2\x80\xA6";

using classlib::testing::Repeat;

TEST(Quote, CutsLongInputAndMakesEveryByteValidText) {
  // Sixty characters is the limit, and the ellipsis comes on top of it.
  const std::string sixty(60, 'a');
  const struct {
    const char* What;
    std::string Text;
    std::string Excerpt;
  } cases[] = {
      {"short", "clPink", "clPink"},
      {"empty", "", ""},
      {"exactly the limit", sixty, sixty},
      {"one past the limit", sixty + "b", sixty + kEllipsis},
      {"a megabyte", std::string(1 << 20, 'x'), std::string(60, 'x') + kEllipsis},
      // Characters, not bytes, are counted, and a cut never splits one.
      {"two-byte characters", Repeat("\xC5\x82", 61), Repeat("\xC5\x82", 60) + kEllipsis},
      {"valid four-byte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"Latin-1 byte", "caf\xE9", "caf" + kFffd},
      {"lone continuation", "a\x80z", "a" + kFffd + "z"},
      {"truncated sequence", "a\xE2\x80", "a" + kFffd + kFffd},
      {"overlong slash", "\xC0\xAF", kFffd + kFffd},
      {"surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
      {"past U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
      {"control characters", std::string("a\nb\0c\x7F", 6),
       "a" + kFffd + "b" + kFffd + "c" + kFffd},
      {"C1 control", "\xC2\x85", kFffd},
  };
  // Each byte that is not part of a valid sequence gets its own replacement, so a three-byte
  // surrogate gives three. A control character that is validly encoded gives one, even when it
  // takes two bytes, as C2 85 does.
  for (const auto& c : cases) EXPECT_EQ(Excerpt(c.Text), c.Excerpt) << c.What;
  EXPECT_EQ(Quote("clPink"), "\"clPink\"");
}

TEST(Quote, CountsCharacters) {
  EXPECT_EQ(CharacterCount(""), 0u);
  EXPECT_EQ(CharacterCount("Bez szablonow"), 13u);
  EXPECT_EQ(CharacterCount("\xC5\x82\xF0\x9F\x98\x80"), 2u);
  EXPECT_EQ(CharacterCount("\xFF\xFE"), 2u);
  EXPECT_TRUE(IsValidUtf8("Bez szablon\xC3\xB3w"));
  EXPECT_FALSE(IsValidUtf8("caf\xE9"));
}

}  // namespace
}  // namespace classlib
