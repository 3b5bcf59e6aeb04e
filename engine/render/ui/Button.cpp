/*
 * Pointer clicks and submits both end in Press, which invokes onClick only while the button is
 * active, enabled and interactable.
 */
#include "engine/render/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::Describe(FieldList<Button>& f) {
  DescribeSelectable(f);
  f.Field("onClick", &Button::onClick);
}

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
  Press();
}
void Button::OnSubmit(PointerEventData&) {
  Press();
}

}  // namespace engine
