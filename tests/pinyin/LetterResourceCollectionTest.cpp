/*
 * Checks how LetterResourceCollection finds, defaults, replaces and removes the resource set of a
 * letter. Lookups ignore case, including for ü, and take the first set that matches. A missing
 * sticker or sound falls back to the collection's default, while a missing picture or guide sound
 * stays empty.
 */
#include "pinyin/LetterResourceCollection.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"

namespace zuvo::pinyin {
namespace {

TEST(LetterResourceCollectionTest, LettersMatchIgnoringCaseWithDefaults) {
  LetterResourceCollection c;
  // The third set differs from the first only in case. It is assigned directly, which bypasses the
  // replacing done by AddLetterResource, and the first set has to win.
  c.letterResources = {{u"a", u"贴/a", u"图/a", u"音/a", u"导/a"},
                       {u"ü", u"贴/ü", u"", u"", u""},
                       {u"A", u"贴/A2", u"", u"", u""}};
  c.defaultSticker = u"贴/默认";
  c.defaultAudio = u"音/默认";
  struct Row {
    const char* name;
    std::u16string letter, sticker, audio, image, guide;
  };
  const Row rows[] = {
      {"own set", u"a", u"贴/a", u"音/a", u"图/a", u"导/a"},
      {"upper case finds the first set", u"A", u"贴/a", u"音/a", u"图/a", u"导/a"},
      {"upper case u-umlaut", u"Ü", u"贴/ü", u"音/默认", u"", u""},
      {"no set: defaults, no picture", u"zh", u"贴/默认", u"音/默认", u"", u""},
      {"empty letter", u"", u"贴/默认", u"音/默认", u"", u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(c.GetSticker(row.letter), row.sticker);
    EXPECT_EQ(c.GetAudioClip(row.letter), row.audio);
    EXPECT_EQ(c.GetImageSprite(row.letter), row.image);
    EXPECT_EQ(c.GetGuideAudioClip(row.letter), row.guide);
  }
}

TEST(LetterResourceCollectionTest, AddingReplacesWithAWarning) {
  testing::LogCatcher log;
  LetterResourceCollection c;
  c.AddLetterResource({u"b", u"贴/b", u"", u"", u""});
  c.AddLetterResource({u"p", u"贴/p", u"", u"", u""});
  // "B" replaces "b": the old set is removed and the new one goes to the end, which gives p, B.
  // The set with an empty letter that follows is not stored.
  c.AddLetterResource({u"B", u"贴/B", u"", u"", u""});
  c.AddLetterResource({u"", u"贴/空", u"", u"", u""});
  EXPECT_EQ(c.GetAllLetters(), (std::vector<std::u16string>{u"p", u"B"}));
  EXPECT_TRUE(log.Contains(u"字母 'B' 的资源已存在，将被替换"));
  EXPECT_TRUE(c.RemoveLetterResource(u"b"));
  EXPECT_FALSE(c.HasLetterResource(u"B"));
  // A sound alone makes a set valid, but a guide sound alone does not.
  EXPECT_TRUE((LetterResourceSet{u"x", u"", u"", u"音/x", u""}).IsValid());
  EXPECT_FALSE((LetterResourceSet{u"x", u"", u"", u"", u"导/x"}).IsValid());
}

}  // namespace
}  // namespace zuvo::pinyin
