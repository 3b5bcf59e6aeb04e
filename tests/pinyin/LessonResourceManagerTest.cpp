/*
 * Checks how LessonResourceManager turns card definitions, letters and lesson content into
 * resource names. The first test goes through the flow's question bank and then the prefab
 * mappings. The second follows a letter from the caches to the letter collection and its defaults.
 * The third checks which learning items a flow exposes. Resource names are plain strings
 * throughout, so no asset has to exist, and a lookup that finds nothing yields an empty string.
 */
#include "pinyin/LessonResourceManager.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"

namespace zuvo::pinyin {
namespace {

// Builds one complete set and one set with sound only, so "b" shows what happens when a sticker or
// picture is empty. Without the defaults, a missing sticker has nothing to fall back on.
std::shared_ptr<LetterResourceCollection> Collection(bool withDefaults) {
  auto c = std::make_shared<LetterResourceCollection>();
  c->letterResources.push_back({u"a", u"贴纸/a", u"图/a", u"音/a", u"引导/a"});
  c->letterResources.push_back({u"b", u"", u"", u"音/b", u""});
  if (withDefaults) {
    c->defaultSticker = u"贴纸/默认";
    c->defaultAudio = u"音/默认";
  }
  return c;
}

CardDef Def(CardType type, QuestionType q = QuestionType::ListenChoose) {
  CardDef d;
  d.type = type;
  d.questionType = q;
  return d;
}

TEST(LessonResourceManagerTest, TemplatesForCardDefinitions) {
  auto bank = std::make_shared<QuestionBank>();
  // The type of this definition is left at its default. The rows below rely on that default being
  // ListenChoose, the same value Def uses.
  QuestionTypeDefinition choose;
  choose.questionPrefab = u"卡片/听音选择";
  bank->questionTypes.push_back(choose);
  auto flow = std::make_shared<LessonFlow>();
  flow->questionBank = bank;
  LessonResourceManager resources;
  resources.SetLessonFlow(flow);
  // DisplayHint is listed twice so that list order decides, and GuideTutorial is left out so that
  // one card type has no mapping. FinalReview has its own entry here, yet the bank's
  // listen-and-choose prefab wins while a bank is present.
  resources.cardPrefabs = {{CardType::Question, u"卡片/题目", u""},
                           {CardType::FinalReview, u"卡片/总复习", u""},
                           {CardType::DisplayHint, u"卡片/讲解", u""},
                           {CardType::DisplayHint, u"卡片/讲解-第二个", u""}};
  struct Row {
    const char* name;
    CardDef def;
    std::u16string prefab;
  };
  const Row rows[] = {
      {"question from the bank", Def(CardType::Question), u"卡片/听音选择"},
      {"question type not in the bank", Def(CardType::Question, QuestionType::PinyinFlow),
       u"卡片/题目"},
      {"final review runs on listen-and-choose", Def(CardType::FinalReview), u"卡片/听音选择"},
      {"first mapping wins", Def(CardType::DisplayHint), u"卡片/讲解"},
      {"no mapping", Def(CardType::GuideTutorial), u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(testing::U8(resources.GetPrefabByCardDef(row.def)), testing::U8(row.prefab));
  }
  // The bank is removed after SetLessonFlow, and the manager sees the change through the shared
  // flow. FinalReview then drops back to its own mapping.
  flow->questionBank = nullptr;
  EXPECT_EQ(resources.GetPrefabByCardDef(Def(CardType::FinalReview)), u"卡片/总复习");
}

TEST(LessonResourceManagerTest, SoundsAreCachedByExactText) {
  LessonResourceManager resources;
  resources.SetLetterResourceCollection(Collection(true));
  resources.Initialize();
  // Both letters have a sound, so two clips are cached, but only "a" has a sticker. Empty names
  // are not put in the cache.
  EXPECT_EQ(resources.AudioCacheSize(), 2u);
  EXPECT_EQ(resources.StickerCacheSize(), 1u);
  EXPECT_EQ(resources.GetAudioClip(u"A"), u"音/a");  // the collection ignores case
  EXPECT_EQ(resources.AudioCacheSize(), 3u);         // and now "A" is cached too
  // A letter without a set gets the default sound. Pictures have no default, so the empty image of
  // "b" comes back empty.
  EXPECT_EQ(resources.GetAudioClip(u"zh"), u"音/默认");
  EXPECT_EQ(resources.GetImageSprite(u"b"), u"");
  EXPECT_EQ(resources.GetImageSprite(u"A"), u"图/a");

  std::u16string normal, selected, correct;
  EXPECT_TRUE(resources.TryGetSticker(u"b", normal, selected, correct));
  EXPECT_EQ(normal, u"贴纸/默认");
  EXPECT_EQ(correct, u"贴纸/默认");

  LessonResourceManager bare;
  bare.SetLetterResourceCollection(Collection(false));
  // The three strings still hold the default sticker from the call above. A failed lookup must
  // therefore clear them as well as return false, which the empty check on `normal` proves.
  EXPECT_FALSE(bare.TryGetSticker(u"b", normal, selected, correct));
  EXPECT_TRUE(normal.empty());
  // With neither a collection nor a flow set, the getters return empty values or null.
  LessonResourceManager none;
  EXPECT_EQ(none.GetAudioClip(u"a"), u"");
  EXPECT_TRUE(none.GetPrimaryContent().empty());
  EXPECT_EQ(none.GetLearningItem(0), nullptr);
}

TEST(LessonResourceManagerTest, ContentOfTheFlow) {
  auto content = std::make_shared<LessonContent>();
  content->lessonName = u"试验";
  content->primaryContent.resize(2);
  content->primaryContent[0].content = u"a";
  content->primaryContent[1].content = u"o";
  // Items that are not primary are filtered out. Of the two items one remains, so index 1 is out
  // of range and gives null, and the statistics report 1.
  content->primaryContent[1].isPrimary = false;
  auto flow = std::make_shared<LessonFlow>();
  flow->lessonContent = content;
  LessonResourceManager resources;
  resources.SetLessonFlow(flow);
  resources.Initialize();
  EXPECT_EQ(resources.GetPrimaryContent().size(), 1u);
  EXPECT_EQ(resources.GetLearningItem(0)->content, u"a");
  EXPECT_EQ(resources.GetLearningItem(1), nullptr);
  EXPECT_NE(testing::U8(resources.GetResourceStats()).find("- 学习项数量: 1"), std::string::npos);
}

}  // namespace
}  // namespace zuvo::pinyin
