/*
 * Draws an animated four-point line between two cards. DrawLineBetweenCards clears the old line,
 * makes sure the renderer is set up, computes the path once and hands it to the Grow task, so
 * cards that move afterwards do not bend the line.
 */
#include "features/02Features/LineDrawer.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "features/02Features/OracleRules.h"

namespace zuvo {

void LineDrawer::Describe(engine::FieldList<LineDrawer>& f) {
  f.Field("lineRenderer", &LineDrawer::lineRenderer)
      .Field("lineWidth", &LineDrawer::lineWidth)
      .Field("lineColor", &LineDrawer::lineColor)
      .Field("animationDuration", &LineDrawer::animationDuration)
      .Field("verticalOffset", &LineDrawer::verticalOffset);
}

void LineDrawer::Register() {
  engine::ComponentType::Register<LineDrawer>("LineDrawer");
}

void LineDrawer::Start() {
  SetUpLook();
}

void LineDrawer::SetUpLook() {
  // Both Start and each draw come here, so a draw made before Start still gets the look. The flag
  // is set only once a renderer is found, which lets a later call try again.
  if (_lookSet) return;
  if (!lineRenderer) lineRenderer = engine::Ref<engine::LineRenderer>(
                         gameObject()->GetComponent<engine::LineRenderer>());
  engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  _lookSet = true;
  line->startWidth = line->endWidth = lineWidth;
  std::shared_ptr<engine::Material> material =
      engine::Material::Create(engine::Material::kDefaultShader);
  material->color = lineColor;
  material->renderQueue = 3000;
  line->SetSharedMaterial(material);
  line->startColor = line->endColor = lineColor;
  line->useWorldSpace = true;
  line->SetSortingOrder(kSortingOrder);
}

void LineDrawer::ClearLine() {
  // The task must stop before the points go, or a running Grow would go on setting points on the
  // cleared line.
  StopAllCoroutines();
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(0);
}

void LineDrawer::DrawLineBetweenCards(engine::GameObject* card1, engine::GameObject* card2) {
  ClearLine();
  SetUpLook();
  if (!card1 || !card2 || !lineRenderer) return;
  const engine::Vec3 a = card1->Position(), b = card2->Position();
  const auto path = OracleRules::LinePath({a.x, a.y}, {b.x, b.y}, verticalOffset);
  // An inactive drawer starts no task, and the old line has already been cleared by then.
  if (!gameObject()->ActiveInHierarchy()) return;
  StartCoroutine(Grow(engine::Ref<LineDrawer>(this), path), "LineDrawer/Grow");
}

// Static with a Ref, because the drawer may be destroyed between frames; `path` is taken by value
// so it lives in the task after the caller returns.
engine::Task LineDrawer::Grow(engine::Ref<LineDrawer> self, std::array<engine::Vec3, 4> path) {
  if (!self || !self->lineRenderer) co_return;
  self->lineRenderer->SetPositionCount(4);
  // All four points start on the first one, so the line begins with no length; point 0 then stays
  // put while the others move.
  for (int i = 0; i < 4; ++i) self->lineRenderer->SetPosition(i, path[0]);
  float elapsed = 0;
  while (self && elapsed < self->animationDuration) {
    elapsed += engine::Engine::Current().Time().DeltaTime();
    const float t = self->animationDuration > 0 ? elapsed / self->animationDuration : 1.0f;
    const auto at = OracleRules::LineAt(path, t);
    if (engine::LineRenderer* line = self->lineRenderer.Get())
      for (int i = 1; i < 4; ++i) line->SetPosition(i, at[i]);
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  // The last step in the loop rarely lands on t = 1: with 0.5 s, 0.49 + 0.02 gives 1.02. Writing
  // the path itself makes the end exact, and also covers a duration of 0, where the loop never
  // runs.
  if (engine::LineRenderer* line = self->lineRenderer.Get())
    for (int i = 0; i < 4; ++i) line->SetPosition(i, path[i]);
}

}  // namespace zuvo
