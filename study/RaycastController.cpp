/*
 * Finds where rays may start on an object's box and how far apart they lie. Awake fetches the
 * collider, Start works out the spacing through ShrunkBounds, and UpdateRaycastOrigins reads the
 * same shrunk box again for the corners. Spacing is not refreshed with the corners, so a change of
 * box size or ray count needs another CalculateRaySpacing.
 */
#include "study/RaycastController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"

namespace zuvo {

void RaycastController::Awake() {
  boxcollider.Reset(gameObject()->GetComponent<engine::BoxCollider2D>());
  if (!boxcollider)
    engine::Log::Warning("[RaycastController] " + engine::ToUtf8(gameObject()->Name()) +
                         " 无 BoxCollider2D: rays start at the object's position");
}

void RaycastController::Start() {
  CalculateRaySpacing();
}

bool RaycastController::ShrunkBounds(engine::Vec2& min, engine::Vec2& max) const {
  const engine::BoxCollider2D* box = boxcollider.Get();
  if (!box) {
    // An empty box at the object's position makes every spacing 0 and all four corners equal.
    min = max = gameObject()->Position().xy();
    return false;
  }
  engine::Bounds2D bounds = box->Bounds();
  bounds.Expand(skinWidth * -2);
  min = bounds.Min();
  max = bounds.Max();
  return true;
}

void RaycastController::CalculateRaySpacing() {
  engine::Vec2 min, max;
  ShrunkBounds(min, max);
  // Two rays at least, or the division by count - 1 would be by zero. A box 1 high shrinks to
  // 0.97, so 4 rays lie 0.97 / 3 = 0.323 apart.
  horizontalRayCount = std::max(horizontalRayCount, 2);
  verticalRayCount = std::max(verticalRayCount, 2);
  horizontalRaySpacing = (max.y - min.y) / static_cast<float>(horizontalRayCount - 1);
  verticalRaySpacing = (max.x - min.x) / static_cast<float>(verticalRayCount - 1);
}

void RaycastController::UpdateRaycastOrigins() {
  engine::Vec2 min, max;
  ShrunkBounds(min, max);
  raycastOrigins.bottomLeft = min;
  raycastOrigins.bottomRight = {max.x, min.y};
  raycastOrigins.topLeft = {min.x, max.y};
  raycastOrigins.topRight = max;
}

}  // namespace zuvo
