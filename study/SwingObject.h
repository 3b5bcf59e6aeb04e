#pragma once
// Makes a plant (or any decoration) sway: its object turns back and forth about the view axis,
// and each active child in order sways too, with values drawn from the one before it, so that
// every child swings about 0.65 times as far as the previous one (give or take 5 degrees), a
// little later. Swaying children get "[Swing]" appended to their names.
//
// StartSwinging (t, a, s): angle = 0.65 a + uniform [-5, 5] degrees, time = s + uniform
// [-0.2, 0.2] seconds, delay 0.0875 s; a local turn from -angle to +angle and back, InOutSine,
// for ever. The angle and time of the last call are kept (`_swingAngle`, `_swingTime`).
//
// Lifecycle: Start sets the ranges (10, 10, 1, 2, whatever the scene set) and starts the
// tweens; each tween has its object as target, so it dies with it. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class SwingObject : public engine::Component {
 public:
  float minSwingAngle = 10;
  float maxSwingAngle = 10;
  float minSwingTime = 1;
  float maxSwingTime = 2;
  float angleReductionRate = 0.65f;
  float timeDelayPerChild = 0.25f;
  float _swingAngle = 0;
  float _swingTime = 0;
  float _timeDelay = 0;

  static void Describe(engine::FieldList<SwingObject>& f);
  static void Register();

  void StartSwinging(engine::GameObject* t, float parentAngle, float parentTime);

 protected:
  void Start() override;
};

}  // namespace zuvo
