/*
 * Shows the reward texts, fires the celebration animation and makes the icon throb, while a
 * separate timer may complete the card. Throbbing and timer are independent coroutines, so the
 * card can complete before the celebration is over. Button and timer share one completion call,
 * reported as a success.
 */
#include "pinyin/cards/DisplayRewardCard.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "pinyin/cards/CardParts.h"

namespace zuvo::pinyin {

void DisplayRewardCard::Describe(engine::FieldList<DisplayRewardCard>& f) {
  DescribeCard(f);
  f.Field("rewardTitle", &DisplayRewardCard::rewardTitle)
      .Field("rewardDescription", &DisplayRewardCard::rewardDescription)
      .Field("rewardIcon", &DisplayRewardCard::rewardIcon)
      .Field("celebrationDuration", &DisplayRewardCard::celebrationDuration)
      .Field("autoCompleteDuration", &DisplayRewardCard::autoCompleteDuration)
      .Field("titleText", &DisplayRewardCard::titleText)
      .Field("descriptionText", &DisplayRewardCard::descriptionText)
      .Field("iconText", &DisplayRewardCard::iconText)
      .Field("continueButton", &DisplayRewardCard::continueButton)
      .Field("celebrationAnimator", &DisplayRewardCard::celebrationAnimator);
}

// Fills only references that are still empty. Button and animator are taken by type, the first one
// found depth-first, so a template with several should set them explicitly.
void DisplayRewardCard::OnInitializeCard() {
  engine::GameObject* self = gameObject();
  if (!titleText) titleText = cards::FindOnDescendant<engine::Text>(self, u"Title");
  if (!descriptionText)
    descriptionText = cards::FindOnDescendant<engine::Text>(self, u"Description");
  if (!iconText) iconText = cards::FindOnDescendant<engine::Text>(self, u"Icon");
  if (!continueButton) continueButton = cards::FindInDescendants<engine::Button>(self);
  if (!celebrationAnimator) celebrationAnimator = cards::FindInDescendants<engine::Animator>(self);
  if (engine::Button* button = continueButton.Get()) {
    button->onClick.RemoveAllListeners();
    engine::Ref<DisplayRewardCard> ref(this);
    button->onClick.AddListener([ref] {
      if (auto* card = ref.Get()) card->OnContinueClicked();
    });
  }
}

void DisplayRewardCard::OnStartCard() {
  if (engine::Text* t = titleText.Get()) t->SetText(rewardTitle);
  if (engine::Text* t = descriptionText.Get()) t->SetText(rewardDescription);
  if (engine::Text* t = iconText.Get()) t->SetText(rewardIcon);
  if (engine::Animator* a = celebrationAnimator.Get()) a->SetTrigger("Celebrate");
  // Throb reads iconText without a check, so it is started only when the icon exists.
  if (iconText) StartCoroutine(Throb(), "Throb");
  if (autoCompleteDuration > 0) StartCoroutine(AutoComplete(), "AutoComplete");
}

engine::Task DisplayRewardCard::Throb() {
  engine::GameObject* icon = iconText->gameObject();
  engine::Ref<engine::GameObject> ref(icon);
  // The starting scale is kept as the base for each frame and restored at the end, so the icon
  // does not creep in size.
  const engine::Vec3 s0 = icon->LocalScale();
  float t = 0;
  auto& time = engine::Engine::Current().Time();
  while (t < celebrationDuration) {
    // Swings between 0.8 and 1.2 of the base, one cycle taking 2π / 6, about 1.05 s. The icon is
    // looked up on each frame because it may disappear during the wait.
    if (engine::GameObject* g = ref.Get()) g->SetLocalScale(s0 * (1 + 0.2f * std::sin(6 * t)));
    co_await engine::NextFrame();
    t += time.DeltaTime();
  }
  if (engine::GameObject* g = ref.Get()) g->SetLocalScale(s0);
}

engine::Task DisplayRewardCard::AutoComplete() {
  co_await engine::Seconds(autoCompleteDuration);
  OnContinueClicked();
}

void DisplayRewardCard::OnContinueClicked() {
  CompleteCard(true, MakeRecord(true));
}

}  // namespace zuvo::pinyin
