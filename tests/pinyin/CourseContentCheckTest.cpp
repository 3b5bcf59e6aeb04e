/*
 * Runs the course content check against the authored course and against small broken courses
 * written to a scratch folder, and reads the findings through Describe. The authored tests
 * register the component types, create an engine and open the course content before checking,
 * since the check copies card templates. The scratch tests write their JSON first, then point
 * ScopedCourseContent at the scratch root and check one flow or question. Expected messages are
 * searched as substrings of the description, so wording and field paths such as cards[0] are part
 * of what is tested.
 */
#include "pinyin/CourseContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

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
  // The order matters here: the types are registered before the engine exists, and both are in
  // place before the check runs. The description is streamed into the assertion, so a failure
  // shows which field is wrong.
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
  // The exact count stops an empty or shortened list from passing the loop without checking
  // anything. A lesson added to the course needs this number raised.
  ASSERT_EQ(paths.size(), 21u);
  for (const std::u16string& path : paths) {
    SCOPED_TRACE(testing::U8(path));
    ValidationResult result = CourseContentCheck::CheckLessonFlow(Resource::Instance(), path);
    EXPECT_FALSE(result.HasErrors() || result.HasWarnings())
        << testing::U8(CourseContentCheck::Describe(result));
    // These are assertions and not expectations because the next step works on the flow and its
    // estimate. A flow that failed to load would otherwise be dereferenced.
    auto flow = Resource::LoadSO<LessonFlow>(path);
    ASSERT_TRUE(flow);
    ASSERT_TRUE(flow->lessonContent);
    ASSERT_TRUE(flow->questionBank);
    // The estimate is recomputed on a copy, so the flow keeps the authored number to compare with.
    // After cards are edited, the stored estimatedMinutes must be brought up to date or this
    // fails.
    LessonFlow copy = *flow;
    copy.UpdateEstimatedMinutes();
    EXPECT_EQ(flow->estimatedMinutes, copy.estimatedMinutes);
  }
}

TEST(CourseContentCheckTest, ContentProblemsAreWarnedWithTheirField) {
  testing::ScratchContent scratch("content-problems");
  // Two primary items give the valid indexes 0 and 1. So cards[0] with index 5 is past the end,
  // while cards[1] with index 0 is in range. The second item, "x523", is the text that is not
  // pinyin.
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
  // Both problems must stay warnings. If either became an error, the messages would still be found
  // above, and only this line would notice the changed severity.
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
  // One way to make a card that has no possible answer. The card text becomes the single component
  // of a template, primary becomes the lesson's item list, and error is the part of the message
  // that must appear.
  struct Row {
    const char* name;
    const char* questionType;
    const char* card;  // the template's card component
    const char* primary;
    const char* error;
  };
  // In the first row one distractor equals the answer and the other is empty, so no wrong option
  // is left. In the second, "a", "e", "a" are three entries but two different items, one short of
  // three. In the third, the single item has isPrimary false, which leaves nothing to pair.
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
    // The stream is a temporary, so it is closed and its text written out at the end of this
    // statement, before the check reads the template. The folder has to exist first, as a file
    // stream does not create one.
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
    // The pairing message names no template, while the other two put the template path between the
    // card index and the error. questionType is compared as a std::string because comparing two
    // char pointers would compare addresses.
    EXPECT_NE(all.find(std::string("cards[0]: ") +
                       (row.questionType == std::string("MatchPairs") ? "" : "Prefabs/坏卡片 ") +
                       row.error),
              std::string::npos)
        << all;
  }
}

TEST(CourseContentCheckTest, AskedItemsWithoutASoundAndAnswersOfMoreThanOneTokenAreErrors) {
  testing::ScratchContent scratch("assemble");
  std::filesystem::create_directories(scratch.Root() / "ZuvoPinYin" / "Audio");
  // One byte is not a playable recording, yet "a" must go unreported below, so in this test a file
  // at the clip's path is enough. "b" is listed in the letter resources without a file of its own.
  std::ofstream(scratch.Root() / "ZuvoPinYin" / "Audio" / "a.ogg") << "x";
  scratch.Write("字母资源", R"({"letterResources": [{"letter": "a", "audioClip": "Audio/a"},
                                                    {"letter": "b", "audioClip": "Audio/b"}]})");
  // cards[0] picks options 0 and 1, which makes two tokens, "a" and "o", where one is allowed.
  // cards[1] picks "ē", which the letter resources do not list. cards[2] picks only "a" after the
  // same shengmu as cards[0], so it is the control that must pass.
  scratch.Write("流程：试验", R"({
      "lessonId": "99", "displayName": "试验",
      "lessonContent": {"lessonName": "试验", "primaryContent": [{"content": "a"}, {"content": "ō"}]},
      "cards": [
        {"type": "Question", "questionType": "ListenAssemble", "dataId": "x1",
         "listenAssembleOptions": {"shengmu": "b", "optionTexts": ["a", "o"], "correctSequence": [0, 1]}},
        {"type": "Question", "questionType": "ListenAssemble", "dataId": "x2",
         "listenAssembleOptions": {"optionTexts": ["ē", "a"], "correctSequence": [0]}},
        {"type": "Question", "questionType": "ListenAssemble", "dataId": "x3",
         "listenAssembleOptions": {"shengmu": "b", "optionTexts": ["a", "o"], "correctSequence": [0]}}]})");
  testing::ScopedCourseContent content(scratch.Root());
  ValidationResult result =
      CourseContentCheck::CheckLessonFlow(Resource::Instance(), u"SO/流程：试验");
  const std::string all = testing::U8(CourseContentCheck::Describe(result));
  const char* errors[] = {
      "lessonContent.primaryContent[1]: \"ō\" has no sound",
      "cards[0].listenAssembleOptions: the correct sequence holds 2 tokens",
      "cards[1].listenAssembleOptions: \"ē\" has no sound",
  };
  for (const char* e : errors) EXPECT_NE(all.find(e), std::string::npos) << e << "\n" << all;
  // The negative searches matter as much as the positive ones: a check that reported each item or
  // each card would satisfy the loop above but fail here.
  EXPECT_EQ(all.find("primaryContent[0]"), std::string::npos) << all;
  EXPECT_EQ(all.find("cards[2]"), std::string::npos) << all;
}

// The sound-slash review asks its whole pool by sound: items that are not pinyin, and the
// fallback list when the content gives none, only in the lessons whose cards it takes.
TEST(CourseContentCheckTest, TheSoundSlashReviewsPoolWithoutASoundIsAnError) {
  testing::ScratchContent scratch("sound-slash");
  std::filesystem::create_directories(scratch.Root() / "ZuvoPinYin" / "Audio");
  std::ofstream(scratch.Root() / "ZuvoPinYin" / "Audio" / "b.ogg") << "x";
  scratch.Write("字母资源", R"({"letterResources": [{"letter": "b", "audioClip": "Audio/b"}]})");
  // One lesson whose review pool may hold something without a sound. The lesson id and the card
  // together decide whether the review is checked, and error is null where no review message may
  // appear.
  struct Row {
    const char* name;
    const char* lessonId;
    const char* card;
    const char* content;  // primary items
    const char* error;    // null: no review error
  } rows[] = {
      {"13: a character asked", "13", R"({"type": "Question", "questionType": "PinyinFlow"})",
       R"([{"content": "b"}, {"type": "Character", "content": "八"}])", "\"八\" has no sound"},
      {"21: the fallback list", "021", R"({"type": "FinalReview"})", "[]", "\"ü\" has no sound"},
      {"12: no review", "12", R"({"type": "FinalReview"})",
       R"([{"type": "Character", "content": "八"}])", nullptr},
  };
  // The rows share one scratch folder, so the counter gives each flow its own name, ending in 1, 2
  // and 3. No row can then pick up the flow of the row before.
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string name = "流程：听音斩" + std::to_string(++n);
    scratch.Write(name, std::string(R"({"lessonId": ")") + row.lessonId +
                            R"(", "displayName": "试验", "lessonContent": {"lessonName": "试验",
        "primaryContent": )" +
                            row.content + R"(}, "cards": [)" + row.card + "]}");
    testing::ScopedCourseContent content(scratch.Root());
    const std::string all = testing::U8(CourseContentCheck::Describe(
        CourseContentCheck::CheckLessonFlow(Resource::Instance(), u"SO/" + engine::ToUtf16(name))));
    // Row 12 has the same soundless "八" as row 13 but must stay silent, which shows that the
    // finding depends on the lesson and not just on the item. In row "021" the item list is empty,
    // so "ü" can only come from the fallback list, and the leading zero does not keep the lesson
    // from being treated as one with a review.
    if (row.error) {
      EXPECT_NE(all.find(std::string("sound-slash review: ") + row.error), std::string::npos)
          << all;
    } else {
      EXPECT_EQ(all.find("sound-slash review"), std::string::npos) << all;
    }
    // "b" has both an entry and a file, so it may not be reported in any of the rows.
    EXPECT_EQ(all.find("sound-slash review: \"b\""), std::string::npos) << all;
  }
}

TEST(CourseContentCheckTest, TheLessonScenesAssembleQuestionsAreCleanAndBrokenOnesReported) {
  {
    // The inner block ends the authored content's scope before the scratch content is opened
    // further down, so the two do not overlap.
    testing::ScopedCourseContent content;
    std::ifstream in(std::filesystem::path(ZUVO_CONTENT_DIR) / "scenes" / "01Lesson.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<std::string> paths;
    // The walk calls itself for nested children, which a plain auto lambda cannot do by its own
    // name, hence the std::function captured by reference. The value defaults let objects without
    // components or children pass through.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
      for (const auto& c : o.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "LessonResourceManager")
          for (const auto& p : c.value("listenAssembleQuestions", nlohmann::json::array()))
            paths.push_back(p.get<std::string>());
      for (const auto& child : o.value("children", nlohmann::json::array())) walk(child);
    };
    for (const auto& o : scene["objects"]) walk(o);
    // Without this count, a scene whose resource manager was renamed or lost its list would yield
    // no paths, and the loop would pass with nothing checked.
    ASSERT_EQ(paths.size(), 2u);
    for (const auto& path : paths) {
      SCOPED_TRACE(path);
      ValidationResult r = CourseContentCheck::CheckListenAssembleQuestion(Resource::Instance(),
                                                                           engine::ToUtf16(path));
      EXPECT_FALSE(r.HasErrors() || r.HasWarnings())
          << testing::U8(CourseContentCheck::Describe(r));
    }
  }
  testing::ScratchContent scratch("assemble-asset");
  // This question breaks several rules at once: it has no questionId, its sequence has two tokens,
  // and neither token has an instanceId. One description must carry all of these findings, so the
  // check may not stop at the first.
  scratch.Write("坏题", R"({"correctSequence": [{"displayText": "a"}, {"displayText": "a"}]})");
  testing::ScopedCourseContent content(scratch.Root());
  ValidationResult r =
      CourseContentCheck::CheckListenAssembleQuestion(Resource::Instance(), u"SO/坏题");
  const std::string all = testing::U8(CourseContentCheck::Describe(r));
  for (const char* e : {"error: ", "questionId: empty", "holds 2 tokens",
                        "correctSequence[1].instanceId: empty or repeated"})
    EXPECT_NE(all.find(e), std::string::npos) << e << "\n" << all;
}

TEST(CourseContentCheckTest, MissingFileIsAnError) {
  testing::ScratchContent scratch("missing");
  testing::ScopedCourseContent content(scratch.Root());
  ValidationResult result =
      CourseContentCheck::CheckLessonFlow(Resource::Instance(), u"SO/流程：无");
  // An assertion, because the next line reads errors[0], which does not exist in an empty list.
  ASSERT_TRUE(result.HasErrors());
  EXPECT_NE(testing::U8(result.errors[0].message).find("ZuvoPinYin/SO/流程：无: no such file"),
            std::string::npos);
  // The same empty root must also fail the whole-course check, so a missing course cannot pass as
  // one without problems.
  EXPECT_TRUE(CourseContentCheck::CheckCourse(Resource::Instance()).HasErrors());
}

}  // namespace
}  // namespace zuvo::pinyin
