/*
 * Holds weak references to the registered toggles and switches the rest off when one comes on.
 * NotifyToggleOn writes isOn and the graphic directly, past the refusal in Toggle::Set, while
 * SetAllTogglesOff goes through Set with the rule lifted. Both walk a copy of the list, as
 * callbacks may change it.
 */
#include "engine/render/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/render/ui/Toggle.h"

namespace engine {

void ToggleGroup::Describe(FieldList<ToggleGroup>& f) {
  f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  // Sweeps out references whose toggles are gone, so the list does not grow with them; registering
  // twice keeps the first place.
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  for (auto& r : toggles_)
    if (r.Get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.Get()) out.push_back(t);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
  // By Ref: a change event may destroy other toggles of the group.
  auto copy = toggles_;
  for (auto& ref : copy) {
    Toggle* t = ref.Get();
    // Checked at each step, as an earlier callback may have destroyed this toggle or turned it off
    // already.
    if (!t || t == on || !t->isOn) continue;
    t->isOn = false;
    t->ShowGraphic(t->toggleTransition == Toggle::ToggleTransition::None);
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& t) { return t && t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->isOn) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool allow = allowSwitchOff;
  // Without this, Set would refuse to turn off the last toggle that is on.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& ref : copy)
    if (Toggle* t = ref.Get()) t->Set(false, sendCallback);
  allowSwitchOff = allow;
}

}  // namespace engine
