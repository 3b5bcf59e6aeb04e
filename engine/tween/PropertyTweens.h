#pragma once
// Tweens of any property reached through a getter and a setter: a float (fill amount, volume,
// canvas-group alpha), a Vec2 (anchored position, size delta), a Vec3, a Color (image or text
// colour), and texts (typing, number counters) through a setter taking the text. The getter is
// read once, when the tween starts (per frame as well for one-channel tweens such as fades, which
// keep the other channels as they are).
//
// A plain getter/setter tween made inside a component's hook, task or input handler takes that
// component as its target (it dies with it, and Kill(component) selects it). Made elsewhere, give
// it the object its accessors reach: the overloads taking a Ref first bind it to that object, as
// does SetTarget(ref) before the first step. One that still has no target when it starts is
// logged once for the place it was made. The Ref forms at the bottom take member functions (or
// any callable on T&), set the target and never call them once the object is gone:
//   TweenFade(imageRef, &Image::Color, &Image::SetColor, 0.f, 0.5f);
//   TweenFade(sourceRef, &AudioSource::Volume, &AudioSource::SetVolume, 1.f, 0.8f);
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAccessor.h"

namespace engine {

enum class RichText : uint8_t {
  Off,  // every character is typed
  On,   // tags "<...>" appear at once and are never cut
};

using Where = std::source_location;

Tween TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                 float duration, Where where = Where::current());
Tween TweenVec2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration,
                Where where = Where::current());
Tween TweenVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration,
                Where where = Where::current());
Tween TweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration, Where where = Where::current());
// Alpha only; red, green and blue stay whatever the target has.
Tween TweenFade(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                float duration, Where where = Where::current());
// A float that stands for an alpha or a volume.
Tween TweenFade(std::function<float()> get, std::function<void(float)> set, float to,
                float duration, Where where = Where::current());

// Types `to` over the text the getter gives at the start (an empty getter: over nothing).
Tween TweenText(std::function<std::u16string()> get, std::function<void(const std::u16string&)> set,
                std::u16string to, float duration, RichText richText = RichText::On,
                Where where = Where::current());
// Counts from `from` to `to`, written with `decimals` decimals; the setter runs when the text
// changes.
Tween TweenCounter(float from, float to, float duration,
                   std::function<void(const std::u16string&)> set, int decimals = 0,
                   Where where = Where::current());

// UI rectangles (bound to their component through SetTarget).
Tween TweenAnchorPos(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration, Where where = Where::current());
Tween TweenAnchorPosX(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration, Where where = Where::current());
Tween TweenAnchorPosY(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration, Where where = Where::current());
Tween TweenSizeDelta(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration, Where where = Where::current());

// ---- the same, bound to the object the accessors reach (they die with it); fades over an
// object take the Ref form at the bottom ----
template <class T>
Tween TweenFloat(const Ref<T>& owner, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration) {
  return TweenFloat(std::move(get), std::move(set), to, duration).SetTarget(owner);
}
template <class T>
Tween TweenVec2(const Ref<T>& owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                Vec2 to, float duration) {
  return TweenVec2(std::move(get), std::move(set), to, duration).SetTarget(owner);
}
template <class T>
Tween TweenVec3(const Ref<T>& owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                Vec3 to, float duration) {
  return TweenVec3(std::move(get), std::move(set), to, duration).SetTarget(owner);
}
template <class T>
Tween TweenColor(const Ref<T>& owner, std::function<Color()> get, std::function<void(Color)> set,
                 Color to, float duration) {
  return TweenColor(std::move(get), std::move(set), to, duration).SetTarget(owner);
}
template <class T>
Tween TweenText(const Ref<T>& owner, std::function<std::u16string()> get,
                std::function<void(const std::u16string&)> set, std::u16string to, float duration,
                RichText richText = RichText::On) {
  return TweenText(std::move(get), std::move(set), std::move(to), duration, richText)
      .SetTarget(owner);
}
template <class T>
Tween TweenCounter(const Ref<T>& owner, float from, float to, float duration,
                   std::function<void(const std::u16string&)> set, int decimals = 0) {
  return TweenCounter(from, to, duration, std::move(set), decimals).SetTarget(owner);
}

// ---- bound to an object ----

template <class T, class Get, class Set, class V>
Tween TweenProperty(const Ref<T>& target, Get get, Set set, V to, float duration);
template <class T, class Get, class Set>
Tween TweenFade(const Ref<T>& target, Get get, Set set, float to, float duration);

// The common maker behind every property tween: the accessor, the end value (`dims` floats) and
// which components it writes.
Tween TweenAccessed(std::unique_ptr<TweenAccessor> accessor, int dims, const float* to,
                    uint8_t mask, float duration);

template <class T, class Get, class Set, class V>
Tween TweenProperty(const Ref<T>& target, Get get, Set set, V to, float duration) {
  using Accessor = MemberAccessor<T, Get, Set>;
  using Value = typename Accessor::Value;
  float end[4] = {0, 0, 0, 0};
  ToFloats<Value>(Value(to), end);
  constexpr int dims = kTweenDims<Value>;
  Tween t = TweenAccessed(std::make_unique<Accessor>(target, get, set), dims, end,
                          static_cast<uint8_t>((1u << dims) - 1), duration);
  return t.SetTarget(target);
}

template <class T, class Get, class Set>
Tween TweenFade(const Ref<T>& target, Get get, Set set, float to, float duration) {
  using Accessor = MemberAccessor<T, Get, Set>;
  using Value = typename Accessor::Value;
  static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, Color>,
                "a fade takes a float or a Color property");
  const float end[4] = {to, 0, 0, to};
  constexpr int dims = kTweenDims<Value>;
  Tween t = TweenAccessed(std::make_unique<Accessor>(target, get, set), dims, end,
                          dims == 4 ? 8 : 1, duration);
  return t.SetTarget(target);
}

}  // namespace engine
