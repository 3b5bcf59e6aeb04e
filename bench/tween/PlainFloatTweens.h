#pragma once
// The baseline: the least a tween step can be. A flat array of float tweens, each with an ease
// function pointer, writing straight into a float. No callbacks, ids, lifelines or sequences.
#include <cstddef>
#include <vector>

#include "engine/tween/Ease.h"

struct PlainFloatTween {
  float* target;
  engine::EaseFunction ease;
  float from, to, duration, elapsed;
};

class PlainFloatTweens {
 public:
  void Add(float* target, float from, float to, float duration, engine::Ease ease);
  // Advances every tween by dt, looping back to the start at the end.
  void Step(float dt);
  size_t Size() const { return tweens_.size(); }

 private:
  std::vector<PlainFloatTween> tweens_;
};
