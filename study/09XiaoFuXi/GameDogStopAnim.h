#pragma once
// A tap spot of the dog review: on a click it pauses or resumes the tween animation in its
// children; without one it sends the dog away (to 20 units below this object, scaled to 0, drawn
// at sorting order 16) or brings it back (to where it stood at the start, scale 100, order 15),
// each in dogMoveTime.
//
// Lifecycle: its tweens are linked to the dog they move. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class GameDogStopAnim : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr float kBelow = 20;
  static constexpr float kShownScale = 100;
  static constexpr int kAwayOrder = 16;
  static constexpr int kHomeOrder = 15;

  float dogMoveTime = 0.8f;
  engine::Ref<engine::GameObject> dog;
  engine::Vec3 dogPos{};

  static void Describe(engine::FieldList<GameDogStopAnim>& f);
  static void Register();

  void Click();
  void OnPointerClick(engine::PointerEventData&) override { Click(); }

 protected:
  void Start() override;
};

}  // namespace zuvo
