/*
 * Animates the width of a strip of cards between two widths measured once in SetUp. The fold
 * toggle's listener calls FoldInOrOut, which turns the arrow and starts the DoSizeContainer task;
 * card toggles go to OnCardToggle, which remembers the card and runs the owner's callback. Owners
 * should set the callbacks before the first toggle, since an empty one is skipped.
 */
#include "poetry/FoldoutWideningEffectMono.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"

namespace zuvo {

void FoldoutWideningEffectMono::Describe(engine::FieldList<FoldoutWideningEffectMono>& f) {
  f.Field("container", &FoldoutWideningEffectMono::container)
      .Field("childNodes", &FoldoutWideningEffectMono::childNodes)
      .Field("_elasticSpeed", &FoldoutWideningEffectMono::_elasticSpeed);
}

void FoldoutWideningEffectMono::Register() {
  engine::ComponentType::Register<FoldoutWideningEffectMono>("FoldoutWideningEffectMono");
}

float FoldoutWideningEffectMono::SpacingForScreen() {
  HZuvo& z = HZuvo::Me();
  // Tested first, so a screen that counts as both wide phone and tablet gets 0.
  if (z.IsWidePhone()) return 0;
  return z.IsPad() ? 30.f : 15.f;
}

engine::Toggle* FoldoutWideningEffectMono::FoldToggle() const {
  return gameObject()->GetComponent<engine::Toggle>();
}

void FoldoutWideningEffectMono::SetUp() {
  // A second pass would add each listener again and could measure an opened strip as the closed
  // width.
  if (setUp_) return;
  setUp_ = true;
  engine::RectTransform* strip = container.Get();
  if (strip) _startWidth = strip->Size().x;
  if (gameObject()->ChildCount() > 0)
    _childTweener = gameObject()->Child(0)->GetComponent<engine::TweenAnimation>();
  const float spacing = SpacingForScreen();
  if (strip)
    if (auto* row =
            strip->gameObject()->GetComponentInChildren<engine::HorizontalLayoutGroup>(true))
      row->spacing = spacing;
  // A closed width of 100 with three cards of 80 and spacing 15 gives 100 + 3 * 95 = 385. Empty
  // references and cards without a RectTransform add nothing.
  _endWidth = _startWidth;
  for (const engine::Ref<engine::GameObject>& node : childNodes)
    if (node)
      if (auto* r = node->GetComponent<engine::RectTransform>()) _endWidth += r->Size().x + spacing;

  // Listeners hold Refs and test them, since a toggle may fire after this component is gone.
  engine::Ref<FoldoutWideningEffectMono> self(this);
  if (engine::Toggle* own = FoldToggle())
    HZuvoExtension::Zuvo_AddListener(own, [self](bool on) {
      if (!self) return;
      self->FoldInOrOut(on);
      if (!on)
        if (engine::Toggle* last = self->currentClickToggle.Get()) last->SetIsOn(false);
    });
  for (const engine::Ref<engine::GameObject>& node : childNodes) {
    if (!node) continue;
    engine::Ref<engine::Toggle> toggle(node->GetComponent<engine::Toggle>());
    if (!toggle) continue;
    // The new value is ignored, so switching a card off also counts as a change.
    toggle->onValueChanged.AddListener([self, toggle](bool) {
      if (self && toggle) self->OnCardToggle(toggle.Get());
    });
  }
}

void FoldoutWideningEffectMono::OnCardToggle(engine::Toggle* toggle) {
  HZuvo::Me().PlayClick(false);
  currentClickToggle = toggle;
  // The card's action may destroy this menu (a scene load): nothing of it is used afterwards.
  if (callOnClickChild) {
    // Runs a local copy: if the action destroys this component, the member function object goes
    // with it while the call is still running.
    std::function<void()> call = callOnClickChild;
    call();
  }
}

void FoldoutWideningEffectMono::FoldInOrOut(bool open) {
  if (engine::TweenAnimation* arrow = _childTweener.Get()) {
    if (open)
      arrow->PlayForward();
    else
      arrow->PlayBackwards();
  }
  // Two folds at once would pull the width both ways: the new one wins.
  StopCoroutine(fold_);
  fold_ = StartCoroutine(DoSizeContainer(open), "DoSizeContainer");
}

engine::Task FoldoutWideningEffectMono::DoSizeContainer(bool open) {
  // Target and duration are fixed when the task starts; the opening callback runs before the first
  // width step.
  const float target = open ? _endWidth : _startWidth;
  if (open && callOnClickParent) {
    std::function<void()> call = callOnClickParent;
    call();
  }
  const float duration = _elasticSpeed;
  for (float t = 0; t < duration;) {
    if (engine::RectTransform* strip = container.Get()) {
      // The first pass has t = 0 and moves nothing. From 100 toward 385, a share of 0.2 gives 157,
      // then 0.4 gives 157 + 228 * 0.4 = 248.2.
      const float w = strip->Size().x;
      strip->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                       w + (target - w) * (t / duration));
    }
    t += engine::Engine::Current().Time().DeltaTime();
    co_await engine::NextFrame();
  }
}

}  // namespace zuvo
