#pragma once
// A circle of `radius` around `offset` in its object's local space; a non-uniform scale makes it
// the larger of the two scales times the radius.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  static void Describe(FieldList<CircleCollider2D>& f);
  void LocalShapes(std::vector<ColliderShape>& out) const override;

 protected:
  uint64_t ShapeParams() const override;
};

}  // namespace engine
