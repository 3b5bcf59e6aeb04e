#pragma once
// A play-and-pause set of decorations: the animators of its children and the first active
// particle system play together (PlayEvent) and pause together (PauseEvent). Author-configured
// tweens of templates do not exist yet: their part is skipped, logged once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace zuvo {

class PlayStartMenuAnimator : public engine::Component {
 public:
  static void Describe(engine::FieldList<PlayStartMenuAnimator>&) {}
  void PlayEvent();
  void PauseEvent();

 protected:
  void Start() override;

 private:
  void FadeFirstChild(float alpha);

  bool _collected = false;
  std::vector<engine::Ref<engine::Animator>> ani;
  engine::Ref<engine::ParticleSystem> particle;
};

}  // namespace zuvo
