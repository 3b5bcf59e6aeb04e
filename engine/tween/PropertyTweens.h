#pragma once
// Tweens of any property reached through a getter and a setter: a float (fill amount, volume,
// canvas-group alpha), a Vec2 (anchored position, size delta), a Vec3, a Color (image or text
// colour), and texts (typing, number counters) through a setter taking the text. The getter is
// read once, when the tween starts (per frame as well for one-channel tweens such as fades, which
// keep the other channels as they are).
//
// A plain getter/setter tween made inside a component's hook, task or input handler takes that
// component as its target (it dies with it, and Kill(component) selects it); made elsewhere it has
// none. Bind another with SetTarget(ref) so the tween dies with that object, or use the Ref forms
// at the bottom, which take member functions (or any callable on T&), set the target and never
// call them once the object is gone:
//   TweenFade(imageRef, &Image::Color, &Image::SetColor, 0.f, 0.5f);
//   TweenFade(sourceRef, &AudioSource::Volume, &AudioSource::SetVolume, 1.f, 0.8f);
#include <functional>
#include <memory>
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

Tween TweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                 float duration);
Tween TweenVec2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
Tween TweenVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
Tween TweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration);
// Alpha only; red, green and blue stay whatever the target has.
Tween TweenFade(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                float duration);
// A float that stands for an alpha or a volume.
Tween TweenFade(std::function<float()> get, std::function<void(float)> set, float to,
                float duration);

// Types `to` over the text the getter gives at the start (an empty getter: over nothing).
Tween TweenText(std::function<std::u16string()> get, std::function<void(const std::u16string&)> set,
                std::u16string to, float duration, RichText richText = RichText::On);
// Counts from `from` to `to`, written with `decimals` decimals; the setter runs when the text
// changes.
Tween TweenCounter(float from, float to, float duration,
                   std::function<void(const std::u16string&)> set, int decimals = 0);

// UI rectangles (bound to their component through SetTarget).
Tween TweenAnchorPos(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration);
Tween TweenAnchorPosX(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration);
Tween TweenAnchorPosY(std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                      float duration);
Tween TweenSizeDelta(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration);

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
