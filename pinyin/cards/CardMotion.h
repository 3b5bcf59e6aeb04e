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

// A graphic's colour to `to`.
inline engine::Tween TweenGraphicColor(engine::Graphic* graphic, engine::Color to, float duration) {
  engine::Ref<engine::Graphic> g(graphic);
  return engine::TweenColor([g] { return g ? g->color : engine::Color(); },
                            [g](engine::Color c) {
                              if (g) g->color = c;
                            },
                            to, duration)
      .SetTarget(g);
}

// A canvas group's alpha to `to`.
inline engine::Tween TweenGroupAlpha(engine::CanvasGroup* group, float to, float duration) {
  engine::Ref<engine::CanvasGroup> g(group);
  return engine::TweenFloat([g] { return g ? g->Alpha() : 0.0f; },
                            [g](float a) {
                              if (g) g->SetAlpha(a);
                            },
                            to, duration)
      .SetTarget(g);
}

// A rectangle's anchored position to `to`.
inline engine::Tween TweenAnchoredPosition(engine::RectTransform* rect, engine::Vec2 to,
                                           float duration) {
  engine::Ref<engine::RectTransform> r(rect);
  return engine::TweenVec2([r] { return r ? r->AnchoredPosition() : engine::Vec2(); },
                           [r](engine::Vec2 p) {
                             if (r) r->SetAnchoredPosition(p);
                           },
                           to, duration)
      .SetTarget(r);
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
