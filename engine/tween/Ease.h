#pragma once
// Easing curves: the standard set (linear, and in / out / in-out of sine, quad, cubic, quart,
// quint, expo, circ, back, elastic, bounce), written from the classic equations on a normalised
// progress: every curve maps 0 to exactly 0 and 1 to exactly 1, whatever the tweened values are.
// Back takes an overshoot, elastic an amplitude and a period; 0 means the curve's default.
// A tween keeps a plain function pointer, so evaluating a curve costs one indirect call.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// t in [0, 1]; a = overshoot (back) or amplitude (elastic), b = period (elastic).
using EaseFunction = float (*)(float t, float a, float b);

constexpr float kDefaultOvershoot = 1.70158f;

EaseFunction EaseFunctionOf(Ease ease);
// One-off evaluation with the curve's defaults (tests, tools).
float Evaluate(Ease ease, float t, float a = 0, float b = 0);
// "InOutQuad"; "Linear" for out-of-range values.
const char* EaseName(Ease ease);

}  // namespace engine
