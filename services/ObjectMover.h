#pragma once
// A drifter that crosses the screen left to right at `speed` units a second and comes back from
// the left once it has left on the right.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class ObjectMover : public engine::Component {
 public:
  float speed = 5;
  float extraOffscreenDistance = 2;

  static void Describe(engine::FieldList<ObjectMover>& f);

 protected:
  void Start() override;
  void Update() override;

 private:
  void PlaceOffLeft();
  float _width = 1, _left = 0, _right = 0;
};

}  // namespace zuvo
