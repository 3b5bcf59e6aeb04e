#pragma once
// Base of the road's ray-cast mover: the box collider on its own object, shrunk by a thin skin,
// gives the corners the rays start from and the spacing between rays along each side. The
// mover's own layer stays outside `collisionMask`: its rays start inside its own box, and the
// physics queries report a shape that holds the start at distance 0.
//
// Lifecycle: the box collider is fetched in Awake and held by Ref; the spacing is computed in
// Start (CalculateRaySpacing) and the corners at every move (UpdateRaycastOrigins). Without a box
// collider (logged once) the corners stay at the object's position and the mover casts nothing.
// Main thread.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class BoxCollider2D;
}

namespace zuvo {

class RaycastController : public engine::Component {
 public:
  struct RaycastOrigins {
    engine::Vec2 topLeft, topRight;
    engine::Vec2 bottomLeft, bottomRight;
  };

  static constexpr float skinWidth = 0.015f;

  // Layers whose colliders block (bit n: layer n).
  int collisionMask = engine::kDefaultRaycastLayers;
  int horizontalRayCount = 4;
  int verticalRayCount = 4;
  float horizontalRaySpacing = 0;
  float verticalRaySpacing = 0;
  engine::Ref<engine::BoxCollider2D> boxcollider;
  RaycastOrigins raycastOrigins;

  template <class T>
  static void DescribeRaycast(engine::FieldList<T>& f) {
    f.Field("collisionMask", static_cast<int T::*>(&RaycastController::collisionMask));
    f.Field("horizontalRayCount", static_cast<int T::*>(&RaycastController::horizontalRayCount));
    f.Field("verticalRayCount", static_cast<int T::*>(&RaycastController::verticalRayCount));
  }
  static void Describe(engine::FieldList<RaycastController>& f) { DescribeRaycast(f); }

  // Both counts raised to at least 2; the spacing divides the shrunk box's sides.
  void CalculateRaySpacing();
  // The four corners of the box's world bounds shrunk by the skin on every side.
  void UpdateRaycastOrigins();

 protected:
  void Awake() override;
  void Start() override;
  // The box's world bounds shrunk by the skin (width and height less 2 x skin, never below 0).
  bool ShrunkBounds(engine::Vec2& min, engine::Vec2& max) const;
};

}  // namespace zuvo
