// The UTF-8 / UTF-16 edge conversions: plain, CJK and astral texts round-trip; broken input
// becomes U+FFFD one unit or byte at a time.
#include <gtest/gtest.h>

#include "engine/core/Utf.h"

namespace {

TEST(UtfTest, TextsRoundTrip) {
  for (std::u16string text :
       {std::u16string(), std::u16string(u"abc"), std::u16string(u"天地人"),
        std::u16string(u"a\u00e9\u4e2d\U0001F600z"), std::u16string(100000, u'字')}) {
    EXPECT_EQ(engine::ToUtf16(engine::ToUtf8(text)), text);
  }
  EXPECT_EQ(engine::ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

TEST(UtfTest, BrokenInputBecomesReplacementCharacters) {
  struct Row {
    const char* name;
    std::string utf8;
    std::u16string utf16;
  } rows[] = {
      {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
      {"cut sequence at the end", "a\xE4\xB8", u"a\uFFFD\uFFFD"},
      {"invalid lead byte", "\xFF", u"\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(engine::ToUtf16(row.utf8), row.utf16);
  }
  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  EXPECT_EQ(engine::ToUtf8(lone),
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
