#pragma once
// Fades and gates a whole subtree of UI: its alpha multiplies every graphic below it; when not
// interactable the selectables below ignore input; when it does not block raycasts the graphics
// below are invisible to the pointer (presses fall through to what lies beneath). With
// ignoreParentGroups the groups above it no longer count.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void Describe(FieldList<CanvasGroup>& f);
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a < 0 ? 0 : a > 1 ? 1 : a; }
};

}  // namespace engine
