#pragma once
// A play-and-pause set of decorations: the animators of its children, the first active authored
// tween, the first active particle system and the first path tween (inactive included) play
// together (PlayEvent) and pause together (PauseEvent). Playing also swings the path's object out
// and back in three one-second legs while its path goes on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Animator;
class ParticleSystem;
class TweenAnimation;
class TweenPathAnimation;
}  // namespace engine

namespace zuvo {

class PlayStartMenuAnimator : public engine::Component {
 public:
  static void Describe(engine::FieldList<PlayStartMenuAnimator>&) {}
  void PlayEvent();
  void PauseEvent();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FadeFirstChild(float alpha);
  void SwingPath();

  bool _collected = false;
  std::vector<engine::Ref<engine::Animator>> ani;
  engine::Ref<engine::TweenAnimation> tween;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::TweenPathAnimation> tweenPath;
  engine::Sequence legs_;
};

}  // namespace zuvo
