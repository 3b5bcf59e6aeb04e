/*
 * Ties a collider component to the physics world through a shared proxy and answers geometry
 * questions about it. The lifecycle hooks set flags on the proxy and mark it dirty, leaving the
 * world to act on them. Bounds, ClosestPoint and OverlapPoint do not read the proxy: they rebuild
 * the shape through WorldShapes on each call. The touching queries, AttachedRigidbody and
 * ShapeCount rely on the proxy and so need an earlier enable.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// The collider's pieces in world space: the object's full transform applied.
std::vector<ColliderShape> WorldShapes(const Collider2D& c) {
  std::vector<ColliderShape> shapes;
  c.LocalShapes(shapes);
  if (shapes.empty() || !c.gameObject()) return shapes;
  Mat4 m = c.gameObject()->LocalToWorld();
  float a = m.At(0, 0), b = m.At(0, 1), cc = m.At(1, 0), d = m.At(1, 1);
  float tx = m.At(0, 3), ty = m.At(1, 3);
  auto apply = [&](Vec2 p) { return Vec2{a * p.x + b * p.y + tx, cc * p.x + d * p.y + ty}; };
  // A circle stays a circle here, so the longer transformed axis wins: scale (2, 3) turns radius
  // 0.5 into 1.5.
  float radiusScale = std::max(std::sqrt(a * a + cc * cc), std::sqrt(b * b + d * d));
  bool mirrored = a * d - b * cc < 0;
  for (auto& s : shapes) {
    s.center = apply(s.center);
    s.radius *= radiusScale;
    for (auto& p : s.points) p = apply(p);
    // Mirroring turns counter-clockwise points clockwise, and PolygonContains would then reject
    // points that are inside.
    if (mirrored) std::reverse(s.points.begin(), s.points.end());
  }
  return shapes;
}

// Inside means left of, or exactly on, each edge, which is correct only for convex
// counter-clockwise points.
bool PolygonContains(const std::vector<Vec2>& pts, Vec2 p) {
  for (size_t i = 0; i < pts.size(); ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
  }
  // An empty list gets through the loop without a rejection, so the size has to decide.
  return pts.size() >= 3;
}

Vec2 NearestOnSegment(Vec2 a, Vec2 b, Vec2 p) {
  Vec2 ab = b - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  // t is how far along ab the projection of p falls; clamping it keeps the result between the
  // ends. A zero-length edge uses t = 0 and yields a.
  float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
  t = std::clamp(t, 0.f, 1.f);
  return a + ab * t;
}

}  // namespace

// Hashes the bit pattern rather than the value, so 0 and -0 differ. Passing the previous result as
// the seed chains calls and makes their order count.
uint64_t MixShapeSignature(uint64_t seed, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  uint64_t h = seed ^ (bits + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
  return h * 0x100000001B3ull;
}

// Covers a collider destroyed without OnDestroy; where that hook already cleared alive, Gone does
// nothing the second time.
Collider2D::~Collider2D() {
  Gone();
}

// The component is gone from the moment it is destroyed, not when its memory is released (which
// waits while a hook runs): the physics must not hear from it or report it in between.
void Collider2D::OnDestroy() {
  Gone();
}

void Collider2D::Gone() {
  if (proxy_ && proxy_->world && proxy_->alive) {
    proxy_->alive = false;
    proxy_->wanted = false;
    // Only queued: the object may be in the middle of removing its components.
    proxy_->world->MarkDirty(proxy_, false);
  }
}

void Collider2D::OnEnable() {
  // The proxy is made at the first enable and kept through OnDisable, so enabling again reuses it.
  if (!proxy_) proxy_ = Physics2D::Current().NewCollider(*this);
  proxy_->wanted = true;
  if (proxy_->world) proxy_->world->MarkDirty(proxy_);
}

void Collider2D::OnDisable() {
  if (!proxy_) return;
  proxy_->wanted = false;
  if (proxy_->world) proxy_->world->MarkDirty(proxy_);
}

void Collider2D::ShapeChanged() {
  // Nothing is queued while the collider is off, because OnEnable marks the proxy dirty anyway.
  if (proxy_ && proxy_->world && proxy_->wanted) proxy_->world->MarkDirty(proxy_);
}

PhysicsMaterial2D Collider2D::EffectiveMaterial() const {
  if (sharedMaterial) return *sharedMaterial;
  if (Rigidbody2D* rb = AttachedRigidbody(); rb && rb->SharedMaterial())
    return *rb->SharedMaterial();
  return {};
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  if (!proxy_ || !proxy_->body) return nullptr;
  return proxy_->body->rigidbody.Get();
}

uint64_t Collider2D::ShapeSignature() const {
  // The material by identity: its values are read when it is assigned and at each rebuild (a
  // body's material reaches its colliders through Rigidbody2D::SetSharedMaterial).
  uint64_t h = ShapeParams();
  for (float v : {offset.x, offset.y, density}) h = MixShapeSignature(h, v);
  return (h ^ reinterpret_cast<uintptr_t>(sharedMaterial.get())) * 0x100000001B3ull;
}

Bounds2D Collider2D::Bounds() const {
  auto shapes = WorldShapes(*this);
  if (shapes.empty()) {
    Vec2 at = gameObject() ? gameObject()->Position().xy() : Vec2{};
    return {at, {0, 0}};
  }
  // Starting from inverted infinities makes the first point set both corners. A circle adds the
  // two opposite corners of its square.
  float inf = std::numeric_limits<float>::infinity();
  Vec2 lo{inf, inf}, hi{-inf, -inf};
  auto add = [&](Vec2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  };
  for (const auto& s : shapes) {
    if (s.kind == ColliderShape::Kind::Circle) {
      add(s.center - Vec2{s.radius, s.radius});
      add(s.center + Vec2{s.radius, s.radius});
    } else {
      for (Vec2 p : s.points) add(p);
    }
  }
  return Bounds2D::FromMinMax(lo, hi);
}

// Takes the best candidate over the pieces and stops early when one contains the position. Without
// shapes the position itself comes back.
Vec2 Collider2D::ClosestPoint(Vec2 position) const {
  auto shapes = WorldShapes(*this);
  Vec2 best = position;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& s : shapes) {
    Vec2 candidate;
    if (s.kind == ColliderShape::Kind::Circle) {
      Vec2 d = position - s.center;
      float len = d.Length();
      // Leaving here also means len is above zero in the division below. For a unit circle at the
      // origin, position (3, 0) gives (3, 0) * (1 / 3) = (1, 0).
      if (len <= s.radius) return position;
      candidate = s.center + d * (s.radius / len);
    } else {
      if (PolygonContains(s.points, position)) return position;
      float nearest = std::numeric_limits<float>::infinity();
      for (size_t i = 0; i < s.points.size(); ++i) {
        Vec2 q = NearestOnSegment(s.points[i], s.points[(i + 1) % s.points.size()], position);
        float dist = Vec2::Distance(q, position);
        if (dist < nearest) {
          nearest = dist;
          candidate = q;
        }
      }
    }
    float dist = Vec2::Distance(candidate, position);
    if (dist < bestDistance) {
      bestDistance = dist;
      best = candidate;
    }
  }
  return best;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  if (!IsActiveAndEnabled()) return false;
  for (const auto& s : WorldShapes(*this)) {
    if (s.kind == ColliderShape::Kind::Circle) {
      if (Vec2::Distance(point, s.center) <= s.radius) return true;
    } else if (PolygonContains(s.points, point)) {
      return true;
    }
  }
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  // A collider that was never enabled has no proxy, so it touches nothing.
  if (!proxy_ || !other.proxy_ || !proxy_->world) return false;
  return proxy_->world->Touching(*proxy_, *other.proxy_);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  if (!proxy_ || !proxy_->world) return false;
  return proxy_->world->TouchingLayers(*proxy_, layerMask);
}

int Collider2D::ShapeCount() const {
  return proxy_ ? static_cast<int>(proxy_->fixtures.size()) : 0;
}

}  // namespace engine
