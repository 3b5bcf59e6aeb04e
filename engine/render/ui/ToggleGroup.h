#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off (with their change
// events). Without allowSwitchOff the one that is on cannot be turned off by a press. Toggles and
// the group hold each other weakly: either may go first, whether or not it ever woke.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  static void Describe(FieldList<ToggleGroup>& f);
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // The registered toggles that are still alive, in registration order.
  std::vector<Toggle*> Toggles() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
