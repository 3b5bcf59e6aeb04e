/*
 * Turns an outline into convex pieces small enough for a physics shape. Decompose cleans the
 * points, replaces a self-crossing outline by its hull, makes the winding counter-clockwise and
 * passes convex input straight on to SplitConvex. Other outlines are cut into triangles over point
 * indices and merged again. The order matters, since the turn tests rely on counter-clockwise
 * points and the ear search on an outline without crossings.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Twice the signed area of triangle o, a, b: positive for a left turn, zero when the points are in
// line. (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Tolerance for "collinear" and "same point", relative to the polygon's size.
float Tolerance(const std::vector<Vec2>& pts) {
  float extent = 0;
  for (Vec2 p : pts) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
  // The largest coordinate sets the scale: 10 gives 1e-5. The floor keeps the result above zero
  // for tiny outlines.
  return std::max(extent, 1e-3f) * 1e-6f;
}

// Drops repeated points (also the closing one) and points on a straight line between their
// neighbours.
std::vector<Vec2> Clean(const std::vector<Vec2>& in, float eps) {
  std::vector<Vec2> pts;
  for (Vec2 p : in) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!pts.empty() && Vec2::Distance(pts.back(), p) <= eps) continue;
    pts.push_back(p);
  }
  while (pts.size() > 1 && Vec2::Distance(pts.front(), pts.back()) <= eps) pts.pop_back();
  bool removed = true;
  while (removed && pts.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
      float len = Vec2::Distance(a, c);
      // The cross product is the distance a-c times b's height over that line, so this drops b
      // when its height is within eps.
      if (std::fabs(Cross(a, b, c)) <= eps * std::max(len, eps)) {
        pts.erase(pts.begin() + static_cast<long>(i));
        removed = true;
        // The next point has moved into slot i, so the index must stay. At 0 the unsigned value
        // wraps and ++i brings it back to 0.
        --i;
      }
    }
  }
  return pts;
}

// Whether segments ab and cd cross at a point inside both.
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float eps) {
  float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
         ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// Compares each pair of edges that are not neighbours. Only true crossings count, so an outline
// that merely touches itself passes.
bool SelfIntersecting(const std::vector<Vec2>& p, float eps) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (Cross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n], eps)) return true;
    }
  return false;
}

// Points on the border count as inside, so a vertex lying on the cut line blocks the ear.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float eps) {
  return Cross(a, b, p) >= -eps && Cross(b, c, p) >= -eps && Cross(c, a, p) >= -eps;
}

// Splits a convex counter-clockwise polygon into fans of at most `maxPoints` points.
void SplitConvex(const std::vector<Vec2>& poly, int maxPoints,
                 std::vector<std::vector<Vec2>>& out) {
  if (static_cast<int>(poly.size()) <= maxPoints) {
    out.push_back(poly);
    return;
  }
  // Each piece is poly[0] plus a run of points, and the next run starts at the last point used so
  // that no gap opens. Ten points with a limit of 8 give 0-7 and then 0, 7, 8, 9.
  size_t i = 1;
  while (i + 1 < poly.size()) {
    std::vector<Vec2> piece{poly[0]};
    size_t end = std::min(poly.size() - 1, i + static_cast<size_t>(maxPoints) - 2);
    for (size_t k = i; k <= end; ++k) piece.push_back(poly[k]);
    out.push_back(std::move(piece));
    i = end;
  }
}

// Merged outline of two counter-clockwise polygons (index lists) sharing the edge p[i]->p[i+1]
// = q[j+1]->q[j].
std::vector<int> Merge(const std::vector<int>& p, size_t i, const std::vector<int>& q, size_t j) {
  // With p = {0,1,2}, i = 1 and q = {2,1,5}, j = 0, the result is {2,0,1,5}: both ends of the
  // shared edge appear once.
  std::vector<int> out;
  size_t m = p.size(), n = q.size();
  for (size_t k = 0; k < m; ++k) out.push_back(p[(i + 1 + k) % m]);  // from p[i+1] round to p[i]
  for (size_t k = 2; k < n; ++k) out.push_back(q[(j + k) % n]);      // q after p[i] up to p[i+1]
  return out;
}

}  // namespace

float ConvexDecomposition::SignedArea2(const std::vector<Vec2>& p) {
  // Summed in double because large products can nearly cancel. The unit square gives 2.
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += double(u.x) * v.y - double(v.x) * u.y;
  }
  return static_cast<float>(a);
}

// Looks only at turns, so a clockwise polygon fails and a straight corner passes. It cannot detect
// crossings; Decompose tests for those beforehand.
bool ConvexDecomposition::IsConvex(const std::vector<Vec2>& p) {
  if (p.size() < 3) return false;
  float eps = Tolerance(p);
  for (size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -eps) return false;
  return true;
}

std::vector<Vec2> ConvexDecomposition::ConvexHull(std::vector<Vec2> pts) {
  std::sort(pts.begin(), pts.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return {};
  std::vector<Vec2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {  // lower hull
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // t protects the finished lower hull from being popped by the upper pass.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {  // upper hull
    while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The upper pass ends on the starting point again, so the last entry is a repeat.
  hull.resize(k - 1);
  return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

ConvexDecomposition::Result ConvexDecomposition::Decompose(const std::vector<Vec2>& polygon,
                                                           int maxPoints) {
  Result result;
  maxPoints = std::max(3, maxPoints);
  float eps = Tolerance(polygon);
  std::vector<Vec2> pts = Clean(polygon, eps);
  if (pts.size() < 3) return result;
  // Cross products are areas, hence the squared tolerance here and in the ear tests.
  if (SelfIntersecting(pts, eps * eps)) {
    // An outline that crosses itself has no inside to split: its hull stands in for it.
    result.selfIntersecting = true;
    SplitConvex(ConvexHull(pts), maxPoints, result.pieces);
    return result;
  }
  float area = SignedArea2(pts);
  if (std::fabs(area) <= eps * eps) return result;
  // From here on a left turn means a convex corner.
  if (area < 0) std::reverse(pts.begin(), pts.end());
  if (IsConvex(pts)) {
    SplitConvex(pts, maxPoints, result.pieces);
    return result;
  }

  // Ear clipping over indices.
  std::vector<int> ring(pts.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  std::vector<std::vector<int>> polys;
  // Each pass removes one index and then restarts, because n and the neighbours are out of date
  // after an erase.
  while (ring.size() > 3) {
    bool clipped = false;
    size_t n = ring.size();
    for (size_t k = 0; k < n; ++k) {
      int ia = ring[(k + n - 1) % n], ib = ring[k], ic = ring[(k + 1) % n];
      Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      float turn = Cross(a, b, c);
      if (turn <= eps * eps) {
        if (std::fabs(turn) <= eps * eps) {  // a straight corner left by clipping: drop it
          ring.erase(ring.begin() + static_cast<long>(k));
          clipped = true;
          break;
        }
        continue;  // reflex
      }
      bool empty = true;
      for (size_t m = 0; m < n && empty; ++m) {
        int im = ring[m];
        if (im == ia || im == ib || im == ic) continue;
        Vec2 p = pts[im];
        // A separate vertex at the same place as a corner, where the outline touches itself, would
        // otherwise block the ear through the border rule.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c, eps * eps)) empty = false;
      }
      if (!empty) continue;
      polys.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<long>(k));
      clipped = true;
      break;
    }
    if (!clipped) {
      // No ear: the outline crosses itself. Its hull is the best shape left.
      result.selfIntersecting = true;
      result.pieces.clear();
      SplitConvex(ConvexHull(pts), maxPoints, result.pieces);
      return result;
    }
  }
  if (ring.size() == 3 && std::fabs(Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]])) > eps * eps)
    polys.push_back(ring);

  // Merge neighbours across shared edges while the union stays convex and small enough.
  auto toPoints = [&](const std::vector<int>& idx) {
    std::vector<Vec2> out;
    for (int i : idx) out.push_back(pts[i]);
    return out;
  };
  // The L (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) is clipped into four triangles, which merge
  // into two quads; joining those would leave a reflex corner at (1,1).
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t p = 0; p < polys.size() && !merged; ++p) {
      for (size_t q = p + 1; q < polys.size() && !merged; ++q) {
        const auto& P = polys[p];
        const auto& Q = polys[q];
        // The two ends of the shared edge are counted in both polygons, so two triangles make 4
        // points, not 6.
        if (static_cast<int>(P.size() + Q.size()) - 2 > maxPoints) continue;
        for (size_t i = 0; i < P.size() && !merged; ++i) {
          int a = P[i], b = P[(i + 1) % P.size()];
          for (size_t j = 0; j < Q.size(); ++j) {
            // Both polygons run counter-clockwise, so they pass along a shared edge in opposite
            // directions.
            if (Q[j] != b || Q[(j + 1) % Q.size()] != a) continue;
            std::vector<int> u = Merge(P, i, Q, j);
            if (!IsConvex(toPoints(u))) break;
            polys[p] = std::move(u);
            // This invalidates Q, while p < q keeps polys[p] in place; the merged flag then ends
            // the loops and the search starts over.
            polys.erase(polys.begin() + static_cast<long>(q));
            merged = true;
            break;
          }
        }
      }
    }
  }
  for (auto& idx : polys) {
    // Merging can leave corners that are straight within tolerance, so the points are cleaned once
    // more.
    std::vector<Vec2> piece = Clean(toPoints(idx), eps);
    if (piece.size() >= 3) SplitConvex(piece, maxPoints, result.pieces);
  }
  return result;
}

}  // namespace engine
