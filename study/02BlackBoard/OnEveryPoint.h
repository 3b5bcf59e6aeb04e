#pragma once
// The dotted image inside a flowing line: once it has travelled its own picture's length from
// where it started, it jumps back, so the dots scroll endlessly inside the strip's mask.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace zuvo {

class OnEveryPoint : public engine::Component {
 public:
  // The distance after which the image jumps back (world units).
  float _unit = 0;
  engine::Vec3 _lastPos{};

  static void Describe(engine::FieldList<OnEveryPoint>& f);
  static void Register();

  // The larger of the sprite's texture width and height in pixels over its pixels per unit.
  static float UnitOf(const engine::Sprite* sprite);

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace zuvo
