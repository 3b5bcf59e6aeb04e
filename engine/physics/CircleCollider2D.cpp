/*
 * Gives a round collider its single local circle and folds the radius into the shape signature.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::Describe(FieldList<CircleCollider2D>& f) {
  DescribeCollider(f);
  f.Field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::LocalShapes(std::vector<ColliderShape>& out) const {
  float r = std::fabs(radius);
  // Written as a negated test so that a NaN radius is dropped along with zero.
  if (!(r > 0)) return;
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.center = offset;
  s.radius = r;
  out.push_back(std::move(s));
}

uint64_t CircleCollider2D::ShapeParams() const {
  return MixShapeSignature(0xC12C, radius);
}

}  // namespace engine
