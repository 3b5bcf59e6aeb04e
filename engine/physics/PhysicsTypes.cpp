/*
 * Implements the inclusive rectangle tests and resizing of Bounds2D, and turns a surface material
 * into JSON and back.
 */
#include "engine/physics/PhysicsTypes.h"

#include <algorithm>

namespace engine {

bool Bounds2D::Contains(Vec2 p) const {
  Vec2 lo = Min(), hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

// Touching edges count: spans 0..2 and 2..5 on x intersect at 2.
bool Bounds2D::Intersects(const Bounds2D& o) const {
  Vec2 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
  return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
}

// Half the amount goes to each side, since the centre stays: size 3 with amount -4 gives 0, not
// -1.
void Bounds2D::Expand(float amount) {
  size.x = std::max(0.f, size.x + amount);
  size.y = std::max(0.f, size.y + amount);
}

void Bounds2D::Encapsulate(Vec2 p) {
  Vec2 lo = Min(), hi = Max();
  *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y)},
                     {std::max(hi.x, p.x), std::max(hi.y, p.y)});
}

Bounds2D Bounds2D::FromMinMax(Vec2 min, Vec2 max) {
  return {(min + max) * 0.5f, max - min};
}

// Parses into a fresh material and assigns it last, so a failed read leaves `out` as it was. Null
// clears it; a missing key keeps its default, so {"friction": 1} gives bounciness 0.
bool FieldTraits<std::shared_ptr<PhysicsMaterial2D>>::Read(const nlohmann::json& j,
                                                           std::shared_ptr<PhysicsMaterial2D>& out,
                                                           RefContext&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_object()) return false;
  auto m = std::make_shared<PhysicsMaterial2D>();
  if (auto it = j.find("friction"); it != j.end()) {
    if (!it->is_number()) return false;
    m->friction = it->get<float>();
  }
  if (auto it = j.find("bounciness"); it != j.end()) {
    if (!it->is_number()) return false;
    m->bounciness = it->get<float>();
  }
  out = std::move(m);
  return true;
}

nlohmann::json FieldTraits<std::shared_ptr<PhysicsMaterial2D>>::Write(
    const std::shared_ptr<PhysicsMaterial2D>& v) {
  // Null here is what Read turns back into no material.
  if (!v) return nullptr;
  return {{"friction", v->friction}, {"bounciness", v->bounciness}};
}

}  // namespace engine
