/*
 * Measures the sprite and the camera's edges once in Start, then moves the object every frame and
 * puts it back on the left. A camera that moves or zooms later is not followed.
 */
#include "services/ObjectMover.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace zuvo {

void ObjectMover::Describe(engine::FieldList<ObjectMover>& f) {
  f.Field("speed", &ObjectMover::speed)
      .Field("extraOffscreenDistance", &ObjectMover::extraOffscreenDistance);
}

void ObjectMover::Start() {
  if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>())
    _width = r->LocalBounds().width * std::fabs(gameObject()->LossyScale().x);
  if (engine::Camera* cam = engine::Camera::Main()) {
    _left = cam->ViewportToWorldPoint({0, 0, 0}).x;
    _right = cam->ViewportToWorldPoint({1, 0, 0}).x;
  }
  PlaceOffLeft();
}

void ObjectMover::PlaceOffLeft() {
  engine::Vec3 p = gameObject()->Position();
  gameObject()->SetPosition({_left - _width / 2 - extraOffscreenDistance, p.y, p.z});
}

void ObjectMover::Update() {
  gameObject()->Translate({speed * engine::Engine::Current().Time().DeltaTime(), 0, 0});
  // With a width of 2, an extra distance of 2 and edges at -10 and 10, the object turns back past
  // 13 and restarts at -13.
  if (gameObject()->Position().x - _width / 2 > _right + extraOffscreenDistance) PlaceOffLeft();
}

}  // namespace zuvo
