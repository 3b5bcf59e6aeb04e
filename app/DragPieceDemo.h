#pragma once
// The draggable piece of the drag fixture: follows the finger, and on release snaps onto its slot
// when it is within `snapDistance` of it (logged "吸附"), else goes back where it was picked.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "services/OnEverybody.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class DragPieceDemo : public OnEverybody {
 public:
  engine::Ref<engine::GameObject> slot;
  float snapDistance = 1;
  bool inclusive = false;

  static void Describe(engine::FieldList<DragPieceDemo>& f);

  void OnPickMe() override;
  void OnDragMe() override;
  void OnDropMe() override;

 protected:
  void Awake() override;

 private:
  engine::Vec3 _home;
};

}  // namespace zuvo
