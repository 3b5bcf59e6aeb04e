/*
 * Looks the ease function up once in Add, so Step only advances, eases and writes through pointers
 * the caller must keep valid.
 */
#include "PlainFloatTweens.h"

void PlainFloatTweens::Add(float* target, float from, float to, float duration, engine::Ease ease) {
  tweens_.push_back({target, engine::EaseFunctionOf(ease), from, to, duration, 0});
}

void PlainFloatTweens::Step(float dt) {
  for (PlainFloatTween& t : tweens_) {
    t.elapsed += dt;
    // Subtracting keeps the overshoot: 0.51 of 0.5 carries on from 0.01.
    if (t.elapsed >= t.duration) t.elapsed -= t.duration;
    float e = t.ease(t.elapsed / t.duration, 0, 0);
    *t.target = t.from + (t.to - t.from) * e;
  }
}
