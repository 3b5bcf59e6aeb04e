/*
 * Keeps a list of the enabled masks and answers whether a world point lies under one. GetShape
 * freezes sprite, placement and cutoff into a Shape, which then tests many points without
 * recomputing the transform; its bitmap pointer is borrowed, so the sprite's bitmap must outlive
 * it.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer2D.h"

namespace engine {

namespace {
std::vector<SpriteMask*>& Registry() {
  // Built on first use, so it doesn't depend on the order in which globals are initialised.
  static std::vector<SpriteMask*> list;
  return list;
}
}  // namespace

void SpriteMask::Describe(FieldList<SpriteMask>& f) {
  f.Field("sprite", &SpriteMask::sprite);
  f.Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

const std::vector<SpriteMask*>& SpriteMask::AllEnabled() {
  return Registry();
}

void SpriteMask::OnEnable() {
  Registry().push_back(this);
}

void SpriteMask::OnDisable() {
  std::erase(Registry(), this);
}

bool SpriteMask::GetShape(Shape& out) const {
  if (!sprite || !sprite->Texture()) return false;
  Vec2 px = sprite->PixelSize();
  float w = px.x / sprite->PixelsPerUnit(), h = px.y / sprite->PixelsPerUnit();
  Vec2 p = sprite->Pivot();
  out.bounds = {-p.x * w, -p.y * h, w, h};
  out.worldToLocal = Renderer2D::PlaneAffineOf(*gameObject()).Inverse();
  out.bitmap = sprite->Texture();
  out.texture = sprite->TextureRect();
  // Scaled to the 0 to 255 range of a pixel's alpha: 0.2 becomes 51.
  out.cutoff = uint8_t(std::lround(Clamp01(alphaCutoff) * 255));
  return true;
}

bool SpriteMask::Covers(Vec2 world) const {
  Shape s;
  return GetShape(s) && s.Covers(world);
}

bool SpriteMask::Shape::Covers(Vec2 world) const {
  if (!bitmap || bounds.width <= 0 || bounds.height <= 0) return false;
  Vec2 local = worldToLocal.Apply(world);
  float fx = (local.x - bounds.x) / bounds.width;
  float fy = (local.y - bounds.y) / bounds.height;
  // The upper edges are excluded, since a fraction of 1 would index one column or row past the
  // rectangle.
  if (fx < 0 || fx >= 1 || fy < 0 || fy >= 1) return false;
  int x = int(texture.x + fx * texture.width);
  int y = int(texture.y + (1 - fy) * texture.height);  // rows from the top
  return (bitmap->Pixel(x, y) >> 24) > cutoff;
}

}  // namespace engine
