#pragma once
// A character of a train that follows the one before it: it settles _interval / _speed to the
// right of a resting leader and trails it when it moves. A leader gone hides the whole train.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class GameZuCiOnEverySentenceChild : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Leader;
  float _speed = 0.08f;
  float _interval = 0.05f;

  static void Describe(engine::FieldList<GameZuCiOnEverySentenceChild>& f);

 protected:
  void Update() override;
};

}  // namespace zuvo
