#pragma once
// A marker on the road for trying the road out: when the character (a collider tagged "Player")
// enters its trigger it logs on which side it came in, "Triggered at point A" from the left of
// the marker's x, else "Triggered at point B". Its two points are kept for the author and not
// read. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace zuvo {

class SectionTrigger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pointA;
  engine::Ref<engine::GameObject> pointB;

  static void Describe(engine::FieldList<SectionTrigger>& f);
  static void Register();

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace zuvo
