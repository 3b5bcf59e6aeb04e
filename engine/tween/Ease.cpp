/*
 * Computes easing curves as plain functions that share one signature, so a tween can hold a
 * pointer to any of them; curves without parameters ignore the last two arguments. A constant
 * table pairs each function with its name and is indexed by the enum value. The three public
 * functions go through the same bounds-checked lookup, so they agree on what an unknown value
 * means. Nothing here keeps state, and a curve's result depends only on its arguments.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Zero stands for "not given", so a back curve cannot be asked for with no overshoot at all.
float Overshoot(float a) {
  return a != 0 ? a : kDefaultOvershoot;
}

float Linear(float t, float, float) {
  return t;
}

float InSine(float t, float, float) {
  // In float, cos(pi / 2) is not exactly 0, so the end is pinned.
  return t >= 1 ? 1 : 1 - std::cos(t * kHalfPi);
}
float OutSine(float t, float, float) {
  return t >= 1 ? 1 : std::sin(t * kHalfPi);
}
float InOutSine(float t, float, float) {
  return t >= 1 ? 1 : -(std::cos(kPi * t) - 1) / 2;
}

float InQuad(float t, float, float) {
  return t * t;
}
float OutQuad(float t, float, float) {
  return t * (2 - t);
}
// The in-out power curves join two halves at t = 0.5, where both give 0.5. The second half is the
// first one turned about that point: t = 0.75 gives u = 0.5 and 1 - 0.25 / 2 = 0.875, matching
// 0.125 at t = 0.25.
float InOutQuad(float t, float, float) {
  if (t < 0.5f) return 2 * t * t;
  float u = -2 * t + 2;
  return 1 - u * u / 2;
}

float InCubic(float t, float, float) {
  return t * t * t;
}
float OutCubic(float t, float, float) {
  float u = 1 - t;
  return 1 - u * u * u;
}
float InOutCubic(float t, float, float) {
  if (t < 0.5f) return 4 * t * t * t;
  float u = -2 * t + 2;
  return 1 - u * u * u / 2;
}

float InQuart(float t, float, float) {
  return t * t * t * t;
}
float OutQuart(float t, float, float) {
  float u = 1 - t;
  return 1 - u * u * u * u;
}
float InOutQuart(float t, float, float) {
  if (t < 0.5f) return 8 * t * t * t * t;
  float u = -2 * t + 2;
  return 1 - u * u * u * u / 2;
}

float InQuint(float t, float, float) {
  return t * t * t * t * t;
}
float OutQuint(float t, float, float) {
  float u = 1 - t;
  return 1 - u * u * u * u * u;
}
float InOutQuint(float t, float, float) {
  // The factor is 2 to the power (degree - 1), here 16, so that the half ends at 16 / 32 = 0.5.
  if (t < 0.5f) return 16 * t * t * t * t * t;
  float u = -2 * t + 2;
  return 1 - u * u * u * u * u / 2;
}

// The exponential curves never reach their ends on their own (2^-10 is not 0): pin them.
float InExpo(float t, float, float) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return std::exp2(10 * t - 10);
}
float OutExpo(float t, float, float) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return 1 - std::exp2(-10 * t);
}
float InOutExpo(float t, float, float) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (t < 0.5f) return std::exp2(20 * t - 10) / 2;
  return (2 - std::exp2(-20 * t + 10)) / 2;
}

float InCirc(float t, float, float) {
  // The max keeps the root's argument from going below zero, which would give NaN, if t lands
  // slightly past 1.
  return 1 - std::sqrt(std::max(0.f, 1 - t * t));
}
float OutCirc(float t, float, float) {
  float u = t - 1;
  return std::sqrt(std::max(0.f, 1 - u * u));
}
float InOutCirc(float t, float, float) {
  if (t < 0.5f) return (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t))) / 2;
  float u = -2 * t + 2;
  return (std::sqrt(std::max(0.f, 1 - u * u)) + 1) / 2;
}

// The ends are pinned: with an arbitrary overshoot, (s + 1) - s need not round to exactly 1.
float InBack(float t, float a, float) {
  if (t >= 1) return 1;
  float s = Overshoot(a);
  // The curve dips below 0 before it rises: with the default overshoot, t = 0.5 gives 0.25 *
  // (1.35079 - 1.70158), about -0.088. Setters must accept values outside the tweened range.
  return t * t * ((s + 1) * t - s);
}
float OutBack(float t, float a, float) {
  if (t <= 0) return 0;
  float s = Overshoot(a);
  float u = t - 1;
  return 1 + u * u * ((s + 1) * u + s);
}
// This one needs no pins: u is 0 at both ends, so the polynomial vanishes and leaves exactly 0 or
// 1.
float InOutBack(float t, float a, float) {
  float s = Overshoot(a) * 1.525f;
  if (t < 0.5f) {
    float u = 2 * t;
    return u * u * ((s + 1) * u - s) / 2;
  }
  float u = 2 * t - 2;
  return (u * u * ((s + 1) * u + s) + 2) / 2;
}

// Amplitude below 1 cannot reach the end value; the phase shift s keeps the curve at 0 and 1.
struct ElasticShape {
  float amplitude, period, shift;
};
// The shift makes amplitude * sin(shift * 2pi / period) equal 1, which is what lets the wave meet
// the end values. An amplitude of 2 with period 0.3 gives asin(0.5) = pi / 6 and a shift of 0.025.
// The a < 1 branch also takes the default 0 and keeps asin's argument at 1 or less; at a = 1 both
// branches give a quarter period.
ElasticShape Elastic(float a, float b, float defaultPeriod) {
  float p = b > 0 ? b : defaultPeriod;
  if (a < 1) return {1, p, p / 4};
  return {a, p, p / kTwoPi * std::asin(1 / a)};
}
float InElastic(float t, float a, float b) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  auto e = Elastic(a, b, 0.3f);
  float u = t - 1;
  return -(e.amplitude * std::exp2(10 * u) * std::sin((u - e.shift) * kTwoPi / e.period));
}
float OutElastic(float t, float a, float b) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  auto e = Elastic(a, b, 0.3f);
  return e.amplitude * std::exp2(-10 * t) * std::sin((t - e.shift) * kTwoPi / e.period) + 1;
}
float InOutElastic(float t, float a, float b) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  auto e = Elastic(a, b, 0.45f);
  // u runs from -1 to 1, so the wave grows up to the middle and dies away after it; at u = 0 both
  // branches give 0.5.
  float u = 2 * t - 1;
  float wave = std::sin((u - e.shift) * kTwoPi / e.period);
  if (u < 0) return -0.5f * e.amplitude * std::exp2(10 * u) * wave;
  return 0.5f * e.amplitude * std::exp2(-10 * u) * wave + 1;
}

float OutBounce(float t, float, float) {
  // n is d squared, so the first parabola reaches 1 at t = 1 / d. Each later piece is centred on
  // its own low point (0.75, 0.9375, 0.984375) and climbs back to 1 where the next begins, so
  // changing one constant alone breaks the joins.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  if (t >= 1) return 1;
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
// Mirrors of the out curve on the normalised range, so a non-zero start value changes nothing.
float InBounce(float t, float, float) {
  return 1 - OutBounce(1 - t, 0, 0);
}
float InOutBounce(float t, float, float) {
  // At t = 0.25 the out curve is read at 0.5, giving 0.765625, and the result is (1 - 0.765625) /
  // 2 = 0.1171875.
  if (t < 0.5f) return (1 - OutBounce(1 - 2 * t, 0, 0)) / 2;
  return (1 + OutBounce(2 * t - 1, 0, 0)) / 2;
}

struct Entry {
  EaseFunction fn;
  const char* name;
};

// The rows must stay in the order of the Ease enum, since the value is the index. A row left out
// would shift those after it and leave a null function in the last place.
constexpr Entry kTable[kEaseCount] = {
    {Linear, "Linear"},           {InSine, "InSine"},
    {OutSine, "OutSine"},         {InOutSine, "InOutSine"},
    {InQuad, "InQuad"},           {OutQuad, "OutQuad"},
    {InOutQuad, "InOutQuad"},     {InCubic, "InCubic"},
    {OutCubic, "OutCubic"},       {InOutCubic, "InOutCubic"},
    {InQuart, "InQuart"},         {OutQuart, "OutQuart"},
    {InOutQuart, "InOutQuart"},   {InQuint, "InQuint"},
    {OutQuint, "OutQuint"},       {InOutQuint, "InOutQuint"},
    {InExpo, "InExpo"},           {OutExpo, "OutExpo"},
    {InOutExpo, "InOutExpo"},     {InCirc, "InCirc"},
    {OutCirc, "OutCirc"},         {InOutCirc, "InOutCirc"},
    {InBack, "InBack"},           {OutBack, "OutBack"},
    {InOutBack, "InOutBack"},     {InElastic, "InElastic"},
    {OutElastic, "OutElastic"},   {InOutElastic, "InOutElastic"},
    {InBounce, "InBounce"},       {OutBounce, "OutBounce"},
    {InOutBounce, "InOutBounce"},
};

// An out-of-range value, such as a bad cast, falls back to row 0, Linear, instead of reading past
// the table.
const Entry& Lookup(Ease ease) {
  int i = static_cast<int>(ease);
  return kTable[i >= 0 && i < kEaseCount ? i : 0];
}

}  // namespace

EaseFunction EaseFunctionOf(Ease ease) {
  return Lookup(ease).fn;
}

float Evaluate(Ease ease, float t, float a, float b) {
  return Lookup(ease).fn(t, a, b);
}

const char* EaseName(Ease ease) {
  return Lookup(ease).name;
}

}  // namespace engine
