#pragma once
// A polygon, or several (paths), in its object's local space around `offset`. Paths may be
// concave and have any number of points; the collider splits them into convex pieces of at most
// eight points. Points go either way round. A path that crosses itself falls back to its convex
// hull (logged once).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  static void Describe(FieldList<PolygonCollider2D>& f);

  int PathCount() const { return static_cast<int>(paths_.size()); }
  void SetPathCount(int count);
  const std::vector<Vec2>& GetPath(int index) const;
  void SetPath(int index, std::vector<Vec2> points);
  // Path 0.
  const std::vector<Vec2>& Points() const { return GetPath(0); }
  void SetPoints(std::vector<Vec2> points) { SetPath(0, std::move(points)); }

  void LocalShapes(std::vector<ColliderShape>& out) const override;

 protected:
  uint64_t ShapeParams() const override;

 private:
  std::vector<std::vector<Vec2>> paths_;
  uint64_t version_ = 1;
  // Convex pieces of the paths (without offset), made on first use after a change.
  mutable std::vector<std::vector<Vec2>> pieces_;
  mutable uint64_t piecesVersion_ = 0;
};

}  // namespace engine
