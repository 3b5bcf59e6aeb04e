/*
 * Scrolls a strip's children while it is running. Start turns the orientation flags into a pair of
 * opposite directions; LateUpdate picks one of the pair and shifts each child by speed times frame
 * time.
 */
#include "study/02BlackBoard/OnPointParent.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zuvo {

void OnPointParent::Describe(engine::FieldList<OnPointParent>& f) {
  f.Field("isHorizontal", &OnPointParent::isHorizontal)
      .Field("turnClockWise", &OnPointParent::turnClockWise)
      .Field("isF", &OnPointParent::isF)
      .Field("isRunning", &OnPointParent::isRunning)
      .Field("scrollSpeed", &OnPointParent::scrollSpeed);
}

void OnPointParent::Register() {
  engine::ComponentType::Register<OnPointParent>("OnPointParent");
}

std::array<engine::Vec3, 2> OnPointParent::Directions(bool horizontal, bool reversed) {
  const engine::Vec3 right{1, 0, 0}, left{-1, 0, 0}, up{0, 1, 0}, down{0, -1, 0};
  if (horizontal) return {right, left};
  return reversed ? std::array<engine::Vec3, 2>{up, down} : std::array<engine::Vec3, 2>{down, up};
}

// The pair is worked out once here, so changing isHorizontal or isF afterwards has no effect,
// whereas turnClockWise is read again on each running frame.
void OnPointParent::Start() {
  _dirArray = Directions(isHorizontal, isF);
  _direction = _dirArray[0];
}

void OnPointParent::LateUpdate() {
  engine::GameObject* me = gameObject();
  if (!isRunning || me->ChildCount() == 0) return;
  _direction = turnClockWise ? _dirArray[1] : _dirArray[0];
  const float step = scrollSpeed * engine::Engine::Current().Time().DeltaTime();
  if (step == 0) return;
  for (size_t i = 0; i < me->ChildCount(); ++i) {
    engine::GameObject* child = me->Child(i);
    if (!child) continue;
    // Along the child's own axes, in world units (its rotation, not its scale).
    const float rad = child->RotationZ() * 3.14159265358979f / 180.f;
    const float c = std::cos(rad), s = std::sin(rad);
    // Rotates the direction by the child's angle: for a child turned 90 degrees, right (1, 0)
    // becomes (0, 1), so it moves up. At speed 2 and a 0.02 s frame the shift is 0.04 units.
    const engine::Vec3 d{_direction.x * c - _direction.y * s, _direction.x * s + _direction.y * c,
                         0};
    child->SetPosition(child->Position() + d * step);
  }
}

}  // namespace zuvo
