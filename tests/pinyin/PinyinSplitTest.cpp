/*
 * Checks by example how Split cuts text into an initial and a spoken final, and how StripTone
 * removes tone marks. The expected parts are lower case and carry no tone. A u directly after y,
 * j, q or x comes back as ü, so yuán gives y and üan, while after w, zh or l it stays u.
 */
#include "pinyin/PinyinSplit_zandor_20260604.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"

namespace zuvo::pinyin {
namespace {

TEST(PinyinSplitTest, SplitsInitialAndSpokenFinal) {
  struct Row {
    const char* name;
    std::u16string pinyin, initial, final;
  };
  const Row rows[] = {
      {"two-letter initial", u"zhī", u"zh", u"i"},
      {"plain syllable", u"shàng", u"sh", u"ang"},
      {"no initial", u"a", u"", u"a"},
      {"l with u-umlaut", u"lǜ", u"l", u"ü"},
      {"upper case", u"LÜ", u"l", u"ü"},
      {"yu is y and u-umlaut", u"yu", u"y", u"ü"},
      {"ju", u"jū", u"j", u"ü"},
      {"qu", u"qù", u"q", u"ü"},
      {"xu", u"xu", u"x", u"ü"},
      {"yue", u"yuè", u"y", u"üe"},
      {"yuan", u"yuán", u"y", u"üan"},
      {"yun", u"yún", u"y", u"ün"},
      {"jue", u"jué", u"j", u"üe"},
      {"you keeps its o", u"yǒu", u"y", u"ou"},
      {"wu keeps its u", u"wǔ", u"w", u"u"},
      {"zhu keeps its u", u"zhū", u"zh", u"u"},
      {"lu keeps its u", u"lù", u"l", u"u"},
      {"only the beginning is split", u"nihao", u"n", u"ihao"},
      {"empty", u"", u"", u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto [initial, final] = PinyinSplit_zandor_20260604::Split(row.pinyin);
    EXPECT_EQ(testing::U8(initial), testing::U8(row.initial));
    EXPECT_EQ(testing::U8(final), testing::U8(row.final));
  }
}

TEST(PinyinSplitTest, StripToneKeepsVAndSpaces) {
  // Only the tone and the capital go: Lǚ becomes lü with its dots kept, v is not turned into ü,
  // and the outer blanks stay.
  EXPECT_EQ(testing::U8(PinyinSplit_zandor_20260604::StripTone(u" Lǚ v ")), " lü v ");
  EXPECT_EQ(PinyinSplit_zandor_20260604::StripTone(u""), u"");
}

}  // namespace
}  // namespace zuvo::pinyin
