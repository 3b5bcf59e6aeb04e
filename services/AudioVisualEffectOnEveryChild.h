#pragma once
// A sound bar: its rectangle's height eases over animTime towards the largest of the shared bands
// (times 0.5 x scaleMultiplier, plus startScale). A new target replaces the running ease, so a
// bar never piles up one tween a frame.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace zuvo {

class AudioVisualEffectOnEveryChild : public engine::Component {
 public:
  float startScale = 0;
  float scaleMultiplier = 1;
  float animTime = 0.5f;

  static void Describe(engine::FieldList<AudioVisualEffectOnEveryChild>& f);
  // One frame of `dt` seconds (benchmarks call it directly).
  void Follow(float dt);

 protected:
  void Update() override;

 private:
  engine::Ref<engine::RectTransform> _rect;
  float _from = 0, _to = -1, _elapsed = 0;
};

}  // namespace zuvo
