#include "engine/render/RendererVisibility.h"

#include "engine/core/DispatchScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"

namespace engine {

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

Rect ViewOf(const Camera& camera) {
  const Vec3 c = camera.gameObject()->Position();
  const float h = camera.OrthographicSize();
  const float w = h * camera.Aspect();
  return {c.x - w, c.y - h, 2 * w, 2 * h};
}

}  // namespace

void RendererVisibility::Tell(GameObject* g, bool visible) {
  Ref<GameObject> keep(g);
  World& world = Engine::Current().World();
  for (size_t i = 0; keep && i < g->Components().size(); ++i) {
    Component* c = g->Components()[i].get();
    if (!c || c->IsDestroyPending() || g->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
    DispatchScope scope(world, g, c);
    try {
      if (visible)
        c->OnBecameVisible();
      else
        c->OnBecameInvisible();
    } catch (...) {
      World::ReportHookException(*c, visible ? "OnBecameVisible" : "OnBecameInvisible");
    }
  }
}

RendererVisibility& RendererVisibility::Of(Engine& engine) {
  RendererVisibility& self = engine.Local<RendererVisibility>();
  if (!self.hooked_) {
    self.hooked_ = true;
    // The pass belongs to the engine's own storage, which outlives its hooks.
    RendererVisibility* pass = &self;
    engine.AddHook(Phase::LateUpdate, [pass] { pass->Pass(); });
  }
  return self;
}

bool RendererVisibility::InSight(const GameObject& object, const Rect& bounds) {
  if (const Canvas* canvas = object.GetComponentInParent<Canvas>()) {
    const Canvas* root = canvas->RootCanvas();
    if (root && root->EffectiveMode() == Canvas::RenderMode::ScreenSpaceOverlay)
      return Overlap(bounds, {0, 0, float(Screen::Width()), float(Screen::Height())});
  }
  for (const Camera* camera : Camera::AllEnabled())
    if (Overlap(bounds, ViewOf(*camera))) return true;
  return false;
}

void RendererVisibility::Lost(Renderer2D& renderer) {
  if (GameObject* g = renderer.gameObject()) lost_.emplace_back(g);
}

void RendererVisibility::Pass() {
  auto lost = std::move(lost_);
  lost_.clear();
  for (Ref<GameObject>& g : lost)
    if (g && g->ActiveInHierarchy()) Tell(g.Get(), false);
  // Hooks may enable, disable or destroy renderers: walk a copy held by reference.
  std::vector<Ref<Renderer2D>> renderers(Renderer2D::AllEnabled().begin(),
                                         Renderer2D::AllEnabled().end());
  for (Ref<Renderer2D>& r : renderers) {
    if (!r || !r->IsActiveAndEnabled()) continue;
    const bool visible = InSight(*r->gameObject(), r->WorldBounds());
    if (visible == r->visible_) continue;
    r->visible_ = visible;
    Tell(r->gameObject(), visible);
  }
}

}  // namespace engine
