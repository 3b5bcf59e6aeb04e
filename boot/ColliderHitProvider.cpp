/*
 * Answers a pointer position with the game objects whose 2D colliders lie under it, by registering
 * Pick with HitShape2D. Pick queries the physics twice and splits the hits by OnOverlayCanvas, so
 * one collider is never reported by both passes.
 */
#include "boot/ColliderHitProvider.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/ui/Canvas.h"

namespace zuvo {

namespace {
// Zero means not registered, which makes a repeated Install or Uninstall do nothing.
int g_providerId = 0;

bool OnOverlayCanvas(const engine::Collider2D& c) {
  auto* canvas = c.gameObject()->GetComponentInParent<engine::Canvas>();
  return canvas && canvas->EffectiveMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay;
}
}  // namespace

void ColliderHitProvider::Install() {
  if (g_providerId) return;
  g_providerId = engine::HitShape2D::AddProvider(&ColliderHitProvider::Pick);
}

void ColliderHitProvider::Uninstall() {
  if (!g_providerId) return;
  engine::HitShape2D::RemoveProvider(g_providerId);
  g_providerId = 0;
}

void ColliderHitProvider::Pick(engine::Vec2 world, std::vector<engine::GameObject*>& out) {
  if (!engine::Engine::HasCurrent()) return;
  engine::Physics2D& physics = engine::Physics2D::Current();
  for (engine::Collider2D* c : physics.OverlapPointAll(world))
    if (!OnOverlayCanvas(*c)) out.push_back(c->gameObject());
  // Only the overlay pass needs the camera, so without a main camera the world hits above still
  // stand.
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  for (engine::Collider2D* c : physics.OverlapPointAll(screen.xy()))
    if (OnOverlayCanvas(*c)) out.push_back(c->gameObject());
}

}  // namespace zuvo
