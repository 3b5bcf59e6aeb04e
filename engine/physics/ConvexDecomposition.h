#pragma once
// Splits a simple polygon (either winding, concave allowed) into convex counter-clockwise pieces
// of at most `maxPoints` points: ear-clipping into triangles, then merging neighbours while the
// union stays convex (Hertel-Mehlhorn). Repeated and collinear points are dropped first.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ConvexDecomposition {
 public:
  struct Result {
    std::vector<std::vector<Vec2>> pieces;
    bool selfIntersecting = false;  // ear clipping failed: the pieces are the convex hull
  };
  static Result Decompose(const std::vector<Vec2>& polygon, int maxPoints = 8);
  // Twice the signed area (positive counter-clockwise).
  static float SignedArea2(const std::vector<Vec2>& polygon);
  static bool IsConvex(const std::vector<Vec2>& ccwPolygon);
  // Counter-clockwise hull, collinear points dropped.
  static std::vector<Vec2> ConvexHull(std::vector<Vec2> points);
};

}  // namespace engine
