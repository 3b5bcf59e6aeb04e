#pragma once
// An on/off widget: a press (or Return while selected) flips isOn and runs onValueChanged with
// the new state; the `graphic` (a check mark) shows when on. In a group, turning one on turns
// the others off, and the one on stays on unless the group allows switching off.
// SetIsOnWithoutNotify changes the state without running the event.
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/Selectable.h"
#include "engine/render/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  enum class ToggleTransition { None, Fade };

  bool isOn = false;
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  UiEvent<bool> onValueChanged;

  static void Describe(FieldList<Toggle>& f);
  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void Flip();
  void ShowGraphic(bool instant);
  Ref<ToggleGroup> registeredIn_;  // the group may go first (and may never have woken)
};

}  // namespace engine
