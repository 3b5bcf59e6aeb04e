#pragma once
// The small motions and shuffles the exercise cards share. Every tween is bound to the object or
// component it moves (it dies with it); shuffles draw from the engine's shared random source.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"

namespace zuvo::pinyin::cards {

// Fisher-Yates forward: position i swaps with one drawn from i .. n-1.
template <class T>
void ShuffleForward(std::vector<T>& list) {
  const int n = static_cast<int>(list.size());
  for (int i = 0; i < n; ++i) std::swap(list[i], list[engine::Random::Range(i, n)]);
}

// Fisher-Yates from the end: while n > 1, k is drawn from 0 .. n-1, n drops by one and the
// elements at n and k swap.
template <class T>
void ShuffleFromEnd(std::vector<T>& list) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    const int k = engine::Random::Range(0, n);
    --n;
    std::swap(list[n], list[k]);
  }
}

// The tweens below reach their property through plain lambdas on the component (no std::function
// per frame) and never call them once the component is gone.

// A graphic's colour to `to`.
inline engine::Tween TweenGraphicColor(engine::Graphic* graphic, engine::Color to, float duration) {
  return engine::TweenProperty(
      engine::Ref<engine::Graphic>(graphic), [](engine::Graphic& g) { return g.color; },
      [](engine::Graphic& g, engine::Color c) { g.color = c; }, to, duration);
}

// A canvas group's alpha to `to`.
inline engine::Tween TweenGroupAlpha(engine::CanvasGroup* group, float to, float duration) {
  return engine::TweenProperty(
      engine::Ref<engine::CanvasGroup>(group), [](engine::CanvasGroup& g) { return g.Alpha(); },
      [](engine::CanvasGroup& g, float a) { g.SetAlpha(a); }, to, duration);
}

// A rectangle's anchored position to `to`.
inline engine::Tween TweenAnchoredPosition(engine::RectTransform* rect, engine::Vec2 to,
                                           float duration) {
  return engine::TweenProperty(
      engine::Ref<engine::RectTransform>(rect),
      [](engine::RectTransform& r) { return r.AnchoredPosition(); },
      [](engine::RectTransform& r, engine::Vec2 p) { r.SetAnchoredPosition(p); }, to, duration);
}

// One coordinate of a rectangle's anchored position to `to`, the other kept; `snap`, when given,
// rounds each value written.
inline engine::Tween TweenAnchoredAxis(engine::RectTransform* rect,
                                       engine::RectTransform::Axis axis, float to, float duration,
                                       float (*snap)(float) = nullptr) {
  using engine::RectTransform;
  const bool x = axis == RectTransform::Axis::Horizontal;
  return engine::TweenProperty(
      engine::Ref<RectTransform>(rect),
      [x](RectTransform& r) { return x ? r.AnchoredPosition().x : r.AnchoredPosition().y; },
      [x, snap](RectTransform& r, float v) {
        if (snap) v = snap(v);
        x ? r.SetAnchoredX(v) : r.SetAnchoredY(v);
      },
      to, duration);
}

// A position shake in the plane of the screen.
inline engine::Tween ShakeInPlane(engine::GameObject* object, float duration, float strength,
                                  int vibrato, float randomness = 90) {
  engine::ShakeSettings s;
  s.strength = {strength, strength, 0};
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.snapping = false;
  s.fadeOut = true;
  return engine::TweenShakePosition(object, duration, s);
}

// The canvas group on the object, added when missing.
inline engine::CanvasGroup* GroupOf(engine::GameObject* object) {
  if (!object) return nullptr;
  auto* group = object->GetComponent<engine::CanvasGroup>();
  return group ? group : object->AddComponent<engine::CanvasGroup>();
}

}  // namespace zuvo::pinyin::cards
