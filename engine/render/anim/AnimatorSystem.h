#pragma once
// Steps the enabled animators of one engine. Of(engine) makes it on first use and hooks it into
// the engine's Update phase (after Update and the tasks, before LateUpdate); it lives as long as
// that hook, that is as long as its engine. Animators add themselves when enabled and leave when
// disabled. An exception from an animation event is logged and stops only that animator's step.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Animator;
class Engine;

class AnimatorSystem {
 public:
  static std::shared_ptr<AnimatorSystem> Of(Engine& engine);

  void Add(Animator* animator);
  void Remove(Animator* animator);
  size_t Count() const { return animators_.size(); }
  // One frame: each animator enabled when the step began, in the order they were enabled.
  void Step(float deltaTime, float unscaledDeltaTime);

 private:
  std::vector<Animator*> animators_;
  std::vector<Ref<Animator>> stepping_;  // the step's list: events may enable or destroy others
};

}  // namespace engine
