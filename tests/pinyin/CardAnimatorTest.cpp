// The cards' animator seam: the reward and transition cards find an animator on their template
// by its type name and set their triggers through CardAnimator::setTrigger (a recording fake
// here); the transition card waits 0.5 s after "TransitionOut".
#include "pinyin/cards/CardAnimator.h"

#include <gtest/gtest.h>

#include "LessonTestSupport.h"
#include "pinyin/cards/DisplayRewardCard.h"
#include "pinyin/cards/GuideTransitionCard.h"

namespace zuvo::pinyin {
namespace {

class FakeAnimator : public engine::Component {};

class CardAnimatorTest : public testing::LessonTest {
 protected:
  CardAnimatorTest() {
    if (!engine::ComponentType::Find(cards::CardAnimator::kTypeName))
      engine::ComponentType::Register<FakeAnimator>(std::string(cards::CardAnimator::kTypeName));
    cards::CardAnimator::setTrigger = [this](engine::Component& a, std::string_view name) {
      triggers.push_back(std::string(name));
      EXPECT_TRUE(cards::CardAnimator::IsAnimator(&a));
    };
  }
  ~CardAnimatorTest() override { cards::CardAnimator::setTrigger = nullptr; }
  template <class T>
  T* CardWithAnimator() {
    auto* g = testing::MakeUi(u"Card", canvas);
    g->SetActive(false);
    T* card = g->AddComponent<T>();
    auto* holder = testing::MakeUi(u"Animated", g);
    holder->AddComponent(*engine::ComponentType::Find(cards::CardAnimator::kTypeName));
    g->SetActive(true);
    card->CardCompleted().Add([this](bool, const CardCompletionData&) { ++completions; });
    card->Initialize(std::make_shared<CardDef>(), nullptr);
    return card;
  }
  engine::GameObject* canvas = testing::MakeCanvas();
  std::vector<std::string> triggers;
  int completions = 0;
};

TEST_F(CardAnimatorTest, TheRewardCelebrates) {
  CardWithAnimator<DisplayRewardCard>()->StartCard();
  EXPECT_EQ(triggers, (std::vector<std::string>{"Celebrate"}));
}

TEST_F(CardAnimatorTest, TheTransitionGoesInAndOutAndCompletesHalfASecondAfter) {
  CardWithAnimator<GuideTransitionCard>()->StartCard();
  Step();
  EXPECT_EQ(triggers, (std::vector<std::string>{"TransitionIn"}));
  StepSeconds(2.05);
  EXPECT_EQ(triggers, (std::vector<std::string>{"TransitionIn", "TransitionOut"}));
  EXPECT_EQ(completions, 0);
  StepSeconds(0.5);
  EXPECT_EQ(completions, 1);
}

TEST_F(CardAnimatorTest, WithoutTheSeamTriggersAreDropped) {
  cards::CardAnimator::setTrigger = nullptr;
  CardWithAnimator<DisplayRewardCard>()->StartCard();
  EXPECT_TRUE(triggers.empty());
  EXPECT_TRUE(log.Contains("[CardAnimator] no animator support: trigger Celebrate dropped"));
}

}  // namespace
}  // namespace zuvo::pinyin
