/*
 * Wires a panel's toggles at Start, then animates the panel's height from their events. The
 * panel's own toggle reaches OnOwnToggle, which starts a fold; a child toggle reaches
 * OnChildToggle, which remembers it in currentClickToggle so that a later close can switch it off.
 */
#include "home/FoldoutEffectMono.h"

#include "core/HZuvo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zuvo {

void FoldoutEffectMono::Describe(engine::FieldList<FoldoutEffectMono>& f) {
  f.Field("container", &FoldoutEffectMono::container)
      .Field("childNodes", &FoldoutEffectMono::childNodes)
      .Field("_endHeight", &FoldoutEffectMono::_endHeight)
      .Field("_elasticSpeed", &FoldoutEffectMono::_elasticSpeed);
}

void FoldoutEffectMono::Register() {
  engine::ComponentType::Register<FoldoutEffectMono>("FoldoutEffectMono");
}

void FoldoutEffectMono::Start() {
  // Read before the listeners are attached, because closing folds back to this value; without a
  // container it keeps its default of 0.
  if (engine::RectTransform* panel = container.Get()) _startHeight = panel->Size().y;
  engine::Ref<FoldoutEffectMono> self(this);
  if (auto* own = gameObject()->GetComponent<engine::Toggle>())
    own->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnOwnToggle(on);
    });
  for (const engine::Ref<engine::GameObject>& node : childNodes) {
    if (!node) continue;
    engine::Ref<engine::Toggle> toggle(node->GetComponent<engine::Toggle>());
    if (!toggle) continue;
    toggle->onValueChanged.AddListener([self, toggle](bool on) {
      if (self && toggle) self->OnChildToggle(toggle.Get(), on);
    });
  }
}

void FoldoutEffectMono::OnOwnToggle(bool on) {
  FoldInOrOut(on);
  // SetIsOn notifies, so switching off a child that is still on runs OnChildToggle again, and
  // callOnClickChild fires on closing too.
  if (!on)
    if (engine::Toggle* last = currentClickToggle.Get()) last->SetIsOn(false);
}

void FoldoutEffectMono::OnChildToggle(engine::Toggle* toggle, bool) {
  HZuvo::Me().PlayClick(false);
  currentClickToggle = toggle;
  if (callOnClickChild) callOnClickChild();
}

void FoldoutEffectMono::FoldInOrOut(bool open) {
  if (open && callOnClickParent) callOnClickParent();
  // Two folds at once would pull the height both ways: the new one wins.
  StopCoroutine(fold_);
  fold_ = StartCoroutine(Fold(open ? _endHeight : _startHeight), "FoldInOrOut");
}

engine::Task FoldoutEffectMono::Fold(float target) {
  const float duration = _elasticSpeed;
  for (float t = 0; t < duration;) {
    if (engine::RectTransform* panel = container.Get()) {
      // Each frame blends from the present height, not from the starting one: at height 100, with
      // target 600 and t / duration at 0.5, the panel becomes 350. A fold begun midway therefore
      // starts without a jump.
      const float h = panel->Size().y;
      panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       h + (target - h) * (t / duration));
    }
    t += engine::Engine::Current().Time().DeltaTime();
    co_await engine::NextFrame();
  }
}

}  // namespace zuvo
