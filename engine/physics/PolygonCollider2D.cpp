/*
 * Keeps a collider's outlines as editable paths and turns them into convex polygon shapes on
 * demand. Each setter that changes the paths raises version_ and then calls ShapeChanged.
 * LocalShapes decomposes again only when the cached pieces are of another version, and ShapeParams
 * carries the same version to the base class.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/ConvexDecomposition.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
  paths_.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

void PolygonCollider2D::Describe(FieldList<PolygonCollider2D>& f) {
  DescribeCollider(f);
  f.Field("paths", &PolygonCollider2D::paths_);
}

void PolygonCollider2D::SetPathCount(int count) {
  if (count < 0) count = 0;
  paths_.resize(static_cast<size_t>(count));
  ++version_;
  ShapeChanged();
}

// An index out of range gives a shared empty path. The reference points into paths_, so a later
// SetPath or SetPathCount may invalidate it.
const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
  static const std::vector<Vec2> none;
  if (index < 0 || index >= PathCount()) return none;
  return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
  if (index < 0) return;
  // Grows the list to reach the index: with one path, SetPath(3, ...) leaves paths 1 and 2 empty.
  if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)] = std::move(points);
  ++version_;
  ShapeChanged();
}

void PolygonCollider2D::LocalShapes(std::vector<ColliderShape>& out) const {
  // A fresh collider (paths read from a scene file or copied) has piecesVersion_ 0: made here.
  if (piecesVersion_ != version_) {
    pieces_.clear();
    for (const auto& path : paths_) {
      auto result = ConvexDecomposition::Decompose(path);
      if (result.selfIntersecting && gameObject())
        Log::Warning("[PolygonCollider2D] a path of \"" + ToUtf8(gameObject()->Name()) +
                     "\" crosses itself; its convex hull stands in for it");
      for (auto& piece : result.pieces) pieces_.push_back(std::move(piece));
    }
    piecesVersion_ = version_;
  }
  // The offset is added to copies, so the cached pieces stay valid when only the offset changes.
  for (const auto& piece : pieces_) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.points.reserve(piece.size());
    for (Vec2 p : piece) s.points.push_back(p + offset);
    out.push_back(std::move(s));
  }
}

uint64_t PolygonCollider2D::ShapeParams() const {
  return 0x9A11ull * 1000003ull + version_;
}

}  // namespace engine
