#pragma once
// A marker driven by a simulated tilt (SimulatedGravity, -1..1): it slides sideways within the
// screen and turns its red "line" by the tilt's angle.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class GravitySensor : public engine::Component {
 public:
  float SimulatedGravity = 0;
  float speed = 1;
  float xMaxHalf = 0;
  engine::Ref<engine::GameObject> line;

  static void Describe(engine::FieldList<GravitySensor>& f);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace zuvo
