#pragma once
// The stars of the review-congratulation box: lights them with the sprite of the star count that
// the object's name holds (1 to the number of StarSprites). Any other name lights nothing (logged).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace zuvo {

class StarLightupController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> stars;
  std::vector<std::shared_ptr<engine::Sprite>> StarSprites;

  static void Describe(engine::FieldList<StarLightupController>& f);
  // The facade's seam for the box: the controller in the box lights its stars.
  static void LightUpBox(engine::GameObject* box);
  void LightUp();

 protected:
  void Start() override { LightUp(); }

 private:
  bool _lit = false;
};

}  // namespace zuvo
