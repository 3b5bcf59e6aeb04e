/*
 * Checks which texts count as pinyin and where a tone mark is written. The accepted texts include
 * bare initials and finals as well as whole syllables, while a mark on the wrong vowel or a second
 * mark is refused.
 */
#include "pinyin/PinyinSyllables.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"

namespace zuvo::pinyin {
namespace {

TEST(PinyinSyllablesTest, TellsRealPinyinFromInventedSpellings) {
  struct Row {
    const char* name;
    std::u16string text;
    bool pinyin;
  };
  const Row rows[] = {
      {"vowel", u"a", true},
      {"toned vowel", u"ǎ", true},
      {"initial", u"zh", true},
      {"u-umlaut", u"ü", true},
      {"final", u"üe", true},
      {"syllable", u"zhuang", true},
      {"toned syllable", u"nǚ", true},
      {"ju is written with u", u"ju", true},
      {"v for u-umlaut", u"lv", true},
      {"upper case", u"Bā", true},
      {"look-alike of z", u"{i", false},
      {"made-up number", u"x523", false},
      {"u-umlaut after j", u"jü", false},
      {"no such syllable", u"bü", false},
      {"two marks", u"āá", false},
      {"mark on the a", u"hǎo", true},
      {"mark placed wrong", u"haǒ", false},
      {"toned initial", u"b̄", false},
      {"empty", u"", false},
      {"hanzi", u"鹅", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PinyinSyllables::IsPinyin(row.text), row.pinyin);
  }
}

TEST(PinyinSyllablesTest, ToneMarksGoWhereTheRulesPutThem) {
  struct Row {
    std::u16string plain;
    int tone;
    std::u16string written;
  };
  // An a or e takes the mark, ou puts it on the o, and iu and ui put it on the last vowel. Tone 0
  // leaves the text as it is, and so does zh, which has no vowel to carry a mark.
  const Row rows[] = {{u"hao", 3, u"hǎo"}, {u"xie", 4, u"xiè"}, {u"gou", 1, u"gōu"},
                      {u"liu", 2, u"liú"}, {u"gui", 4, u"guì"}, {u"lü", 4, u"lǜ"},
                      {u"lüe", 4, u"lüè"}, {u"ma", 0, u"ma"},   {u"zh", 1, u"zh"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::U8(row.plain));
    EXPECT_EQ(testing::U8(PinyinSyllables::ApplyTone(row.plain, row.tone)),
              testing::U8(row.written));
  }
  EXPECT_EQ(PinyinSyllables::Units().size(), 47u);
}

}  // namespace
}  // namespace zuvo::pinyin
