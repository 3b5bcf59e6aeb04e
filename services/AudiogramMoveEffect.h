#pragma once
// A conveyor of pictures: its children move left every physics step; one that has left the screen
// on the left goes in behind the one before it in the list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class AudiogramMoveEffect : public engine::Component {
 public:
  float _moveSpeed = 0.04f;
  float _onePictureMaxWidth = 0;

  static void Describe(engine::FieldList<AudiogramMoveEffect>& f);

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  static float WidthOf(engine::GameObject* g);
  std::vector<engine::Ref<engine::GameObject>> _audioPopLst;
};

}  // namespace zuvo
