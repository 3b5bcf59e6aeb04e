#pragma once
// A pressable widget: onClick runs when a press that began on it is released over it (or on
// Return while it is selected), if it is interactable. A press that turns into a drag of
// something else (a scroll view around it) does not click.
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Selectable.h"
#include "engine/render/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  UiEvent<> onClick;

  static void Describe(FieldList<Button>& f);
  // Clicks it from code: runs onClick when active and interactable.
  void Press();
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(PointerEventData& e) override;
};

}  // namespace engine
