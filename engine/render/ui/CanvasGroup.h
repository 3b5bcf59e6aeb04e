#pragma once
// Fades and gates a whole subtree of UI: its alpha multiplies every graphic below it; when not
// interactable the selectables below ignore input; when it does not block raycasts the graphics
// below are invisible to the pointer (presses fall through to what lies beneath). With
// ignoreParentGroups the groups above it no longer count.
#include <atomic>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  CanvasGroup() { Bump(); }
  ~CanvasGroup() override { Bump(); }
  static void Describe(FieldList<CanvasGroup>& f);
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a < 0 ? 0 : a > 1 ? 1 : a; }

  // Moves whenever a group is made or goes (any thread): with GameObject::HierarchyVersion(), it
  // tells a list of the groups above an object when to be made again.
  static uint64_t Version() { return version_.load(std::memory_order_relaxed); }

 private:
  static void Bump() { version_.fetch_add(1, std::memory_order_relaxed); }
  static inline std::atomic<uint64_t> version_{1};
};

}  // namespace engine
