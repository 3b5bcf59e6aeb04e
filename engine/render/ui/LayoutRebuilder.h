#pragma once
// Runs the layout of every enabled layout group and content size fitter once a frame (the
// display's LateUpdate hook), widths first, then heights, outer controllers before inner ones
// and a size fitter before a group on the same object. ForceRebuildLayoutImmediate does the
// same at once for the subtree of the outermost controller above an element, so that sizes are
// right in the same frame. Also the shared measuring and placing helpers of the groups.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Component;
class RectTransform;

// Sizes along one axis: the least, the wanted, and the share of leftover space (0: none).
struct LayoutProps {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// What layout groups and size fitters implement.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  // axis 0: widths, 1: heights.
  virtual void SetLayout(int axis) = 0;
  virtual bool IsSelfController() const { return false; }

 private:
  friend class LayoutRebuilder;
  int layoutSlot_ = -1;  // place in the engine's controller list, -1 when not registered
};

class LayoutRebuilder {
 public:
  static void RebuildAll();
  static void ForceRebuildLayoutImmediate(RectTransform* rect);

  // The sizes an element asks for along `axis`: its layout group's, else its graphic's, with a
  // LayoutElement's values overriding.
  static LayoutProps PropertiesOf(RectTransform* rect, int axis);
  static bool IgnoresLayout(RectTransform* rect);
  // Anchors the child to the parent's top-left along `axis` and places it `pos` from that edge
  // with `size`.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxisKeepSize(RectTransform* child, int axis, float pos);

  // Constant time, per engine (a controller registers in OnEnable, leaves in OnDisable).
  static void Register(Component* c, LayoutController* controller);
  static void Unregister(Component* c);

 private:
  static void Rebuild(const std::vector<std::pair<Component*, LayoutController*>>& controllers);
  static std::vector<std::pair<Component*, LayoutController*>> Live();
};

}  // namespace engine
