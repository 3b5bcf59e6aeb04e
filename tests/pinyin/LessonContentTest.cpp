/*
 * Checks how lesson content filters its items, picks distractors, builds question ids and
 * validates itself. The items are made in memory by Item and put straight into the primary and
 * review lists. The targets passed in are mostly pointers into those vectors, so a list must not
 * grow while such a pointer is in use.
 */
#include "pinyin/LessonContent.h"

#include <gtest/gtest.h>

#include <set>

#include "PinyinTestSupport.h"
#include "engine/core/Random.h"

namespace zuvo::pinyin {
namespace {

LearningItem Item(std::u16string content, ContentType type = ContentType::Pinyin) {
  LearningItem item;
  item.type = type;
  item.content = std::move(content);
  return item;
}

TEST(LessonContentTest, PrimaryContentLeavesOutClearedAndReviewItems) {
  LessonContent content;
  content.primaryContent = {Item(u"a"), Item(u"o"), Item(u"e")};
  content.primaryContent[1].isPrimary = false;
  content.reviewContent = {Item(u"i")};
  auto primary = content.GetPrimaryContent();
  ASSERT_EQ(primary.size(), 2u);
  // Clearing isPrimary on "o" takes it out without disturbing the order, so "e" moves up to index
  // 1. The full list still counts it: 3 + 1 = 4.
  EXPECT_EQ(primary[1]->content, u"e");
  EXPECT_EQ(content.GetAllContent().size(), 4u);
  EXPECT_EQ(content.GetContentByType(ContentType::Character).size(), 0u);
}

TEST(LessonContentTest, DistractorsAreOtherTextsOfTheSameKind) {
  LessonContent content;
  content.primaryContent = {Item(u"a"), Item(u"o"), Item(u"e"),
                            Item(u"鹅", ContentType::Character)};
  content.reviewContent = {Item(u"o"), Item(u"a")};  // a repeat of the target is no distractor
  const LearningItem* target = &content.primaryContent[0];
  std::set<std::vector<std::u16string>> orders;
  // Fixed seeds make the shuffles repeatable, and twenty of them are enough here to meet both
  // orders.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    // Three are asked for but two come back: the repeated "o" counts once, and the character is of
    // another kind. A short supply is not padded.
    auto all = content.GenerateSimpleDistractors(target, 3);
    EXPECT_EQ(std::set<std::u16string>(all.begin(), all.end()),
              (std::set<std::u16string>{u"o", u"e"}));
    orders.insert(all);
    EXPECT_EQ(content.GenerateSimpleDistractors(target, 1).size(), 1u);
  }
  EXPECT_EQ(orders.size(), 2u);  // both orders occur
}

TEST(LessonContentTest, QuestionIdsAndValidity) {
  LessonContent content;
  content.primaryContent = {Item(u"a"), Item(u"o")};
  EXPECT_EQ(content.GenerateQuestionDataId(&content.primaryContent[1], QuestionType::ListenChoose),
            u"question_1_ListenChoose");
  content.lessonId = u"01";
  LearningItem stranger = Item(u"x");
  // An item outside the lesson gets index -1 and still yields an id.
  EXPECT_EQ(content.GenerateQuestionDataId(&stranger, QuestionType::MatchPairs),
            u"01_q_-1_MatchPairs");
  EXPECT_FALSE(content.IsValid());  // no lesson name
  content.lessonName = u"单韵母";
  EXPECT_TRUE(content.IsValid());
  content.primaryContent.push_back(Item(u""));
  EXPECT_FALSE(content.IsValid());
  std::u16string error;
  EXPECT_FALSE(content.primaryContent.back().IsValid(error));
  EXPECT_EQ(error, u"学习内容不能为空");
}

TEST(LessonContentTest, DisplayTextFallsBackToContent) {
  LearningItem item = Item(u"e");
  EXPECT_EQ(item.GetDisplayText(), u"e");
  item.displayText = u"鹅";
  EXPECT_EQ(item.GetDisplayText(), u"鹅");
}

}  // namespace
}  // namespace zuvo::pinyin
