/*
 * Pins the file name that GetAudioFileName builds from a toned syllable: marks are dropped, ü is
 * written v, and the tone digit and .mp3 follow, so lǜ gives lv4.mp3. Without a mark the digit is
 * 0, with several marks the last one decides, and empty input gives an empty name.
 */
#include "pinyin/PinyinUtils.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"

namespace zuvo::pinyin {
namespace {

TEST(PinyinUtilsTest, SoundFileNamesFromTonedSyllables) {
  struct Row {
    const char* name;
    std::u16string pinyin;
    std::u16string file;
  };
  const Row rows[] = {
      {"u-umlaut tone 4", u"lǜ", u"lv4.mp3"},
      {"u-umlaut tone 3", u"nǚ", u"nv3.mp3"},
      {"u-umlaut without mark", u"lü", u"lv0.mp3"},
      {"tone 1 inside a syllable", u"zhāng", u"zhang1.mp3"},
      {"no tone", u"ma", u"ma0.mp3"},
      {"tone 2", u"yuán", u"yuan2.mp3"},
      {"u after j stays u", u"jú", u"ju2.mp3"},
      {"every u-umlaut row vowel", u"ǖǘ", u"vv2.mp3"},
      {"last mark decides", u"nǐhǎo", u"nihao3.mp3"},
      {"upper case marks are not in the table", u"Ā", u"Ā0.mp3"},
      {"not trimmed", u" a", u" a0.mp3"},
      {"empty", u"", u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(testing::U8(PinyinUtils::GetAudioFileName(row.pinyin)), testing::U8(row.file));
  }
}

}  // namespace
}  // namespace zuvo::pinyin
