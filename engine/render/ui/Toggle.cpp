/*
 * Keeps a two-state widget, its graphic and its group in step. Presses and both setters end in
 * Set, which stores the state, tells the group, fades the graphic and runs the event, in that
 * order. group is the wanted group, while registeredIn_ is the one holding the toggle now: set on
 * enabling, cleared on disabling.
 */
#include "engine/render/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ui/ToggleGroup.h"

namespace engine {

void Toggle::Describe(FieldList<Toggle>& f) {
  DescribeSelectable(f);
  f.Field("isOn", &Toggle::isOn);
  f.Field("graphic", &Toggle::graphic);
  f.Field("group", &Toggle::group);
  f.Field("toggleTransition", &Toggle::toggleTransition);
  f.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetGroup(group.Get());
  ShowGraphic(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = registeredIn_.Get()) g->UnregisterToggle(this);
  registeredIn_.Reset();
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = registeredIn_.Get(); old && old != g) old->UnregisterToggle(this);
  group.Reset(g);
  registeredIn_.Reset();
  if (g && IsActiveAndEnabled()) {
    g->RegisterToggle(this);
    registeredIn_.Reset(g);
    // A toggle that arrives already on turns the others off without running their events.
    if (isOn) g->NotifyToggleOn(this, false);
  }
}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn == on) return;
  ToggleGroup* g = group.Get();
  // The group keeps its one toggle on unless it allows none.
  if (!on && g && registeredIn_.Get() == g && !g->allowSwitchOff && IsActiveAndEnabled()) {
    // Only the sole active toggle is held on: with two on, either may still go off.
    auto active = g->ActiveToggles();
    if (active.size() == 1 && active[0] == this) return;
  }
  isOn = on;
  // isOn is already true here, so listeners of the toggles going off see the new state; their
  // events run before this one's.
  if (on && g && registeredIn_.Get() == g) g->NotifyToggleOn(this, notify);
  ShowGraphic(toggleTransition == ToggleTransition::None);
  if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic(bool instant) {
  if (Graphic* c = graphic.Get())
    c->CrossFadeColor({1, 1, 1, isOn ? 1.f : 0.f}, instant ? 0 : 0.1f);
}

void Toggle::Flip() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  Flip();
}
void Toggle::OnSubmit(PointerEventData&) {
  Flip();
}

}  // namespace engine
