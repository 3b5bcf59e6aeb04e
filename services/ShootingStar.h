#pragma once
// A shooting star: flies along its own x at a random 0.2 to 0.3 units a frame and is gone 3 s
// after its first frame.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class ShootingStar : public engine::Component {
 public:
  static void Describe(engine::FieldList<ShootingStar>&) {}

 protected:
  void Start() override;
  void Update() override;

 private:
  float _speed = 0.2f;
};

}  // namespace zuvo
