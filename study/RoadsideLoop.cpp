/*
 * Each LateUpdate computes one cut-off x from the camera and wraps the children left of it by
 * whole spans.
 */
#include "study/RoadsideLoop.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace zuvo {

void RoadsideLoop::Describe(engine::FieldList<RoadsideLoop>& f) {
  f.Field("span", &RoadsideLoop::span).Field("margin", &RoadsideLoop::margin);
}

void RoadsideLoop::Register() {
  engine::ComponentType::Register<RoadsideLoop>("RoadsideLoop");
}

void RoadsideLoop::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || span <= 0) return;
  const float left =
      camera->gameObject()->Position().x - camera->OrthographicSize() * camera->Aspect() - margin;
  for (const auto& child : gameObject()->Children()) {
    engine::Vec3 at = child->Position();
    if (at.x >= left) continue;
    // A camera that jumped far ahead takes the child along in one go.
    const float laps = static_cast<float>(static_cast<int>((left - at.x) / span) + 1);
    // With span 32, left 10 and a child at -60, 70 / 32 truncates to 2, so 3 laps put it at 36;
    // the result lies past left by at most one span.
    at.x += laps * span;
    child->SetPosition(at);
  }
}

}  // namespace zuvo
