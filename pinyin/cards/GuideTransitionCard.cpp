/*
 * Runs a timed pause that completes itself. Initialization finds the template's parts, starting
 * fills in the texts, plays the sound and launches TransitionRoutine, and that coroutine drives
 * the bar and the animator before completing the card with success. Missing parts are skipped, so
 * a bare template still completes on time.
 */
#include "pinyin/cards/GuideTransitionCard.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "pinyin/cards/CardParts.h"

namespace zuvo::pinyin {

void GuideTransitionCard::Describe(engine::FieldList<GuideTransitionCard>& f) {
  DescribeCard(f);
  f.Field("transitionTitle", &GuideTransitionCard::transitionTitle)
      .Field("transitionDescription", &GuideTransitionCard::transitionDescription)
      .Field("transitionDuration", &GuideTransitionCard::transitionDuration)
      .Field("showProgressBar", &GuideTransitionCard::showProgressBar)
      .Field("transitionSound", &GuideTransitionCard::transitionSound)
      .Field("titleText", &GuideTransitionCard::titleText)
      .Field("descriptionText", &GuideTransitionCard::descriptionText)
      .Field("progressSlider", &GuideTransitionCard::progressSlider)
      .Field("transitionAnimator", &GuideTransitionCard::transitionAnimator);
}

void GuideTransitionCard::OnInitializeCard() {
  engine::GameObject* self = gameObject();
  if (!titleText) titleText = cards::FindOnDescendant<engine::Text>(self, u"Title");
  if (!descriptionText)
    descriptionText = cards::FindOnDescendant<engine::Text>(self, u"Description");
  if (!progressSlider) progressSlider = cards::FindInDescendants<engine::Slider>(self);
  if (!transitionAnimator) transitionAnimator = cards::FindInDescendants<engine::Animator>(self);
  if (engine::Slider* slider = progressSlider.Get()) {
    // Set without notifying, so listeners on the slider do not take the card's own updates for
    // user input.
    slider->SetValueWithoutNotify(0);
    slider->gameObject()->SetActive(showProgressBar);
  }
}

void GuideTransitionCard::OnStartCard() {
  if (engine::Text* t = titleText.Get()) t->SetText(transitionTitle);
  if (engine::Text* t = descriptionText.Get()) t->SetText(transitionDescription);
  if (auto clip = cards::LoadClip(transitionSound)) {
    // A one-off player of its own, gone shortly after the clip.
    engine::GameObject* player = engine::GameObject::Create(u"TransitionSound");
    auto* source = player->AddComponent<engine::AudioSource>();
    // Read before the clip pointer is moved into PlayOneShot, after which it can no longer be used
    // here; the length is still needed for the delayed destroy.
    const double length = clip->Length();
    source->PlayOneShot(std::move(clip), 1);
    engine::Destroy(player, length + 0.1);
  }
  StartCoroutine(TransitionRoutine(), "Transition");
}

engine::Task GuideTransitionCard::TransitionRoutine() {
  if (engine::Animator* a = transitionAnimator.Get()) a->SetTrigger("TransitionIn");
  auto& time = engine::Engine::Current().Time();
  float elapsed = 0;
  // A duration of zero or less skips the loop, so the division below never sees a zero.
  while (elapsed < transitionDuration) {
    // Time is added before the bar is drawn, so the last pass shows it full. With a duration of 2,
    // an elapsed 0.5 gives 0.25, and 2.01 is capped at 1.
    elapsed += time.DeltaTime();
    if (showProgressBar)
      if (engine::Slider* slider = progressSlider.Get())
        slider->SetValueWithoutNotify(std::min(1.0f, elapsed / transitionDuration));
    co_await engine::NextFrame();
  }
  // The extra half second gives the out animation time to show; without an animator the card
  // completes as soon as the loop ends.
  if (transitionAnimator) {
    if (engine::Animator* a = transitionAnimator.Get()) a->SetTrigger("TransitionOut");
    co_await engine::Seconds(0.5);
  }
  CompleteCard(true, MakeRecord(true));
}

void GuideTransitionCard::OnResetCard() {
  if (engine::Slider* slider = progressSlider.Get()) slider->SetValueWithoutNotify(0);
}

}  // namespace zuvo::pinyin
