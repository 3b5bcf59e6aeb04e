/*
 * Plays whole lessons through the controller and checks the page counter, answer statistics,
 * triggers, saved records and every way out of the scene. The fixture writes card templates and
 * lesson flows as JSON into a scratch folder, and Enter hands a flow over as the pending lesson,
 * builds the scene around the controller and steps one frame so that the lesson starts. Tests then
 * act through the lesson frame's buttons, and read results from the controller, the save and the
 * host's call log. The pending lesson is static state shared between tests, so it is cleared at
 * teardown.
 */
#include "pinyin/LessonController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "LessonTestSupport.h"
#include "engine/core/Preferences.h"
#include "pinyin/AppSave.h"
#include "pinyin/DialogueBox.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/PinyinFlowCard.h"
#include "pinyin/cards/SoundSlashReviewCard_zandor_20260611.h"
#include "pinyin/cards/SoundSlashReviewSwitch_zandor_20260611.h"
#include "pinyin/cards/StandInCard.h"

namespace zuvo::pinyin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kQuestion = R"({"name": "卡片：测试题", "components": [
  {"type": "RectTransform"}, {"type": "StandInCard", "cardType": "Question", "kindLabel": "测试"}]})";
constexpr const char* kHint = R"({"name": "卡片：测试讲解", "components": [
  {"type": "RectTransform"}, {"type": "DisplayHintCard", "cardType": "DisplayHint"}]})";
constexpr const char* kResult = R"({"name": "卡片：测试结果", "components": [
  {"type": "RectTransform"}, {"type": "DisplayResultCard", "cardType": "DisplayResult"}],
  "children": [{"name": "Stats", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
// The popup's right button is wired by reference: btnRight points at id 2, the child below, which
// carries the Button.
constexpr const char* kPopup = R"({"name": "弹窗", "components": [
  {"type": "RectTransform"}, {"type": "ZuvoPinYin.DialogueBox", "btnRight": {"ref": 2}}],
  "children": [{"name": "回到首页", "id": 2, "components": [{"type": "RectTransform"},
    {"type": "Button"}]}]})";

// The extra text is raw JSON members without braces. Card("Question", "\"dataId\": \"q1\"") gives
// {"type": "Question", "dataId": "q1"}.
std::string Card(const std::string& type, const std::string& extra = "") {
  return R"({"type": ")" + type + "\"" + (extra.empty() ? "" : ", " + extra) + "}";
}

class LessonControllerTest : public testing::LessonTest {
 protected:
  // The templates are written before the scratch folder becomes the course content, so the first
  // lookup already finds them.
  LessonControllerTest() : scratch("lesson-controller") {
    WriteFile("Prefabs/卡片：测试题.prefab.json", kQuestion);
    WriteFile("Prefabs/卡片：测试讲解.prefab.json", kHint);
    WriteFile("Prefabs/卡片：测试结果.prefab.json", kResult);
    WriteFile("02弹框/弹窗-课后练习结束.prefab.json", kPopup);
    content = std::make_unique<testing::ScopedCourseContent>(scratch.Root());
  }
  ~LessonControllerTest() override { LessonController::ClearPendingLesson_zandor_20260619(); }
  void WriteFile(const std::string& path, const std::string& text) {
    // The names contain Chinese characters, so the UTF-8 text is converted explicitly; a plain
    // path would read it in the platform's own encoding on Windows.
    fs::path file = scratch.Root() / "ZuvoPinYin" / fs::u8path(path);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Lesson 01 with these cards (and triggers).
  std::shared_ptr<LessonFlow> Flow(const std::vector<std::string>& cards,
                                   const std::string& triggers = "[]",
                                   const std::string& name = "流程：第一课时",
                                   const std::string& lessonId = "01") {
    std::string list;
    for (const auto& c : cards) list += (list.empty() ? "" : ",") + c;
    // The name becomes both the file's name and the asset name the lesson is recognised by, while
    // lessonId is a separate field inside the file. Loaded flows are cached by name, so a changed
    // flow under an old name needs new content.
    scratch.Write(name, R"({"lessonId": ")" + lessonId + R"(", "displayName": "测试", "cards": [)" +
                            list + R"(], "triggers": )" + triggers + "}");
    return Resource::LoadSO<LessonFlow>(u"SO/" + engine::ToUtf16(name));
  }
  // The lesson scene: frame, container, controller with its resources; the lesson starts with
  // the next frame.
  // Without a flow nothing is pending: the scene opened with no lesson to play.
  LessonController* Enter(std::shared_ptr<LessonFlow> flow, int index = 0) {
    // The pending lesson has to be set before the controller becomes active, because that is where
    // the controller takes its flow from.
    if (flow)
      LessonController::PreparePendingLesson_zandor_20260619(index, std::move(flow));
    else
      LessonController::ClearPendingLesson_zandor_20260619();
    auto* canvas = testing::MakeCanvas();
    frame = testing::MakeFrame(canvas);
    auto* container = testing::MakeUi(u"CardContainer", canvas);
    auto* object = engine::GameObject::Create(u"LessonController", canvas);
    // Inactive until the resources, container and view are assigned, so the controller does not
    // start with empty fields.
    object->SetActive(false);
    auto* resources = object->AddComponent<LessonResourceManager>();
    // Only these three types have a template. The missing-template test depends on GuideTransition
    // having no entry here.
    resources->cardPrefabs = {{CardType::Question, u"Prefabs/卡片：测试题", u""},
                              {CardType::DisplayHint, u"Prefabs/卡片：测试讲解", u""},
                              {CardType::DisplayResult, u"Prefabs/卡片：测试结果", u""}};
    auto* controller = object->AddComponent<LessonController>();
    controller->resourceManager = resources;
    controller->cardContainer = container;
    controller->lessonUIView = frame.view;
    object->SetActive(true);
    Step();
    return controller;
  }
  LessonController* Controller() const { return LessonController::Instance(); }
  // Answers the running stand-in through the frame: choose, check, press the verdict.
  void Answer(bool right) {
    auto* card = dynamic_cast<StandInCard*>(Controller()->CurrentCard());
    ASSERT_TRUE(card) << "no question running";
    // Collects the object ids, so a test can tell a newly created card from a reused one.
    instances.insert(card->gameObject()->InstanceId());
    card->Choose(right);
    frame.view->OnUnifiedButtonClick();  // check
    frame.view->OnUnifiedButtonClick();  // right or wrong: completes
    Step();
  }
  void Continue() {
    frame.view->OnUnifiedButtonClick();
    Step();
  }
  UserData& Save() { return *AppSave::Data(); }

  testing::ScratchContent scratch;
  std::unique_ptr<testing::ScopedCourseContent> content;
  testing::Frame frame;
  std::set<uint64_t> instances;
};

TEST(LessonControllerStars, ByAccuracy) {
  struct Row {
    const char* name;
    // The boundaries show in the ratios: 19/20 is 95% and earns three stars, 3/4 is 75% and earns
    // two, and 14/19 is about 74% and earns one. With no answers there is nothing to divide and
    // the result is three; even 0 of 5 keeps one.
    int correct, answered, stars;
  } rows[] = {{"19 of 20", 19, 20, 3},
              {"3 of 4", 3, 4, 2},
              {"14 of 19", 14, 19, 1},
              {"none counted", 0, 0, 3},
              {"all wrong", 0, 5, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LessonController::StarsFor(row.correct, row.answered), row.stars);
  }
}

TEST_F(LessonControllerTest, AWrongAnswerReplaysAFreshCardUntilRightAndThePageWaits) {
  Enter(Flow({Card("Question", R"("dataId": "q1", "requireSuccessToAdvance": true)"),
              Card("DisplayHint", R"("dataId": "h1", "title": "a")")}));
  EXPECT_EQ(frame.page->text, u"<color=#22C2FF>1</color>/2");
  Answer(false);
  Answer(false);
  EXPECT_EQ(frame.page->text, u"<color=#22C2FF>1</color>/2");
  Answer(true);
  // Three attempts at one card gave three different objects, so each replay was built afresh and
  // kept nothing from the failed try.
  EXPECT_EQ(instances.size(), 3u);
  // Replays count as answers of their own: two wrong and one right make 1 correct of 3, which is
  // why the record ends with a single star.
  EXPECT_EQ(Controller()->Resolver()->AnsweredCount(), 3);
  EXPECT_EQ(Controller()->Resolver()->CorrectCount(), 1);
  EXPECT_EQ(frame.page->text, u"<color=#22C2FF>2</color>/2");
  // The hint card counts no answer and leaves the streak alone.
  const int streak = Controller()->Resolver()->CurrentStreak();
  Continue();
  EXPECT_EQ(Controller()->Resolver()->AnsweredCount(), 3);
  EXPECT_EQ(Controller()->Resolver()->CurrentStreak(), streak);
  EXPECT_EQ(Save().lessonRecords.size(), 1u);
  EXPECT_EQ(Save().lessonRecords[0].stars, 1);  // 1 of 3
}

TEST_F(LessonControllerTest, PageIsTheNextCardOfAllAndATriggerRaisesTheCount) {
  Enter(Flow(
      {Card("Question", R"("dataId": "q1")"), Card("Question", R"("dataId": "q2")"),
       Card("Question", R"("dataId": "q3")")},
      R"([{"name": "连对", "threshold": 2, "targetCard": {"type": "DisplayHint", "dataId": "r"}}])"));
  // The bar fills to the card the counter names: in step, full only on the last card.
  auto bar = [&] { return frame.view->progressBar->value; };
  EXPECT_EQ(frame.page->text, u"<color=#22C2FF>1</color>/3");
  EXPECT_FLOAT_EQ(bar(), 1.0f / 3);
  Answer(true);
  EXPECT_EQ(frame.page->text, u"<color=#22C2FF>2</color>/3");
  EXPECT_FLOAT_EQ(bar(), 2.0f / 3);
  Answer(true);  // the streak of 2 inserts a card
  EXPECT_TRUE(log.Contains("[LessonController] 触发器插入卡片: DisplayHint"));
  // The hint goes in directly after the current card, so the page moves to 3 while the total grows
  // from 3 to 4, and q3 becomes the fourth card.
  EXPECT_EQ(frame.page->text, u"<color=#22C2FF>3</color>/4");
  EXPECT_FLOAT_EQ(bar(), 3.0f / 4);
  EXPECT_EQ(Controller()->CurrentCard()->GetCardType(), CardType::DisplayHint);
  Continue();
  EXPECT_EQ(frame.page->text, u"<color=#22C2FF>4</color>/4");
  EXPECT_FLOAT_EQ(bar(), 1.0f) << "the last card: 4/4 and a full bar together";
}

TEST_F(LessonControllerTest, TheResultCardShowsTheLiveLessonStatistics) {
  std::vector<std::string> cards = {
      Card("DisplayHint", R"("dataId": "h1")"), Card("DisplayHint", R"("dataId": "h2")"),
      Card("Question", R"("dataId": "q1")"), Card("Question", R"("dataId": "q2")"),
      Card("DisplayResult", R"("dataId": "r")")};
  // Seven more hints bring the flow to 12 cards, with the result card fifth.
  for (int i = 0; i < 7; ++i)
    cards.push_back(Card("DisplayHint", "\"dataId\": \"t" + std::to_string(i) + "\""));
  Enter(Flow(cards));
  Continue();
  Continue();
  Answer(true);
  // Steps only the time still missing, so the frames already spent on three cards do not shift the
  // total of 73.46 seconds.
  StepSeconds(73.46 - Controller()->GetProgressInfo().elapsedTime);
  Answer(true);  // the fifth of twelve cards starts, after 73.46 s with a streak of 2
  auto* stats = Controller()->CurrentCardObject()->Find(u"Stats")->GetComponent<engine::Text>();
  // The time is shown with one decimal, so 73.46 reads 73.5. Both right answers count towards the
  // streak, and the two hints before them do not.
  EXPECT_EQ(stats->text, u"已完成：5/12 张卡片\n当前连对：2\n用时：73.5 秒");
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Disabled);
  // The button is disabled on the result card, so the lesson has to move on by itself; after this
  // wait the next hint is running without a press.
  StepSeconds(3.1);
  EXPECT_EQ(Controller()->CurrentCard()->GetCardType(), CardType::DisplayHint);
}

TEST_F(LessonControllerTest, RecordsUnderOtherFormsOfTheIdAreFoundAndRewritten) {
  for (const char16_t* stored : {u"day_01", u"1", u"SO/流程：第一课时"}) {
    SCOPED_TRACE(testing::U8(stored));
    // The stored record holds 2 stars, a best time of 9.5 and one completion, so a match must
    // raise the stars to 3 and the completions to 2.
    Save().lessonRecords = {{std::u16string(stored), 2, 9.5f, 1}};
    // A marker value. The lesson was completed before, so this replay must not ask for a stamp,
    // and 7 has to survive.
    Save().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 = 7;
    Enter(Flow({Card("ListenRepeat", R"("dataId": "r")")}));  // no card to play: done at once
    // Still one record: the old entry was found and renamed, not joined by a second one for the
    // same lesson.
    ASSERT_EQ(Save().lessonRecords.size(), 1u);
    const LessonRecord& r = Save().lessonRecords[0];
    EXPECT_EQ(r.lessonId, u"流程：第一课时");
    EXPECT_EQ(r.stars, 3);  // no answer counted
    EXPECT_EQ(r.completionCount, 2);
    EXPECT_LE(r.bestTime, 9.5f);
    EXPECT_EQ(Save().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, 7);
    EXPECT_EQ(Save().totalStarsEarned, 3);
    EXPECT_EQ(Save().totalLessonsCompleted, 1);
    EXPECT_TRUE(host.Count("FlushPreferences save") > 0);
    // Removes the canvas, and the controller with it, at once, so the next round does not begin
    // with the old instance still present.
    engine::DestroyImmediate(Controller()->gameObject()->Parent());
  }
}

TEST_F(LessonControllerTest, AWorseReplayKeepsTheBestStarsAndTime) {
  Save().lessonRecords = {{u"流程：第一课时", 3, 0.5f, 1}};
  Save().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 = -1;
  Enter(Flow({Card("Question", R"("dataId": "q1")")}));
  // Makes the replay slower than the stored best of 0.5 seconds. The wrong answer below also earns
  // fewer stars than the stored 3, so both values would get worse if they were simply overwritten.
  StepSeconds(1);
  Answer(false);
  const LessonRecord& r = Save().lessonRecords[0];
  EXPECT_EQ(r.stars, 3);
  EXPECT_FLOAT_EQ(r.bestTime, 0.5f);
  EXPECT_EQ(r.completionCount, 2);
  EXPECT_EQ(Save().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, -1);
}

TEST_F(LessonControllerTest, AFirstCompletionMarksTheHomeStamp) {
  Enter(Flow({Card("ListenRepeat", R"("dataId": "r")")}), 0);
  ASSERT_EQ(Save().lessonRecords.size(), 1u);
  EXPECT_EQ(Save().lessonRecords[0].completionCount, 1);
  // The clicked index is stored, not the lesson id, since the home looks up the card to stamp by
  // its index.
  EXPECT_EQ(Save().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, 0);
  EXPECT_EQ(LessonController::PendingLessonIndex_zandor_20260609, -1);
}

TEST_F(LessonControllerTest, TheEndPopupReturnsHomeOncePressedTwiceAndNotAfterTheSceneIsGone) {
  Enter(Flow({Card("DisplayHint", R"("dataId": "h1", "title": "a")")}));
  Continue();
  auto* box = FindFirstInScenes<DialogueBox>();
  ASSERT_TRUE(box);
  box->PressRight();
  box->PressRight();  // the box is hiding: no second action
  // The return home goes through the host as a delayed action. The test's host only records it, so
  // one entry means the second press scheduled nothing, and the test has to run the action by hand
  // below.
  ASSERT_EQ(host.delayed.size(), 1u);
  EXPECT_FLOAT_EQ(host.delayed[0].second, 0.2f);
  StepSeconds(0.2);
  EXPECT_FALSE(box->gameObject()->ActiveSelf());
  // Run after the box has hidden itself, as the recorded delay of 0.2 seconds would have it.
  host.delayed[0].first();
  host.delayed[0].first();  // a repeated return is ignored
  EXPECT_EQ(host.Count("LoadScene 00HomePage"), 1);
  Step();
  EXPECT_EQ(LessonController::Instance(), nullptr);
  host.delayed[0].first();  // the controller is gone: nothing
  EXPECT_EQ(host.Count("LoadScene 00HomePage"), 1);
}

TEST_F(LessonControllerTest, AnExitConfirmedTwiceLoadsTheHomeOnceAndSavesNothing) {
  Enter(Flow({Card("Question", R"("dataId": "q1")")}));
  frame.close->Press();
  frame.confirm->Press();
  frame.confirm->Press();
  EXPECT_EQ(host.Count("LoadScene 00HomePage"), 1);
  // A lesson that is left early adds no record, so it counts neither as completed nor as a try.
  EXPECT_TRUE(Save().lessonRecords.empty());
  EXPECT_EQ(LessonController::PendingLessonIndex_zandor_20260609, -1);
}

TEST_F(LessonControllerTest, WithNoLessonToPlayCloseAndBackLeadToTheCourseHome) {
  Enter(nullptr);
  EXPECT_TRUE(log.Contains("LessonFlow 未配置"));
  EXPECT_FALSE(frame.page->gameObject()->ActiveSelf()) << "no counter for no lesson";
  frame.close->Press();
  // The close button still asks for confirmation here, unlike the back action below, which leaves
  // directly.
  EXPECT_TRUE(frame.exitDialog->ActiveSelf());
  frame.confirm->Press();
  EXPECT_EQ(host.Count("LoadScene 00HomePage"), 1);
  Step();
  // A back action that stayed registered would act for a scene that no longer exists.
  EXPECT_TRUE(host.backActions.empty()) << "the scene's back action leaves with it";

  Enter(nullptr);
  ASSERT_TRUE(host.PressBack());
  EXPECT_EQ(host.Count("LoadScene 00HomePage"), 2) << "back leaves at once: nothing to lose";
}

TEST_F(LessonControllerTest, BackDuringALessonAsksFirstAndASecondBackCloses) {
  Enter(Flow({Card("Question", R"("dataId": "q1")")}));
  ASSERT_TRUE(host.PressBack());
  EXPECT_TRUE(frame.exitDialog->ActiveSelf());
  ASSERT_TRUE(host.PressBack());
  Step();
  EXPECT_TRUE(Controller()->IsRunning()) << "the question closed, the lesson goes on";
  // The third back opens the question again, which shows that closing it has restored the first
  // step.
  ASSERT_TRUE(host.PressBack());
  frame.confirm->Press();
  EXPECT_EQ(host.Count("LoadScene 00HomePage"), 1);
}

TEST_F(LessonControllerTest, AMissingTemplateStopsTheLessonButTheExitWorks) {
  Enter(Flow({Card("DisplayHint", R"("dataId": "h1", "title": "a")"),
              Card("GuideTransition", R"("dataId": "t1")")}));
  Continue();
  // The card gives no question type, yet the message names ListenChoose, so that is what an unset
  // type reads as.
  EXPECT_TRUE(
      log.Contains("[LessonController] 未找到卡片 GuideTransition (ListenChoose) 的预制体"));
  EXPECT_EQ(Controller()->CurrentCard(), nullptr);
  // The view still holds the button of the hint that has ended. Pressing it must not complete that
  // card a second time or move the lesson on.
  Continue();  // the old card's button: nothing happens
  // A lesson stopped by a missing template does not count as finished.
  EXPECT_TRUE(Save().lessonRecords.empty());
  frame.close->Press();
  frame.confirm->Press();
  EXPECT_EQ(host.Count("LoadScene 00HomePage"), 1);
}

TEST_F(LessonControllerTest, APendingFlowOfAnotherLessonIsReloadedByTheClickedIndex) {
  // The returned flow is not needed; the call puts the first lesson's file in place for the
  // controller to reload by index 0.
  Flow({Card("DisplayHint", R"("dataId": "h1", "title": "a")")});
  auto other =
      Flow({Card("DisplayHint", R"("dataId": "h2", "title": "o")")}, "[]", "流程：第二课时");
  // Index 0 stands for the first lesson, but the flow is the second one's. Both files carry
  // lessonId "01", so that field cannot reveal the mismatch and the asset name has to.
  LessonController* controller = Enter(other, 0);
  EXPECT_TRUE(log.Contains("PendingLessonFlow 与点击索引不一致，按 index 重新补载"));
  EXPECT_EQ(controller->Flow()->AssetName(), u"流程：第一课时");
  EXPECT_EQ(LessonController::CurrentLessonId_zandor_20260604(), u"流程：第一课时");
}

TEST_F(LessonControllerTest, CardSwapSeamSeesEveryCreatedCard) {
  std::vector<std::u16string> seen;
  LessonController::seams().SwapCard = [&](engine::GameObject&, const CardDef& def,
                                           const LessonFlow*,
                                           LessonController&) { seen.push_back(def.dataId); };
  Enter(Flow({Card("Question", R"("dataId": "q1")"), Card("Question", R"("dataId": "q2")")}));
  Answer(true);
  // The hook runs once per card in playing order, and for q2 as soon as the card is created,
  // before it is answered.
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"q1", u"q2"}));
}

TEST_F(LessonControllerTest, TheReviewSwitchPutsTheReviewInPlaceOfLesson13sPinyinFlowOnly) {
  // The question template carries a pinyin flow card, as "卡片：拼音节奏" does.
  WriteFile("Prefabs/卡片：测试题.prefab.json", R"({"name": "卡片：测试节奏", "components": [
    {"type": "RectTransform"}, {"type": "PinyinFlowCard", "cardType": "Question"}],
    "children": [{"name": "View", "components": [{"type": "RectTransform"}]}]})");
  engine::Preferences prefs;
  // The app preferences now point to a local object, so they have to be reset before this test
  // returns.
  engine::Preferences::SetApp(&prefs);
  struct Row {
    const char* name;
    const char* stored;  // null: no preference
    const char* lessonId;
    const char* questionType;
    // Only a stored "0" turns the review off; a missing value, "5" and the unreadable "abc" leave
    // it on. Ids "13" and "013" both mean lesson 13, while "day_13" does not match, and other
    // question types keep their card.
    bool review;
  } rows[] = {{"13 pinyin flow, switch missing", nullptr, "013", "PinyinFlow", true},
              {"13 pinyin flow, switch 5", "5", "13", "PinyinFlow", true},
              {"13 pinyin flow, switch abc", "abc", "13", "PinyinFlow", true},
              {"13 pinyin flow, switch 0", "0", "13", "PinyinFlow", false},
              {"13 listen-choose", nullptr, "13", "ListenChoose", false},
              {"21 pinyin flow", nullptr, "21", "PinyinFlow", false},
              {"day_13 pinyin flow", nullptr, "day_13", "PinyinFlow", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    prefs.DeleteAll();
    if (row.stored)
      prefs.SetString(SoundSlashReviewSwitch_zandor_20260611::PREF_KEY_20260611, row.stored);
    // The old scope is released before the new one is made. Assigning directly would build the new
    // scope first and then tear the old one down on top of it.
    content.reset();  // a fresh asset cache: loaded flows are cached by name
    content = std::make_unique<testing::ScopedCourseContent>(scratch.Root());
    LessonController* controller =
        Enter(Flow({Card("Question", std::string(R"("dataId": "q", "questionType": ")") +
                                         row.questionType + "\"")},
                   "[]", "流程：第一课时", row.lessonId));
    ILessonCard* card = controller->CurrentCard();
    ASSERT_TRUE(card);
    auto* review = dynamic_cast<SoundSlashReviewCard_zandor_20260611*>(card);
    EXPECT_EQ(review != nullptr, row.review);
    EXPECT_EQ(dynamic_cast<PinyinFlowCard*>(card) != nullptr, !row.review);
    if (review) {
      EXPECT_TRUE(review->IsRunning());
      EXPECT_EQ(review->GetCardType(), CardType::Question);
      // The review replaces the flow card on the same object, so the two cannot both run and
      // report a result.
      EXPECT_EQ(controller->CurrentCardObject()->GetComponent<PinyinFlowCard>(), nullptr);
    }
    // Destruction takes effect with the next frame, so a step follows before the pending lesson is
    // cleared and the next row builds its scene.
    engine::Destroy(controller->gameObject()->Root());
    Step();
    LessonController::ClearPendingLesson_zandor_20260619();
  }
  engine::Preferences::SetApp(nullptr);
}

}  // namespace
}  // namespace zuvo::pinyin
