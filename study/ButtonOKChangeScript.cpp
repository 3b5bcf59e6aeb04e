/*
 * Chains tweens through their completion callbacks: shrink, jump, then the swap to the new button,
 * with the gear motion started in the same callback as the swap. The end action waits in
 * `whenDone_` until the new button has finished growing, so without a `transTarget` the chain
 * stops early and the action does not run.
 */
#include "study/ButtonOKChangeScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace zuvo {

namespace {

// Where an object stands in its parent; a rectangle not laid out yet (hidden since it was made)
// is placed first from its anchored position.
engine::Vec3 PlacedLocalPosition(engine::GameObject* g) {
  if (auto* rect = g->GetComponent<engine::RectTransform>()) rect->AnchoredPosition();
  return g->LocalPosition();
}

}  // namespace

void ButtonOKChangeScript::Describe(engine::FieldList<ButtonOKChangeScript>& f) {
  f.Field("transTarget", &ButtonOKChangeScript::transTarget)
      .Field("buttonOKText", &ButtonOKChangeScript::buttonOKText)
      .Field("effectObject", &ButtonOKChangeScript::effectObject)
      .Field("_shouldPlayAnimation", &ButtonOKChangeScript::_shouldPlayAnimation);
}

void ButtonOKChangeScript::Register() {
  engine::ComponentType::Register<ButtonOKChangeScript>("ButtonOKChangeScript");
  engine::Methods::Register<ButtonOKChangeScript>("PlayButtonOKAnimation",
                                                  &ButtonOKChangeScript::PlayFromEvent);
}

void ButtonOKChangeScript::PlayButtonOKAnimation(std::function<void()> whenDone) {
  if (!_shouldPlayAnimation) return;
  // Cleared before the first tween starts, so a second call during the change cannot restart it or
  // replace the waiting action.
  _shouldPlayAnimation = false;
  whenDone_ = std::move(whenDone);
  engine::Log::Info("[ButtonOKChangeScript] change");
  if (engine::GameObject* glow = effectObject.Get(); glow && !glow->ActiveSelf())
    glow->SetActive(true);
  HideButtonOk();
}

void ButtonOKChangeScript::HideButtonOk() {
  // This tween takes 0.5 s but the label's takes 0.3 s and starts the jump, so the button is still
  // shrinking during the first 0.2 s of its flight. Without a label the jump starts at once.
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
    engine::TweenProperty(engine::Ref<engine::RectTransform>(rect),
                          &engine::RectTransform::SizeDelta, &engine::RectTransform::SetSizeDelta,
                          engine::Vec2{60, 60}, 0.5f);
  engine::Ref<ButtonOKChangeScript> self(this);
  engine::GameObject* label = buttonOKText.Get();
  if (!label) {
    MoveToTargetPositionWithUI();
    return;
  }
  engine::TweenScale(label, 0.f, 0.3f).OnComplete([self] {
    if (ButtonOKChangeScript* me = self.Get()) me->MoveToTargetPositionWithUI();
  });
}

void ButtonOKChangeScript::MoveToTargetPositionWithUI() {
  engine::GameObject* target = transTarget.Get();
  if (!target) {
    engine::Log::Warning("[ButtonOKChangeScript] no new button to change into");
    return;
  }
  engine::Ref<ButtonOKChangeScript> self(this);
  // The landing point is read once, here; a target that moves during the 0.8 s jump is not
  // followed.
  engine::TweenLocalJump(gameObject(), PlacedLocalPosition(target), 20, 1, 0.8f).OnComplete([self] {
    ButtonOKChangeScript* me = self.Get();
    if (!me) return;
    me->PutOutNewButtonGia();
    // The Ref is looked up again because activating the new button can run other components' code,
    // which may destroy this one.
    if (ButtonOKChangeScript* still = self.Get()) still->PlayGearAnimation();
  });
}

void ButtonOKChangeScript::PutOutNewButtonGia() {
  engine::GameObject* target = transTarget.Get();
  if (!target) return;
  target->SetActive(true);
  // The glow gets its own Ref, so hiding it does not depend on this component.
  engine::Ref<engine::GameObject> glow = effectObject;
  engine::TweenScale(gameObject(), 0.f, 0.3f).OnComplete([glow] {
    if (engine::GameObject* g = glow.Get()) g->SetActive(false);
  });
  engine::Ref<ButtonOKChangeScript> self(this);
  // Growing takes 0.5 s against the old button's 0.3 s of shrinking, so the end action runs after
  // the old button has vanished.
  engine::TweenScale(target, 0.77f, 0.5f).OnComplete([self] {
    ButtonOKChangeScript* me = self.Get();
    if (!me) return;
    // The action is moved to a local and the member cleared before the call, so it stays valid
    // even if it destroys this component.
    std::function<void()> done = std::move(me->whenDone_);
    me->whenDone_ = {};
    engine::Log::Info("[ButtonOKChangeScript] changed");
    if (done) done();
  });
}

// Two sequences run side by side: 0.5 s of scaling and 0.6 s of turning. The turn passes through
// -180 and ends at -360, which is upright again.
void ButtonOKChangeScript::PlayGearAnimation() {
  engine::GameObject* target = transTarget.Get();
  if (!target) return;
  const engine::Vec3 s = target->LocalScale();
  engine::Sequence::Create()
      .Append(engine::TweenScale(target, s * 0.8f, 0.3f))
      .Append(engine::TweenScale(target, s, 0.2f))
      .SetTarget(target);
  // Beyond 360: the gear turns a whole turn the same way round.
  engine::Sequence::Create()
      .Append(engine::TweenLocalRotate(target, {0, 0, -180}, 0.3f, engine::RotateMode::Beyond360)
                  .SetEase(engine::Ease::InBack))
      .Append(engine::TweenLocalRotate(target, {0, 0, -360}, 0.3f, engine::RotateMode::Beyond360)
                  .SetEase(engine::Ease::OutBack))
      .SetTarget(target);
}

}  // namespace zuvo
