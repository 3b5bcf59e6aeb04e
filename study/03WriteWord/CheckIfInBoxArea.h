#pragma once
// The fitting area of the writing match: a box collider over the screen less its top 5 % (the
// link title's strip). `SizeIntoThisBox` shrinks a screen of strokes by 5 a step (0.05 s each;
// 5 % of its design scale)
// while one of its fruits lies outside the box, at most 40 steps a fruit, and never below a
// quarter of the scale it started at (a wide phone's screen starts at 80: 16 steps would reach 0).
// Runs as a task on this component, so it ends with it; the group is held by Ref.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class BoxCollider2D;
}

namespace zuvo {

class CheckIfInBoxArea : public engine::Component {
 public:
  static constexpr float kStep = 5;
  static constexpr float kStepSeconds = 0.05f;
  static constexpr int kMaxStepsAFruit = 40;
  static constexpr float kFloorOfStart = 0.25f;

  engine::Ref<engine::GameObject> target;
  // The fitted screen's scale as made (its world placement kept): the step is kStep hundredths
  // of it, so a screen made at 100 shrinks by 5.
  float designScale = 100;

  static void Describe(engine::FieldList<CheckIfInBoxArea>& f);

  // Sizes the box collider to the screen (reference width 2208) plus the rectangle's size delta,
  // leaving out the top 5 %.
  void Init();
  // Fits the group into the box (a task); nothing for a missing group.
  engine::Task SizeIntoThisBox(engine::Ref<engine::GameObject> group);
  // Fits `target` (no caller in the app).
  void StartCheck();
  // Whether a world point lies inside the box.
  bool Contains(engine::Vec3 world) const;

 private:
  engine::Ref<engine::BoxCollider2D> _boxCollider;
  std::vector<float> _posZs;
};

}  // namespace zuvo
