/*
 * Keeps each engine's enabled renderers in the order they were enabled, and works out their
 * materials and plane transforms. Enabling also hooks up the visibility pass, which later walks
 * this list and sets visible_.
 */
#include "engine/render/Renderer2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RendererVisibility.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
// The enabled ones, per engine: an engine's registry goes with it.
struct Renderers {
  std::vector<Renderer2D*> list;
};
std::vector<Renderer2D*>& Registry() {
  return Engine::Current().Local<Renderers>().list;
}
}  // namespace

const std::vector<Renderer2D*>& Renderer2D::AllEnabled() {
  return Registry();
}
void Renderer2D::OnEnable() {
  Registry().push_back(this);
  RendererVisibility::Of(Engine::Current());
}
void Renderer2D::OnDisable() {
  std::erase(Registry(), this);
  // The pass walks only enabled renderers, so it could not notice this change; Lost queues the
  // object for it instead.
  if (visible_) {
    visible_ = false;
    RendererVisibility::Of(Engine::Current()).Lost(*this);
  }
}

Rect Renderer2D::WorldBounds() const {
  const Vec3 p = gameObject()->Position();
  return {p.x, p.y, 0, 0};
}
int Renderer2D::SortingLayerIndex() const {
  return SortingLayers::IndexOf(sortingLayerName);
}

Material* Renderer2D::GetMaterial() {
  if (!ownsMaterial_ || !sharedMaterial) {
    sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : Material::Create();
    ownsMaterial_ = true;
  }
  return sharedMaterial.get();
}

Affine2 Renderer2D::WorldAffine() const {
  return PlaneAffineOf(*gameObject());
}

Affine2 Renderer2D::PlaneAffineOf(const GameObject& object) {
  Mat4 m = object.LocalToWorld();
  // Column by column: where the x and y axes go, then the translation; z is dropped.
  return {m.At(0, 0), m.At(1, 0), m.At(0, 1), m.At(1, 1), m.At(0, 3), m.At(1, 3)};
}

}  // namespace engine
