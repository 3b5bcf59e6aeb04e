#include "engine/render/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/render/ui/Toggle.h"

namespace engine {

void ToggleGroup::Describe(FieldList<ToggleGroup>& f) {
  f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase(toggles_, t);
}

void ToggleGroup::OnDestroy() {
  for (Toggle* t : toggles_) t->registeredIn_ = nullptr;
  toggles_.clear();
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
  auto copy = toggles_;
  for (Toggle* t : copy) {
    if (t == on || !t->isOn) continue;
    t->isOn = false;
    t->ShowGraphic(t->toggleTransition == Toggle::ToggleTransition::None);
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->isOn) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool allow = allowSwitchOff;
  allowSwitchOff = true;
  for (Toggle* t : std::vector<Toggle*>(toggles_)) t->Set(false, sendCallback);
  allowSwitchOff = allow;
}

}  // namespace engine
