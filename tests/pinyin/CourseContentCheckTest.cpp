#include "pinyin/CourseContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PinyinTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTypes.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/PinyinComponents.h"

namespace zuvo::pinyin {
namespace {

TEST(CourseContentCheckTest, AuthoredCourseHasNoErrors) {
  engine::RegisterRenderTypes();
  engine::AudioSystem::RegisterComponents();
  RegisterComponents();
  engine::Engine engine;  // once types are registered the check copies the cards' templates
  testing::ScopedCourseContent content;
  ValidationResult result = CourseContentCheck::CheckCourse(Resource::Instance());
  EXPECT_FALSE(result.HasErrors()) << testing::U8(CourseContentCheck::Describe(result));
  // Every lesson is written: no flow is missing.
  EXPECT_EQ(result.warnings.size(), 0u) << testing::U8(CourseContentCheck::Describe(result));
}

TEST(CourseContentCheckTest, AuthoredFlowsAreCleanAndTheirEstimatesCurrent) {
  engine::RegisterRenderTypes();
  engine::AudioSystem::RegisterComponents();
  RegisterComponents();
  engine::Engine engine;  // once types are registered the check copies the cards' templates
  testing::ScopedCourseContent content;
  const std::vector<std::u16string> paths = FeatureShowcaseCarouselMono::CachedResourcePaths();
  ASSERT_EQ(paths.size(), 21u);
  for (const std::u16string& path : paths) {
    SCOPED_TRACE(testing::U8(path));
    ValidationResult result = CourseContentCheck::CheckLessonFlow(Resource::Instance(), path);
    EXPECT_FALSE(result.HasErrors() || result.HasWarnings())
        << testing::U8(CourseContentCheck::Describe(result));
    auto flow = Resource::LoadSO<LessonFlow>(path);
    ASSERT_TRUE(flow);
    ASSERT_TRUE(flow->lessonContent);
    ASSERT_TRUE(flow->questionBank);
    LessonFlow copy = *flow;
    copy.UpdateEstimatedMinutes();
    EXPECT_EQ(flow->estimatedMinutes, copy.estimatedMinutes);
  }
}

TEST(CourseContentCheckTest, ContentProblemsAreWarnedWithTheirField) {
  testing::ScratchContent scratch("content-problems");
  scratch.Write("流程：试验", R"({
    "lessonId": "99", "displayName": "试验",
    "lessonContent": {"lessonName": "试验", "primaryContent": [
      {"content": "a"}, {"content": "x523"}]},
    "cards": [
      {"type": "Question", "autoGenerateFromContent": true, "contentIndex": 5},
      {"type": "Question", "autoGenerateFromContent": true, "contentIndex": 0}]})");
  testing::ScopedCourseContent content(scratch.Root());
  ValidationResult result =
      CourseContentCheck::CheckLessonFlow(Resource::Instance(), u"SO/流程：试验");
  std::string all = testing::U8(CourseContentCheck::Describe(result));
  EXPECT_NE(all.find("流程：试验.json: cards[0].contentIndex: 5 is past the 2 primary items"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("lessonContent.primaryContent[1]: \"x523\" is not a pinyin"),
            std::string::npos)
      << all;
  EXPECT_FALSE(result.HasErrors()) << all;
}

TEST(CourseContentCheckTest, TheCardDemoFlowIsClean) {
  engine::RegisterRenderTypes();
  engine::AudioSystem::RegisterComponents();
  RegisterComponents();
  engine::Engine engine;  // the check copies the cards' templates
  testing::ScopedCourseContent content;
  ValidationResult result =
      CourseContentCheck::CheckLessonFlow(Resource::Instance(), u"SO/流程：卡片演示甲");
  EXPECT_FALSE(result.HasErrors() || result.HasWarnings())
      << testing::U8(CourseContentCheck::Describe(result));
}

// Content that loads and leaves a card that can never be answered is an error of its field.
TEST(CourseContentCheckTest, CardsThatCouldNeverBeAnsweredAreErrors) {
  engine::RegisterRenderTypes();
  RegisterComponents();
  engine::Engine engine;
  struct Row {
    const char* name;
    const char* questionType;
    const char* card;  // the template's card component
    const char* primary;
    const char* error;
  };
  const Row rows[] = {
      {"fixed choice without a wrong option", "ListenChoose",
       R"({"type": "ListenChooseCard", "useFixedQuestion": true, "correctAnswer": "a",
           "distractors": ["a", ""]})",
       R"([{"content": "a"}])", "asks a fixed question with no wrong option"},
      {"two fixed listen-and-match items", "ListenMatch",
       R"({"type": "ListenMatchCard", "useFixedQuestions": true, "fixedQuestions": ["a", "e", "a"]})",
       R"([{"content": "a"}])", "has fewer than three fixed listen-and-match items"},
      {"pairs without lesson items", "MatchPairs", R"({"type": "MatchPairsCard"})",
       R"([{"content": "a", "isPrimary": false}])", "match pairs with no lesson item to pair"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::ScratchContent scratch("unanswerable");
    std::filesystem::create_directories(scratch.Root() / "ZuvoPinYin" / "Prefabs");
    std::ofstream(scratch.Root() / "ZuvoPinYin" / "Prefabs" / "坏卡片.prefab.json")
        << R"({"name": "坏卡片", "components": [)" << row.card << "]}";
    scratch.Write("流程：试验", std::string(R"({
      "lessonId": "99", "displayName": "试验",
      "lessonContent": {"lessonName": "试验", "primaryContent": )") +
                                    row.primary + R"(},
      "questionBank": {"bankName": "试验", "questionTypes": [
        {"type": ")" + row.questionType +
                                    R"(", "questionPrefab": "Prefabs/坏卡片"}]},
      "cards": [{"type": "Question", "questionType": ")" +
                                    row.questionType + R"(", "autoGenerateFromContent": true}]})");
    testing::ScopedCourseContent content(scratch.Root());
    ValidationResult result =
        CourseContentCheck::CheckLessonFlow(Resource::Instance(), u"SO/流程：试验");
    const std::string all = testing::U8(CourseContentCheck::Describe(result));
    EXPECT_NE(all.find(std::string("cards[0]: ") +
                       (row.questionType == std::string("MatchPairs") ? "" : "Prefabs/坏卡片 ") +
                       row.error),
              std::string::npos)
        << all;
  }
}

TEST(CourseContentCheckTest, MissingFileIsAnError) {
  testing::ScratchContent scratch("missing");
  testing::ScopedCourseContent content(scratch.Root());
  ValidationResult result =
      CourseContentCheck::CheckLessonFlow(Resource::Instance(), u"SO/流程：无");
  ASSERT_TRUE(result.HasErrors());
  EXPECT_NE(testing::U8(result.errors[0].message).find("ZuvoPinYin/SO/流程：无: no such file"),
            std::string::npos);
  EXPECT_TRUE(CourseContentCheck::CheckCourse(Resource::Instance()).HasErrors());
}

}  // namespace
}  // namespace zuvo::pinyin
