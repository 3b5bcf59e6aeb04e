#pragma once
// A rectangle of `size` around `offset` in its object's local space.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

  static void Describe(FieldList<BoxCollider2D>& f);
  void LocalShapes(std::vector<ColliderShape>& out) const override;

 protected:
  uint64_t ShapeParams() const override;
};

}  // namespace engine
