#pragma once
// The short card between sections of a lesson (GuideTransition): a title, a description, a
// progress bar that fills over transitionDuration (2 s), an optional sound and the template
// animator's "TransitionIn" / "TransitionOut"; with an animator it completes 0.5 s after the out.
// No bottom button shows; nothing the learner does changes its timing.
#include <string>

#include "pinyin/BaseLessonCard.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class GuideTransitionCard : public BaseLessonCard {
 public:
  std::u16string transitionTitle = u"准备下一环节";
  std::u16string transitionDescription = u"正在为你准备下一个学习环节...";
  float transitionDuration = 2;
  bool showProgressBar = true;
  std::u16string transitionSound;  // course path of a clip; empty: none
  engine::Ref<engine::Text> titleText, descriptionText;
  engine::Ref<engine::Slider> progressSlider;
  engine::Ref<engine::Animator> transitionAnimator;

  GuideTransitionCard() { cardType = CardType::GuideTransition; }
  static void Describe(engine::FieldList<GuideTransitionCard>& f);

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override { StopAllCoroutines(); }
  void OnResetCard() override;

 private:
  engine::Task TransitionRoutine();
};

}  // namespace zuvo::pinyin
