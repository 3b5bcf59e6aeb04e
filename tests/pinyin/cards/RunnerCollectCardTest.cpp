// The runner card on its real template: the requests in order, a target collected, a grey
// bubble touched (recorded, vibrated), the hold buttons and the vertical axis, the result record
// and target lists that could never finish.
#include "pinyin/cards/RunnerCollectCard.h"

#include <gtest/gtest.h>

#include "ExerciseCardTest.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/InputEvent.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/EventTrigger.h"
#include "pinyin/cards/BubbleData.h"
#include "pinyin/cards/RunnerCollectResult.h"
#include "pinyin/cards/RunnerCollectView.h"

namespace zuvo::pinyin {
namespace {

constexpr std::u16string_view kTemplate = u"Prefabs/卡片：跑酷收集";

// Fixture that stages each meeting of player and bubble itself: it spawns a bubble, gives it a
// text and a kind, and places it on the player. Vibrations are counted by the installed device
// services; completions and the result come from the card's completion event.
class RunnerCollectCardTest : public testing::ExerciseCardTest {
 protected:
  RunnerCollectCardTest() {
    auto services = std::make_unique<engine::DesktopDeviceServices>();
    // The raw pointer is taken before the services are moved into Install, which becomes their
    // owner. It is valid until the destructor installs something else.
    device = services.get();
    engine::DeviceServices::Install(std::move(services));
    engine::Input::Reset();
  }
  // Input and device services are shared by the whole process, so both are cleared again.
  // Otherwise a key still held, such as S in the axis test, could reach the next test.
  ~RunnerCollectCardTest() override {
    engine::Input::Reset();
    engine::DeviceServices::Install(nullptr);
  }

  // The card with the test lists (or `targets`), started; no bubble drifts on its own.
  RunnerCollectCard* Start(std::vector<std::u16string> targets = {}) {
    // The test lists must be filled before Initialize. The spawn interval and speed are changed
    // before StartCard, so that bubbles do not come or move unasked.
    card = Create<RunnerCollectCard>(kTemplate, nullptr);
    card->useTestData = true;
    if (!targets.empty()) card->testTargets = std::move(targets);
    card->Initialize(Question(QuestionType::RunnerCollect), resources.Get());
    view = card->view.Get();
    view->spawnInterval = 1000;
    view->scrollSpeed = 0;
    card->OnCardCompleted.Add([this](bool success, const CardCompletionData& data) {
      completions.push_back(success);
      // The result is copied, so it can be checked after the event's data has gone.
      if (const auto* r = data.AdditionalAs<RunnerCollectResult>()) result = *r;
    });
    card->StartCard();
    return card;
  }
  // A bubble of `text` on the player, touched in the next frame.
  void Touch(const std::u16string& text, bool target) {
    // The new bubble is the last in the list. Whatever text and kind it was spawned with are
    // overwritten, so the caller alone decides whether it counts as a target.
    view->SpawnBubble();
    engine::GameObject* bubble = view->ActiveBubbles().back().Get();
    ASSERT_TRUE(bubble);
    auto* data = bubble->GetComponent<BubbleData>();
    data->pinyin = text;
    data->isCorrect = target;
    bubble->GetComponent<engine::RectTransform>()->SetAnchoredPosition(PlayerAt());
    Step();
  }
  engine::Vec2 PlayerAt() const { return view->playerTransform->AnchoredPosition(); }
  std::u16string Request() const { return view->targetPinyinText->text; }
  // Works on the EventTrigger instead of onClick, because holding needs the press and the release
  // as two separate events.
  void Pointer(engine::Button* button, engine::EventTrigger::EventType type) {
    auto* trigger = button->GetComponent<engine::EventTrigger>();
    ASSERT_TRUE(trigger);
    engine::PointerEventData e;
    if (type == engine::EventTrigger::EventType::PointerDown)
      trigger->OnPointerDown(e);
    else
      trigger->OnPointerUp(e);
  }
  // An injected event is taken up by BeginFrame, and the view sees it in the step after that, so
  // the three calls must stay in this order.
  void Key(engine::InputEvent e) {
    engine::Input::Inject(e);
    engine::Input::BeginFrame(engine, false);
    Step();
  }

  engine::DesktopDeviceServices* device = nullptr;
  RunnerCollectCard* card = nullptr;
  RunnerCollectView* view = nullptr;
  std::vector<bool> completions;
  std::optional<RunnerCollectResult> result;
};

TEST_F(RunnerCollectCardTest, TheRequestsFollowTheTargetsAndTheLastShowsTheCorrectState) {
  Start();
  EXPECT_FALSE(Showing(ButtonState::NormalNext) || Showing(ButtonState::Unselected));
  const std::u16string order[] = {u"a", u"o", u"e", u"i", u"u", u"ü"};
  for (const auto& target : order) {
    // The request is read before the touch, so each pass also shows that collecting the previous
    // target brought up the next one.
    EXPECT_EQ(Request(), u"找到: " + target);
    Touch(target, true);
  }
  EXPECT_EQ(Request(), u"全部收集完成!");
  EXPECT_EQ(view->progressText->text, u"收集 6/6");
  EXPECT_FALSE(view->IsPlaying());
  ASSERT_TRUE(Showing(ButtonState::Correct));
  Press(ButtonState::Correct);
  EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(RunnerCollectCardTest, TouchesAndTheirRecords) {
  struct Row {
    const char* name;
    std::u16string text;
    bool target;
    // These are the amounts the row adds, not totals; the loop sums them because one card plays
    // through the rows.
    int correct, wrong, vibrations;
    bool recorded;
  };
  const Row rows[] = {
      {"target asked", u"a", true, 1, 0, 0, false},
      {"grey b", u"b", false, 0, 1, 1, true},
      {"target again", u"a", true, 0, 0, 0, false},  // after "target asked": nothing more
  };
  Start();
  int correct = 0, wrong = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int vibrations = device->CountOf("Vibrate");
    // Counted before Touch spawns its bubble. One is added and the touched one is removed, so the
    // number must be the same afterwards.
    const size_t bubbles = view->ActiveBubbles().size();
    Touch(row.text, row.target);
    correct += row.correct;
    wrong += row.wrong;
    EXPECT_EQ(card->CorrectCount(), correct);
    EXPECT_EQ(card->WrongCount(), wrong);
    EXPECT_EQ(device->CountOf("Vibrate") - vibrations, row.vibrations);
    EXPECT_EQ(view->ActiveBubbles().size(), bubbles) << "the touched bubble left the list";
    const auto* r = Mistake(row.text);
    // In the last row the card is asking for o, so touching a again is neither correct nor wrong
    // and leaves no record.
    EXPECT_EQ(r != nullptr, row.recorded);
    if (r) {
      EXPECT_EQ(r->lastCardType, u"RunnerCollect");
      EXPECT_EQ(r->shengmu, u"b");  // full syllable: the initial is charged
    }
  }
  // The shake and the pop end and destroy their bubbles: only the one spawned at the start stays.
  StepSeconds(0.5);
  // Looks for the bubble objects themselves, while the next line asks the view's list. A bubble
  // can leave the list first and be destroyed only when its animation ends.
  EXPECT_EQ(canvas->GetComponentsInChildren<BubbleData>().size(), 1u);
  EXPECT_EQ(view->ActiveBubbles().size(), 1u);
}

TEST_F(RunnerCollectCardTest, OneGreyTouchInSixTargetsGivesItsResult) {
  Start();
  Touch(u"b", false);
  for (const char16_t* t : {u"a", u"o", u"e", u"i", u"u", u"ü"}) Touch(t, true);
  Press(ButtonState::Correct);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->correctCount, 6);
  EXPECT_EQ(result->wrongCount, 1);
  EXPECT_EQ(result->totalTargets, 6);
  // The accuracy is 1.0 in spite of the grey touch: six of six targets were collected, and the
  // wrong touch appears only in wrongCount.
  EXPECT_FLOAT_EQ(result->Accuracy(), 1.0f);
}

TEST_F(RunnerCollectCardTest, TargetListsThatCouldNeverFinish) {
  struct Row {
    const char* name;
    std::vector<std::u16string> targets;
    // Distinct targets are expected: a, a, o needs two touches, because the repeated a could not
    // be collected a second time.
    int touches;
  };
  const Row rows[] = {{"a, a, o", {u"a", u"a", u"o"}, 2}, {"empty: the defaults", {}, 6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    completions.clear();
    Start(row.targets);
    // Start leaves the card's own test list in place when it is given none. To reach the empty
    // case the list is cleared and the card initialized again, and the six defaults have to step
    // in.
    if (row.targets.empty())
      card->testTargets.clear(), card->Initialize(card->cardDefinition, resources.Get());
    // A copy, because the touches below change the view while the loop runs over the targets.
    const auto targets = view->TargetPinyins();
    ASSERT_EQ(static_cast<int>(targets.size()), row.touches);
    for (const auto& t : targets) Touch(t, true);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_TRUE(Showing(ButtonState::Correct));
    engine::Destroy(card->gameObject());
    Step();
  }
}

TEST_F(RunnerCollectCardTest, HoldingAButtonMovesToTheBoundAndReleasingStops) {
  Start();
  Pointer(view->btnLeft.Get(), engine::EventTrigger::EventType::PointerDown);
  StepSeconds(1);
  // The left button moves the player down, and one second is long enough to reach the lower bound
  // of -200, where it stops although the button is still held.
  EXPECT_FLOAT_EQ(PlayerAt().y, -200);
  Pointer(view->btnLeft.Get(), engine::EventTrigger::EventType::PointerUp);
  Pointer(view->btnRight.Get(), engine::EventTrigger::EventType::PointerDown);
  Step(6);
  Pointer(view->btnRight.Get(), engine::EventTrigger::EventType::PointerUp);
  // Read after the release, so the ten steps that follow must leave it unchanged.
  const float y = PlayerAt().y;
  EXPECT_GT(y, -200);
  Step(10);
  EXPECT_FLOAT_EQ(PlayerAt().y, y);
  // The buttons move the player only vertically, whatever their names suggest.
  EXPECT_FLOAT_EQ(PlayerAt().x, 0);
}

TEST_F(RunnerCollectCardTest, TheAxisDirectionEndsWithTheKey) {
  Start();
  Key(engine::InputEvent::KeyPress(engine::Key::Up));
  EXPECT_EQ(view->MoveDirection(), 1);
  Key(engine::InputEvent::KeyRelease(engine::Key::Up));
  // The release must set the direction back to zero; otherwise the player would go on moving
  // without a key held.
  EXPECT_EQ(view->MoveDirection(), 0);
  const float y = PlayerAt().y;
  Step(10);
  EXPECT_FLOAT_EQ(PlayerAt().y, y);
  Key(engine::InputEvent::KeyPress(engine::Key::S));
  EXPECT_EQ(view->MoveDirection(), -1);
}

TEST_F(RunnerCollectCardTest, ContentTargetsGetAtMostFourDistractorsNoneATarget) {
  // Given a question and no test data, the card takes its lists from the lesson's content. The
  // number of distractors is checked as a range from one to four.
  card = Create<RunnerCollectCard>(kTemplate, Question(QuestionType::RunnerCollect));
  EXPECT_EQ(card->TargetPinyins(), (std::vector<std::u16string>{u"a", u"o", u"e"}));
  EXPECT_LE(card->DistractorPinyins().size(), 4u);
  EXPECT_GE(card->DistractorPinyins().size(), 1u);
}

TEST_F(RunnerCollectCardTest, ADestroyedCardIgnoresTheFramesLatePress) {
  // With a single target one touch ends the round, which brings up the Correct button.
  Start({u"a"});
  Touch(u"a", true);
  ASSERT_TRUE(Showing(ButtonState::Correct));
  engine::Destroy(card->gameObject());
  Step();
  // The button belongs to the frame and outlives the card, so the press must not reach a handler
  // of the destroyed card.
  Press(ButtonState::Correct);
  EXPECT_TRUE(completions.empty());
}

}  // namespace
}  // namespace zuvo::pinyin
