// The listen-and-match card on its real template: a text before a sound is ignored, pairs tried
// and their stats, fixed items, the mistake book, and a view that goes kills only its own tweens.
#include "pinyin/cards/ListenMatchCard.h"

#include <gtest/gtest.h>

#include "ExerciseCardTest.h"
#include "engine/tween/TransformTweens.h"
#include "pinyin/cards/ListenMatchStats.h"
#include "pinyin/cards/ListenMatchView.h"

namespace zuvo::pinyin {
namespace {

constexpr std::u16string_view kTemplate = u"Prefabs/卡片：听音配对";

// Fixture that taps by calling the view's click handlers with indexes, so no pointer input is
// involved. The outcome is gathered from OnCardCompleted into completions and stats, which stay
// empty until the card reports.
class ListenMatchCardTest : public testing::ExerciseCardTest {
 protected:
  // Create is given no question and Initialize is called by hand, because fixed items have to be
  // handed over before Initialize runs. An empty list skips that step and leaves the choice of
  // items to the card.
  ListenMatchCard* Start(std::vector<std::u16string> fixed = {}) {
    card = Create<ListenMatchCard>(kTemplate, nullptr);
    if (!fixed.empty()) card->QuickSetupFixedQuestions(std::move(fixed));
    card->Initialize(Question(QuestionType::ListenMatch), resources.Get());
    view = card->listenMatchView.Get();
    // The stats sit two levels down: the event's data holds the card's own record, and that record
    // holds the ListenMatchStats. They are copied by value so a test can read them after the event
    // has ended.
    card->OnCardCompleted.Add([this](bool success, const CardCompletionData& data) {
      completions.push_back(success);
      // The card's own record carries the stats.
      if (const auto* own = data.AdditionalAs<CardCompletionData>())
        if (const auto* s = own->AdditionalAs<ListenMatchStats>()) stats = *s;
    });
    card->StartCard();
    Step();
    return card;
  }
  // Sound button `audio`, then text button `text`, then the judgement's pauses.
  void Pair(int audio, int text) {
    view->OnAudioButtonClicked(audio);
    view->OnTextButtonClicked(text);
    StepSeconds(0.7);
  }
  // Takes the index after the right one and wraps at three: if sound 0 belongs to text 2, (2 + 1)
  // % 3 gives 0. The result is a wrong answer only while three texts are on show.
  int WrongTextFor(int audio) const { return (view->CorrectPair(audio) + 1) % 3; }

  ListenMatchCard* card = nullptr;
  ListenMatchView* view = nullptr;
  std::vector<bool> completions;
  std::optional<ListenMatchStats> stats;
};

TEST_F(ListenMatchCardTest, ATextTappedBeforeAnySoundIsIgnored) {
  Start();
  view->OnTextButtonClicked(0);
  StepSeconds(0.7);
  EXPECT_EQ(card->TotalAttempts(), 0);
  EXPECT_EQ(MistakeCount(), 0u);
}

TEST_F(ListenMatchCardTest, OneWrongAndThreeRightPairs) {
  Start();
  Pair(0, WrongTextFor(0));
  EXPECT_EQ(card->TotalAttempts(), 1);
  ASSERT_EQ(MistakeCount(), 1u);
  // The mistake is filed under the text that belongs to the sound, not under the text that was
  // tapped. The tapped one is kept in the record as the last wrong answer.
  const std::u16string asked = view->TextLabel(view->CorrectPair(0))->text;
  const auto* r = Mistake(asked);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->lastCardType, u"ListenMatch");
  EXPECT_EQ(r->lastWrongAnswer_zandor_20260610, view->TextLabel(WrongTextFor(0))->text);
  // Sound 0 is played again here, so a wrong pair must leave both of its buttons usable.
  for (int i = 0; i < 3; ++i) Pair(i, view->CorrectPair(i));
  EXPECT_EQ(card->TotalAttempts(), 4);
  ASSERT_TRUE(Showing(ButtonState::Correct));
  Press(ButtonState::Correct);
  EXPECT_EQ(completions, std::vector<bool>{true});
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->correctMatches, 3);
  // One wrong and three right pairs make four attempts, and 3 / 4 gives 0.75.
  EXPECT_FLOAT_EQ(stats->accuracy, 0.75f);
}

TEST_F(ListenMatchCardTest, FixedItemsCountAllOfThem) {
  Start({u"a", u"e", u"i", u"o"});
  EXPECT_EQ(card->TotalMatches(), 4);
  // Three pairs are enough to end the round although four items were given; the total in the stats
  // still counts four.
  for (int i = 0; i < 3; ++i) Pair(i, view->CorrectPair(i));
  Press(ButtonState::Correct);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->totalMatches, 4);
}

TEST_F(ListenMatchCardTest, TooFewItemsLeaveTheCardInert) {
  // Two items cannot fill the three pairs. The taps below must then neither count as an attempt
  // nor complete the card.
  Start({u"a", u"e"});
  view->OnAudioButtonClicked(0);
  view->OnTextButtonClicked(0);
  StepSeconds(0.7);
  EXPECT_EQ(card->TotalAttempts(), 0);
  EXPECT_TRUE(completions.empty());
}

TEST_F(ListenMatchCardTest, AViewDestroyedMidPunchLeavesOtherTweensRunning) {
  Start();
  engine::GameObject* other = testing::MakeUi(u"NextCardPop", canvas);
  other->SetLocalScale({0.8f, 0.8f, 0.8f});
  engine::TweenScale(other, 1.0f, 0.3f);
  view->OnAudioButtonClicked(0);
  view->OnTextButtonClicked(view->CorrectPair(0));
  StepSeconds(0.35);  // the right pair's punch runs
  engine::Destroy(card->gameObject());
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(other->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace zuvo::pinyin
