#pragma once
// The reward card (DisplayReward), the usual target of a lesson's streak trigger: a title, a
// description and an icon that throbs for celebrationDuration while the template's animator (if
// any) plays "Celebrate". It completes after autoCompleteDuration (3 s) or on a continue press,
// whichever comes first. Texts come from the card's own fields.
#include <string>

#include "pinyin/BaseLessonCard.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class DisplayRewardCard : public BaseLessonCard {
 public:
  std::u16string rewardTitle = u"太棒了！";
  std::u16string rewardDescription = u"你获得了奖励！继续加油吧！";
  std::u16string rewardIcon = u"🏆";
  float celebrationDuration = 2;
  float autoCompleteDuration = 3;
  engine::Ref<engine::Text> titleText, descriptionText, iconText;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Animator> celebrationAnimator;

  DisplayRewardCard() { cardType = CardType::DisplayReward; }
  static void Describe(engine::FieldList<DisplayRewardCard>& f);
  void OnContinueClicked();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override { StopAllCoroutines(); }
  void OnResetCard() override {}

 private:
  engine::Task Throb();
  engine::Task AutoComplete();
};

}  // namespace zuvo::pinyin
