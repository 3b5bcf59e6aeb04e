/*
 * Drives a LessonFlowResolver through small flows built in memory and checks the list of cards it
 * ends up with. The resolver takes a flow in Initialize, hands out cards through GetNextCard, and
 * may insert reward cards when ProcessAnswerResult reports a right answer. A card must therefore
 * be fetched before its answer is reported, because insertions go right behind the current card.
 * The last test runs the same loop on a lesson read from the course content.
 */
#include "pinyin/LessonFlowResolver.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "PinyinTestSupport.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {
namespace {

std::shared_ptr<CardDef> Card(CardType type, std::u16string id) {
  auto card = std::make_shared<CardDef>();
  card->type = type;
  card->dataId = std::move(id);
  return card;
}

// Sets just the name and the target, so the other TriggerDef defaults apply: an enabled streak
// trigger with threshold 3 that fires once and inserts after the current card. Tests that need
// something else change the returned object before Initialize.
std::shared_ptr<TriggerDef> Trigger(std::u16string name, std::u16string targetId) {
  auto trigger = std::make_shared<TriggerDef>();
  trigger->name = std::move(name);
  trigger->targetCard = Card(CardType::DisplayReward, std::move(targetId));
  return trigger;
}

// Five question cards between a hint and a result card.
std::shared_ptr<LessonFlow> QuizFlow() {
  // Gives 7 cards: the hint at index 0, q0 to q4 at 1 to 5 and the result at 6. The counts 7 and 8
  // in the tests below rest on this, 8 being the flow plus one inserted reward.
  auto flow = std::make_shared<LessonFlow>();
  flow->lessonId = u"01";
  flow->cards.push_back(Card(CardType::DisplayHint, u"hint"));
  for (int i = 0; i < 5; ++i) {
    flow->cards.push_back(Card(CardType::Question, u"q" + text::Number(i)));
  }
  flow->cards.push_back(Card(CardType::DisplayResult, u"result"));
  return flow;
}

// Reads the resolver's whole resolved list, including inserted cards, whether or not they have
// been handed out yet. It equals the order of play once Play has run to the end.
std::vector<std::u16string> PlayedIds(LessonFlowResolver& resolver) {
  std::vector<std::u16string> ids;
  for (const auto& card : resolver.GetAllResolvedCards()) ids.push_back(card->cardDef->dataId);
  return ids;
}

// Hands out cards and answers every question card with the next value (right once they run out).
void Play(LessonFlowResolver& resolver, const std::vector<bool>& answers) {
  size_t next = 0;
  // The next card is fetched anew on each pass, so a reward inserted by the answer just reported
  // is the card that comes out next. The loop ends on the null pointer returned behind the last
  // card.
  while (auto card = resolver.GetNextCard()) {
    if (card->cardDef->type == CardType::Question) {
      // An empty answers list makes every question right, which several tests use to reach a
      // streak quickly.
      resolver.ProcessAnswerResult(next < answers.size() ? answers[next++] : true);
    }
  }
}

TEST(LessonFlowResolverTest, ListenRepeatCardsAreDropped) {
  auto flow = std::make_shared<LessonFlow>();
  flow->cards = {Card(CardType::DisplayHint, u"hint"), Card(CardType::ListenRepeat, u"repeat"),
                 Card(CardType::Question, u"q"), Card(CardType::ListenRepeat, u"repeat2")};
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);
  // Four cards less the two ListenRepeat cards, counted before anything is handed out: the
  // filtering is part of Initialize.
  EXPECT_EQ(resolver.TotalCardCount(), 2);
  EXPECT_EQ(PlayedIds(resolver), (std::vector<std::u16string>{u"hint", u"q"}));
  // The flow's own definitions are shared, not copied.
  EXPECT_EQ(resolver.GetAllResolvedCards()[0]->cardDef.get(), flow->cards[0].get());
}

TEST(LessonFlowResolverTest, FlowOfOnlyListenRepeatIsCompleteAtOnce) {
  auto flow = std::make_shared<LessonFlow>();
  flow->cards = {Card(CardType::ListenRepeat, u"r")};
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);
  EXPECT_TRUE(resolver.IsCompleted());
  EXPECT_EQ(resolver.GetNextCard(), nullptr);
  // With no cards left there is nothing to divide by, and progress counts as full.
  EXPECT_FLOAT_EQ(resolver.GetProgress(), 1.f);
}

TEST(LessonFlowResolverTest, OnceTriggerInsertsOneCopyAfterTheThirdRightAnswer) {
  auto flow = QuizFlow();
  flow->triggers.push_back(Trigger(u"三连对", u"reward"));
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);
  std::vector<std::u16string> triggered;
  resolver.OnTriggerActivated.Add([&](const std::u16string& name) { triggered.push_back(name); });

  Play(resolver, {true, true, true, true, true});

  // The third right answer belongs to q2 at index 3, so the copy lands at index 4 and q3 moves to
  // 5. Streaks of 4 and 5 insert nothing more, because the trigger has been used up.
  EXPECT_EQ(PlayedIds(resolver), (std::vector<std::u16string>{u"hint", u"q0", u"q1", u"q2",
                                                              u"reward", u"q3", u"q4", u"result"}));
  EXPECT_EQ(triggered, (std::vector<std::u16string>{u"三连对"}));
  auto inserted = resolver.GetAllResolvedCards()[4];
  EXPECT_TRUE(inserted->isTriggered);
  EXPECT_EQ(inserted->triggerName, u"三连对");
  // A fresh copy, not the trigger's own definition.
  EXPECT_NE(inserted->cardDef.get(), flow->triggers[0]->targetCard.get());
  EXPECT_EQ(resolver.GetTriggerStates()[0]->triggerCount, 1);
}

TEST(LessonFlowResolverTest, EveryTimeTriggerFiresOnEachAnswerOfTheStreakAndAfterABreak) {
  auto flow = QuizFlow();
  for (int i = 5; i < 9; ++i) {
    // Inserting before the last element keeps the result card at the end while the flow grows to
    // nine questions, q0 to q8, one for each answer given below.
    flow->cards.insert(flow->cards.end() - 1, Card(CardType::Question, u"q" + text::Number(i)));
  }
  auto trigger = Trigger(u"每次", u"reward");
  trigger->repeatPolicy = TriggerRepeatPolicy::EveryTime;
  flow->triggers.push_back(trigger);
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);
  int inserted = 0;
  resolver.OnCardTriggered.Add([&](const ResolvedCard&) { ++inserted; });

  // Right 3, 4, 5 in a row insert three copies; a wrong answer breaks the streak; three more
  // right answers insert again.
  Play(resolver, {true, true, true, true, true, false, true, true, true});

  // Streaks 3, 4 and 5 on q2, q3 and q4 give three copies. The wrong q5 sets the streak back to 0,
  // q6 and q7 bring it to 2, and q8 reaches 3 again for the fourth.
  EXPECT_EQ(inserted, 4);
  EXPECT_EQ(resolver.GetTriggerStates()[0]->triggerCount, 4);
  EXPECT_EQ(
      PlayedIds(resolver),
      (std::vector<std::u16string>{u"hint", u"q0", u"q1", u"q2", u"reward", u"q3", u"reward", u"q4",
                                   u"reward", u"q5", u"q6", u"q7", u"q8", u"reward", u"result"}));
}

TEST(LessonFlowResolverTest, TriggersThatNeverFire) {
  // The defaults describe a trigger that would fire, so each row departs from them just in the
  // setting that keeps it silent. The disabled row also uses EveryTime, to show that the policy
  // does not override the switch.
  struct Row {
    const char* name;
    TriggerKind kind = TriggerKind::StreakTrigger;
    TriggerPlacement placement = TriggerPlacement::AfterCurrent;
    TriggerRepeatPolicy policy = TriggerRepeatPolicy::Once;
    bool enabled = true;
  };
  const Row rows[] = {
      {"mistake kind", TriggerKind::MistakeTrigger},
      {"milestone kind", TriggerKind::MilestoneTrigger},
      {"cooldown kind", TriggerKind::CooldownTrigger},
      {"replace next", TriggerKind::StreakTrigger, TriggerPlacement::ReplaceNext},
      {"skip next", TriggerKind::StreakTrigger, TriggerPlacement::SkipNext},
      {"cooldown policy", TriggerKind::StreakTrigger, TriggerPlacement::AfterCurrent,
       TriggerRepeatPolicy::CooldownN},
      {"disabled", TriggerKind::StreakTrigger, TriggerPlacement::AfterCurrent,
       TriggerRepeatPolicy::EveryTime, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto flow = QuizFlow();
    auto trigger = Trigger(u"t", u"reward");
    trigger->kind = row.kind;
    trigger->placement = row.placement;
    trigger->repeatPolicy = row.policy;
    trigger->enabled = row.enabled;
    // The first right answer already reaches this threshold, so silence must come from the row's
    // setting and not from a streak that was too short.
    trigger->threshold = 1;
    flow->triggers.push_back(trigger);
    LessonFlowResolver resolver;
    resolver.Initialize(flow, 0);
    int events = 0;
    resolver.OnCardTriggered.Add([&](const ResolvedCard&) { ++events; });
    resolver.OnTriggerActivated.Add([&](const std::u16string&) { ++events; });
    Play(resolver, {});
    EXPECT_EQ(events, 0);
    EXPECT_EQ(resolver.TotalCardCount(), 7);
    // A disabled trigger gets no state entry at all, while the unsupported kinds, placements and
    // policies still have one that stays unused. An index into GetTriggerStates therefore need not
    // match the index in flow->triggers.
    EXPECT_EQ(resolver.GetTriggerStates().size(), row.enabled ? 1u : 0u);
  }
}

TEST(LessonFlowResolverTest, BeforeNextActsLikeAfterCurrent) {
  auto flow = QuizFlow();
  auto trigger = Trigger(u"t", u"reward");
  trigger->placement = TriggerPlacement::BeforeNext;
  trigger->threshold = 1;
  flow->triggers.push_back(trigger);
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);
  resolver.GetNextCard();  // hint
  resolver.GetNextCard();  // q0
  resolver.ProcessAnswerResult(true);
  // The reward sits at index 2, between q0 and q1, just where AfterCurrent would have put it.
  EXPECT_EQ(resolver.PeekNextCard()->cardDef->dataId, u"reward");
}

// Both triggers insert at the same place, directly behind the current card. With q0 at index 1,
// reward-a goes to 2, then reward-b takes 2 and pushes reward-a to 3, so the order of play is the
// reverse of the trigger order.
TEST(LessonFlowResolverTest, LaterTriggerOfOneAnswerIsHandedOutFirst) {
  auto flow = QuizFlow();
  auto first = Trigger(u"first", u"reward-a");
  auto second = Trigger(u"second", u"reward-b");
  first->threshold = second->threshold = 1;
  flow->triggers = {first, second};
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);
  resolver.GetNextCard();
  resolver.GetNextCard();
  resolver.ProcessAnswerResult(true);
  EXPECT_EQ(resolver.GetNextCard()->cardDef->dataId, u"reward-b");
  EXPECT_EQ(resolver.GetNextCard()->cardDef->dataId, u"reward-a");
}

TEST(LessonFlowResolverTest, TriggerOnTheLastAnswerExtendsTheLesson) {
  auto flow = std::make_shared<LessonFlow>();
  flow->cards = {Card(CardType::Question, u"q")};
  auto trigger = Trigger(u"t", u"reward");
  trigger->threshold = 1;
  flow->triggers.push_back(trigger);
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);
  resolver.GetNextCard();
  // Completion means that no card is left to hand out, not that the last one was answered. The
  // answer can still add a card and turn this back to false, so callers should ask again after
  // ProcessAnswerResult.
  EXPECT_TRUE(resolver.IsCompleted());
  resolver.ProcessAnswerResult(true);
  EXPECT_FALSE(resolver.IsCompleted());
  EXPECT_EQ(resolver.GetNextCard()->cardDef->dataId, u"reward");
}

TEST(LessonFlowResolverTest, TalliesAccuracyStreakAndProgress) {
  LessonFlowResolver resolver;
  resolver.Initialize(QuizFlow(), 0);
  // Accuracy is 1 before the first answer, not 0 or an undefined quotient.
  EXPECT_FLOAT_EQ(resolver.GetAccuracy(), 1.f);
  std::vector<int> streaks;
  resolver.OnStreakChanged.Add([&](int s) { streaks.push_back(s); });
  // Answers are tallied even though no card has been handed out. Two of three right gives 2/3, and
  // the wrong one in the middle leaves a final streak of 1.
  resolver.ProcessAnswerResult(true);
  resolver.ProcessAnswerResult(false);
  resolver.ProcessAnswerResult(true);
  EXPECT_FLOAT_EQ(resolver.GetAccuracy(), 2.f / 3.f);
  EXPECT_EQ(resolver.CurrentStreak(), 1);
  EXPECT_EQ(streaks, (std::vector<int>{1, 0, 1}));
  resolver.GetNextCard();
  resolver.GetNextCard();
  // Progress follows the cards handed out, two of seven here, and ignores the three answers above.
  EXPECT_FLOAT_EQ(resolver.GetProgress(), 2.f / 7.f);
}

TEST(LessonFlowResolverTest, ResetRestoresTheFlowsOwnList) {
  auto flow = QuizFlow();
  flow->triggers.push_back(Trigger(u"t", u"reward"));
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);
  Play(resolver, {});
  ASSERT_EQ(resolver.TotalCardCount(), 8);
  resolver.Reset();
  // Reset drops the inserted reward along with the position, the tallies and the trigger states.
  EXPECT_EQ(resolver.TotalCardCount(), 7);
  EXPECT_EQ(resolver.CurrentCardIndex(), 0);
  EXPECT_EQ(resolver.AnsweredCount(), 0);
  EXPECT_FALSE(resolver.GetTriggerStates()[0]->hasTriggered);
  // The Once trigger may fire again after the reset.
  Play(resolver, {});
  EXPECT_EQ(resolver.TotalCardCount(), 8);
}

TEST(LessonFlowResolverTest, SetStartIndexOutOfRangeFallsBackToZero) {
  testing::LogCatcher log;
  LessonFlowResolver resolver;
  resolver.Initialize(QuizFlow(), 0);
  resolver.SetStartIndex(3);
  EXPECT_EQ(resolver.CurrentCardIndex(), 3);
  // Valid indexes run from 0 to 6, so 7 is the first one out of range. The position goes to 0 and
  // neither stays at 3 nor stops at the last card.
  resolver.SetStartIndex(7);
  EXPECT_EQ(resolver.CurrentCardIndex(), 0);
  EXPECT_TRUE(log.Contains("SetStartIndex failed: index 7 is out of bounds (Total cards: 7)"));
}

TEST(LessonFlowResolverTest, SimulateAndSummary) {
  auto flow = QuizFlow();
  flow->triggers.push_back(Trigger(u"t", u"reward"));
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);
  // Four cards are passed, the hint and q0 to q2, and the three answers go to the questions. The
  // third one fires the trigger, so the total becomes 8 while the position stays at 4, right
  // before the reward.
  resolver.SimulateToPosition(4, {true, true, true});
  auto summary = resolver.GetSummary();
  EXPECT_EQ(summary.lessonId, u"01");
  EXPECT_EQ(summary.totalCards, 8);
  EXPECT_EQ(summary.currentPosition, 4);
  EXPECT_EQ(summary.currentStreak, 3);
  EXPECT_EQ(summary.cardTypeStats[CardType::Question], 5);
  // The statistics count the whole resolved list, so the reward is included although it has not
  // been handed out.
  EXPECT_EQ(summary.cardTypeStats[CardType::DisplayReward], 1);
}

}  // namespace
}  // namespace zuvo::pinyin

namespace zuvo::pinyin {
namespace {

// Loads lesson 13 from content/ and prints the cards it plays, as authors check a flow.
TEST(LessonFlowResolverTest, ResolvesLesson13FromContent) {
  testing::ScopedCourseContent content;
  std::shared_ptr<LessonFlow> flow;
  std::u16string path;
  // The index counts from 0, so 12 is lesson 13. The assertion ends the test if loading fails,
  // since flow is dereferenced below.
  ASSERT_TRUE(
      FeatureShowcaseCarouselMono::TryLoadLessonFlowByIndex_zandor_20260619(12, flow, path));
  LessonFlowResolver resolver;
  resolver.Initialize(flow, 0);

  std::printf("%s (%s): %s\n", testing::U8(flow->AssetName()).c_str(),
              testing::U8(flow->displayName).c_str(),
              testing::U8(flow->GenerateFlowOutline()).c_str());
  std::vector<std::u16string> played;
  int n = 0;
  while (auto card = resolver.GetNextCard()) {
    const CardDef& def = *card->cardDef;
    std::printf("  %2d. %s%s\n", ++n, testing::U8(def.GetFullDisplayName()).c_str(),
                def.requireSuccessToAdvance ? "  [必须答对]" : "");
    played.push_back(def.dataId);
    // Answering right each time lets the streak grow from 1 to 5. The reward appears at 2, 3, 4
    // and 5, which is why it follows every question but the first.
    if (def.type == CardType::Question) resolver.ProcessAnswerResult(true);
  }
  // The read-aloud card is left out; the every-time streak reward follows each second right
  // answer in a row; the mistake trigger and the disabled trigger never act.
  EXPECT_EQ(played, (std::vector<std::u16string>{
                        u"day13_transition", u"day13_hint", u"day13_choose_b", u"day13_choose_zh",
                        u"day13_reward", u"day13_assemble_ba", u"day13_reward", u"day13_pairs",
                        u"day13_reward", u"day13_flow", u"day13_reward", u"day13_result"}));
  // The streak trigger and the mistake trigger have a state; the disabled one is left out.
  EXPECT_EQ(resolver.GetTriggerStates().size(), 2u);
}

}  // namespace
}  // namespace zuvo::pinyin
