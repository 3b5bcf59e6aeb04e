/*
 * Eases a rectangle's height towards a target worked out each frame from the shared bands, keeping
 * the ease's start, goal and elapsed time in the component.
 */
#include "services/AudioVisualEffectOnEveryChild.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/RectTransform.h"
#include "services/AudioVisualEffect.h"

namespace zuvo {

void AudioVisualEffectOnEveryChild::Describe(engine::FieldList<AudioVisualEffectOnEveryChild>& f) {
  f.Field("startScale", &AudioVisualEffectOnEveryChild::startScale)
      .Field("scaleMultiplier", &AudioVisualEffectOnEveryChild::scaleMultiplier)
      .Field("animTime", &AudioVisualEffectOnEveryChild::animTime);
}

void AudioVisualEffectOnEveryChild::Update() {
  Follow(engine::Engine::Current().Time().DeltaTime());
}

void AudioVisualEffectOnEveryChild::Follow(float dt) {
  if (!_rect) _rect.Reset(gameObject()->GetComponent<engine::RectTransform>());
  engine::RectTransform* rect = _rect.Get();
  if (!rect) return;
  float target = AudioVisualEffect::LargestBand() * 0.5f * scaleMultiplier + startScale;
  engine::Vec2 size = rect->SizeDelta();
  // A changed target restarts the ease from the present height, so the bar does not jump. When it
  // changes every frame, each frame covers only the first step: dt 0.05 with animTime 0.5 gives t
  // 0.1, or 19% of the gap.
  if (target != _to) {
    _from = size.y;
    _to = target;
    _elapsed = 0;
  }
  _elapsed += dt;
  float t = animTime > 0 ? std::min(1.f, _elapsed / animTime) : 1.f;
  float eased = 1 - (1 - t) * (1 - t);  // out-quad, the tweens' default
  rect->SetSizeDelta({size.x, _from + (_to - _from) * eased});
}

}  // namespace zuvo
