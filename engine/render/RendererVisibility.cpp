#include "engine/render/RendererVisibility.h"

#include "engine/core/DispatchScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/RectTransform.h"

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
    auto* handler = dynamic_cast<VisibilityHandler*>(c);
    if (!handler) continue;
    DispatchScope scope(world, g, c);
    try {
      if (visible)
        handler->OnBecameVisible();
      else
        handler->OnBecameInvisible();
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
  // Only UI objects (they carry a rect transform) can sit in a canvas: world sprites skip the walk.
  const Canvas* canvas =
      object.GetComponent<RectTransform>() ? object.GetComponentInParent<Canvas>() : nullptr;
  if (canvas) {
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
  // Only a change calls out. The hooks may enable, disable or destroy renderers and so reorder
  // the list: the walk goes on by index and bounds, and one skipped is seen in the next frame.
  const std::vector<Renderer2D*>& renderers = Renderer2D::AllEnabled();
  for (size_t i = 0; i < renderers.size(); ++i) {
    Renderer2D* r = renderers[i];
    const bool visible = InSight(*r->gameObject(), r->WorldBounds());
    if (visible == r->visible_) continue;
    r->visible_ = visible;
    Tell(r->gameObject(), visible);
  }
}

}  // namespace engine
