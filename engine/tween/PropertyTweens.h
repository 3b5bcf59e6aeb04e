#pragma once
// Tweens of any property reached through a getter and a setter: a float (fill amount, volume,
// canvas-group alpha), a Vec2 (anchored position, size delta), a Vec3, a Color (image or text
// colour), and texts (typing, number counters) through a setter taking the text. The getter is
// read once, when the tween starts (per frame as well for one-channel tweens such as fades, which
// keep the other channels as they are).
//
// Plain getter/setter tweens have no target: bind one with SetTarget(ref) so the tween dies with
// that object, or use the Ref forms at the bottom, which take member functions (or any callable
// on T&), set the target and never call them once the object is gone:
//   TweenFade(imageRef, &Image::Color, &Image::SetColor, 0.f, 0.5f);
//   TweenFade(sourceRef, &AudioSource::Volume, &AudioSource::SetVolume, 1.f, 0.8f);
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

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

// ---- implementation of the templates ----

namespace tweenbind {

template <class T, class Get>
using ValueOf = std::decay_t<std::invoke_result_t<Get&, T&>>;

template <class T, class Get>
std::function<ValueOf<T, Get>()> Getter(const Ref<T>& target, Get get) {
  return [target, get]() -> ValueOf<T, Get> {
    T* object = target.Get();
    return object ? std::invoke(get, *object) : ValueOf<T, Get>{};
  };
}

template <class V, class T, class Set>
std::function<void(V)> Setter(const Ref<T>& target, Set set) {
  return [target, set](V v) {
    if (T* object = target.Get()) std::invoke(set, *object, v);
  };
}

}  // namespace tweenbind

template <class T, class Get, class Set, class V>
Tween TweenProperty(const Ref<T>& target, Get get, Set set, V to, float duration) {
  using Value = tweenbind::ValueOf<T, Get>;
  auto g = tweenbind::Getter(target, get);
  auto s = tweenbind::Setter<Value>(target, set);
  Tween t;
  if constexpr (std::is_same_v<Value, float>) {
    t = TweenFloat(std::move(g), std::move(s), static_cast<float>(to), duration);
  } else if constexpr (std::is_same_v<Value, Vec2>) {
    t = TweenVec2(std::move(g), std::move(s), Vec2(to), duration);
  } else if constexpr (std::is_same_v<Value, Vec3>) {
    t = TweenVec3(std::move(g), std::move(s), Vec3(to), duration);
  } else {
    static_assert(std::is_same_v<Value, Color>, "tweens take float, Vec2, Vec3 or Color");
    t = TweenColor(std::move(g), std::move(s), Color(to), duration);
  }
  return t.SetTarget(target);
}

template <class T, class Get, class Set>
Tween TweenFade(const Ref<T>& target, Get get, Set set, float to, float duration) {
  using Value = tweenbind::ValueOf<T, Get>;
  static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, Color>,
                "a fade takes a float or a Color property");
  Tween t = TweenFade(tweenbind::Getter(target, get), tweenbind::Setter<Value>(target, set), to,
                      duration);
  return t.SetTarget(target);
}

}  // namespace engine
