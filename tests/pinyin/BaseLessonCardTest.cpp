/*
 * Drives the base class of the lesson cards through its states and checks the bottom button, the
 * completion and state events, and the learning content. A test makes a RecordingCard, calls
 * Initialize() and then StartCard(); the start sets the shared button view, and a press there
 * leads back to the card's completion. The card logs its hooks, while the fixture collects the
 * raised events, so a test can tell a refused call from one that ran. Calls made out of that order
 * should leave nothing but a warning.
 */
#include "pinyin/BaseLessonCard.h"

#include <gtest/gtest.h>

#include "LessonTestSupport.h"
#include "pinyin/LessonContent.h"

namespace zuvo::pinyin {
namespace {

// A card that records its hooks.
class RecordingCard : public BaseLessonCard {
 public:
  // Hook names in the order they were called; a refused call adds none.
  std::vector<std::string> hooks;
  bool activeAtStart = false;
  using BaseLessonCard::ChangeState;
  using BaseLessonCard::CompleteCard;

 protected:
  void OnInitializeCard() override { hooks.push_back("init"); }
  void OnStartCard() override {
    hooks.push_back("start");
    // Read inside the hook, as a later look could not tell whether the object was activated before
    // or after it.
    activeAtStart = gameObject()->ActiveInHierarchy();
  }
  void OnStopCard() override { hooks.push_back("stop"); }
  void OnResetCard() override { hooks.push_back("reset"); }
};

class BaseLessonCardTest : public testing::LessonTest {
 protected:
  // The listeners are added before Initialize() is called, so the change from Uninitialized to
  // Initialized is recorded too. The type is also set first, because the button and the log lines
  // depend on it.
  RecordingCard* MakeCard(CardType type) {
    auto* card = engine::GameObject::Create(u"Card")->AddComponent<RecordingCard>();
    card->cardType = type;
    card->CardCompleted().Add([this](bool success, const CardCompletionData& data) {
      completions.push_back({success, data});
    });
    card->CardStateChanged().Add([this](const std::u16string& s) { states.push_back(s); });
    return card;
  }
  struct Completion {
    bool success;
    CardCompletionData data;
  };
  std::vector<Completion> completions;
  std::vector<std::u16string> states;
  // One button view shared by the cards of a test, so what one card leaves on it is still there
  // when the next one starts.
  testing::Frame frame = testing::MakeFrame(testing::MakeCanvas());
};

TEST_F(BaseLessonCardTest, TheBottomButtonAtStartFollowsTheCardsOwnType) {
  struct Row {
    const char* name;
    CardType type;
    ButtonState shown;
    bool callback;
  } rows[] = {{"question", CardType::Question, ButtonState::Unselected, false},
              {"hint", CardType::DisplayHint, ButtonState::NormalNext, true},
              {"guide", CardType::GuideTutorial, ButtonState::NormalNext, true},
              {"reward", CardType::DisplayReward, ButtonState::NormalNext, true},
              {"tone intro", CardType::GuideToneIntro, ButtonState::NormalNext, true},
              {"result", CardType::DisplayResult, ButtonState::Disabled, false},
              {"transition", CardType::GuideTransition, ButtonState::Disabled, false},
              {"read aloud", CardType::ListenRepeat, ButtonState::NormalNext, true},
              {"final review", CardType::FinalReview, ButtonState::NormalNext, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    frame.view->ShowCheckState([] {});  // something to replace
    RecordingCard* card = MakeCard(row.type);
    // No resource manager is given; starting a card and setting its button must work without one.
    card->Initialize(std::make_shared<CardDef>(), nullptr);
    card->StartCard();
    EXPECT_EQ(frame.view->CurrentState(), row.shown);
    EXPECT_EQ(frame.view->HasCallback(), row.callback);
    // Exactly one of these five objects may be active. Disabled is not among them, so for the
    // result and transition cards all five must be hidden.
    for (ButtonState s : {ButtonState::NormalNext, ButtonState::Unselected, ButtonState::Selected,
                          ButtonState::Incorrect, ButtonState::Correct})
      EXPECT_EQ(frame.Shown(s)->ActiveSelf(), s == row.shown) << ButtonStateName(s);
    // Removed at once, with no step in between, so that the card is gone when the next row takes
    // over the view.
    engine::DestroyImmediate(card->gameObject());
  }
}

TEST_F(BaseLessonCardTest, ContinueCompletesOnceWithSuccessAndNoData) {
  RecordingCard* card = MakeCard(CardType::DisplayHint);
  card->Initialize(std::make_shared<CardDef>(), nullptr);
  card->StartCard();
  frame.view->OnUnifiedButtonClick();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_TRUE(completions[0].success);
  // Attempts come out as 1 although the button passes no data.
  EXPECT_EQ(completions[0].data.attempts, 1);
  EXPECT_EQ(completions[0].data.additionalData, nullptr);
  // A second completion only warns; nothing is raised.
  card->CompleteCard(true, nullptr);
  EXPECT_EQ(completions.size(), 1u);
  // The name in the log is the card type plus "Card", not the C++ class, which is RecordingCard
  // here.
  EXPECT_TRUE(log.Contains("[DisplayHintCard] 卡片未在运行，无法完成: Completed"));
}

TEST_F(BaseLessonCardTest, CallsOutsideTheirStatesWarnVerbatimAndDoNothing) {
  RecordingCard* card = MakeCard(CardType::Question);
  // Start before Initialize, then stop and complete before start: each is refused with the state
  // the card was in.
  card->StartCard();
  EXPECT_TRUE(log.Contains("[QuestionCard] 卡片状态不正确，无法启动: Uninitialized"));
  card->Initialize(std::make_shared<CardDef>(), nullptr);
  card->StopCard();
  EXPECT_TRUE(log.Contains("[QuestionCard] 卡片未在运行，无法停止: Initialized"));
  card->CompleteCard(false, nullptr);
  EXPECT_TRUE(log.Contains("[QuestionCard] 卡片未在运行，无法完成: Initialized"));
  // Just the valid Initialize() reached a hook.
  EXPECT_EQ(card->hooks, (std::vector<std::string>{"init"}));
  EXPECT_TRUE(completions.empty());
}

TEST_F(BaseLessonCardTest, StateChangesAreRaisedOnlyWhenTheStateChanges) {
  RecordingCard* card = MakeCard(CardType::DisplayHint);
  card->Initialize(std::make_shared<CardDef>(), nullptr);
  // The card is already in this state, so the count stays at the one change made by Initialize().
  card->ChangeState(CardState::Initialized);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0], u"DisplayHint: Uninitialized → Initialized");
  card->gameObject()->SetActive(false);
  card->StartCard();  // activates the object before the card's own start
  EXPECT_TRUE(card->activeAtStart);
  card->StopCard();
  EXPECT_FALSE(card->gameObject()->ActiveSelf());  // autoHideOnComplete
  EXPECT_EQ(card->hooks, (std::vector<std::string>{"init", "start", "stop"}));
}

TEST_F(BaseLessonCardTest, APressAfterTheCardIsGoneDoesNothing) {
  RecordingCard* card = MakeCard(CardType::DisplayHint);
  card->Initialize(std::make_shared<CardDef>(), nullptr);
  card->StartCard();
  engine::Destroy(card->gameObject());
  // Destroy() takes effect later, so the object still exists at this press; the callback has to
  // notice that it is being destroyed, and not merely that it is gone.
  frame.view->OnUnifiedButtonClick();  // the same frame: the card is on its way out
  Step();
  frame.view->OnUnifiedButtonClick();  // and after it is gone
  EXPECT_TRUE(completions.empty());
}

TEST_F(BaseLessonCardTest, LearningContentOnlyForAGeneratedCardWithinThePrimaryItems) {
  auto content = std::make_shared<LessonContent>();
  // Two items, so the valid indexes are 0 and 1.
  for (const char16_t* item : {u"a", u"o"}) content->primaryContent.emplace_back().content = item;
  auto flow = std::make_shared<LessonFlow>();
  flow->lessonContent = content;
  auto* resources = engine::GameObject::Create(u"Resources")->AddComponent<LessonResourceManager>();
  resources->SetLessonFlow(flow);
  struct Row {
    const char* name;
    bool generate;
    int index;
    // Index 2 is the first one past the end. The last row uses the valid index 1, so its empty
    // result comes from the generate flag alone.
    std::u16string expected;
  } rows[] = {{"first item", true, 0, u"a"},
              {"no index", true, -1, u""},
              {"past the items", true, 2, u""},
              {"not generated", false, 1, u""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto def = std::make_shared<CardDef>();
    def->autoGenerateFromContent = row.generate;
    def->contentIndex = row.index;
    RecordingCard* card = MakeCard(CardType::Question);
    card->Initialize(def, resources);
    EXPECT_EQ(card->GetLearningContent(), row.expected);
    // Without learning content there must be no audio either.
    if (row.expected.empty()) EXPECT_EQ(card->GetLearningAudio(), nullptr);
  }
}

}  // namespace
}  // namespace zuvo::pinyin
