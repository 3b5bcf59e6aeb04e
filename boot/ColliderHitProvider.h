#pragma once
// Puts the physics colliders in the pointer's path: world objects with a 2D collider receive the
// mouse messages of HitShape2D (OnMouseDown ...) as the engine's collider-based pointer events
// do, triggers included, the "Ignore Raycast" layer left out. A collider on an overlay canvas
// lives in screen pixels and is tested at the pointer's screen position; every other one at its
// world position under the main camera. Installed once by the executable.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace zuvo {

class ColliderHitProvider {
 public:
  static void Install();
  static void Uninstall();
  // The provider itself: objects whose colliders contain `world` (or its screen point).
  static void Pick(engine::Vec2 world, std::vector<engine::GameObject*>& out);
};

}  // namespace zuvo
