// The cards' animators, with the course's own controllers: the reward card celebrates, the
// transition card goes in and out and completes half a second after "TransitionOut".
#include <gtest/gtest.h>

#include "LessonTestSupport.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/anim/AnimatorController.h"
#include "pinyin/cards/DisplayRewardCard.h"
#include "pinyin/cards/GuideTransitionCard.h"

namespace zuvo::pinyin {
namespace {

// Builds a card of any type with its animator on a child object, and counts its completions. The
// card and animator go onto an inactive object, so code that runs on activation finds the child
// and its controller already in place.
class CardAnimatorTest : public testing::LessonTest {
 protected:
  CardAnimatorTest() { engine.Assets().SetRoot(ZUVO_CONTENT_DIR); }
  template <class T>
  T* CardWithAnimator(const char16_t* controller) {
    auto* g = testing::MakeUi(u"Card", canvas);
    g->SetActive(false);
    T* card = g->AddComponent<T>();
    animator = testing::MakeUi(u"Animated", g)->AddComponent<engine::Animator>();
    animator->SetController(engine.Assets().Load<engine::AnimatorController>(controller));
    g->SetActive(true);
    // The listener is added before Initialize and StartCard, so an early or a repeated completion
    // would show in the count.
    card->CardCompleted().Add([this](bool, const CardCompletionData&) { ++completions; });
    card->Initialize(std::make_shared<CardDef>(), nullptr);
    return card;
  }
  engine::GameObject* canvas = testing::MakeCanvas();
  // Null until CardWithAnimator has run. The tests read it only after that call.
  engine::Animator* animator = nullptr;
  int completions = 0;
};

TEST_F(CardAnimatorTest, TheRewardCelebrates) {
  auto* card = CardWithAnimator<DisplayRewardCard>(u"ZuvoPinYin/Anim/奖励");
  EXPECT_EQ(card->celebrationAnimator.Get(), animator);
  card->StartCard();
  Step();
  EXPECT_EQ(animator->CurrentStateName(), "Celebrate");
}

TEST_F(CardAnimatorTest, TheTransitionGoesInAndOutAndCompletesHalfASecondAfter) {
  CardWithAnimator<GuideTransitionCard>(u"ZuvoPinYin/Anim/环节过渡")->StartCard();
  Step();
  EXPECT_EQ(animator->CurrentStateName(), "In");
  // At 2.05 s the controller has reached "Out" with no completion counted. The further 0.5 s must
  // bring exactly one.
  StepSeconds(2.05);
  EXPECT_EQ(animator->CurrentStateName(), "Out");
  EXPECT_EQ(completions, 0);
  StepSeconds(0.5);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace zuvo::pinyin
