/*
 * Supplies the shape hooks of a rectangular collider: four corner points built from offset and
 * size, and a hash of size that feeds the shape signature.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::Describe(FieldList<BoxCollider2D>& f) {
  DescribeCollider(f);
  f.Field("size", &BoxCollider2D::size);
}

void BoxCollider2D::LocalShapes(std::vector<ColliderShape>& out) const {
  // fabs lets a negative size give the same counter-clockwise corners: size (-2, 4) at offset (1,
  // 0) spans (0, -2) to (2, 2).
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  if (!(hx > 0) || !(hy > 0)) return;  // a box without area (a sunk mole's) has no shape
  ColliderShape s;
  s.kind = ColliderShape::Kind::Polygon;
  s.center = offset;
  s.points = {{offset.x - hx, offset.y - hy},
              {offset.x + hx, offset.y - hy},
              {offset.x + hx, offset.y + hy},
              {offset.x - hx, offset.y + hy}};
  out.push_back(std::move(s));
}

uint64_t BoxCollider2D::ShapeParams() const {
  return MixShapeSignature(MixShapeSignature(0xB0C5, size.x), size.y);
}

}  // namespace engine
