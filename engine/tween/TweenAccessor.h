#pragma once
// How a tween reads and writes a property that is not a transform: one object with a virtual
// Get and Set of up to four floats. Set takes the mask of components to write and keeps the
// others (reading the property itself), so a frame costs one virtual call. Two kinds:
//   FunctionAccessor<V>   a getter and a setter as std::function (any callable)
//   MemberAccessor<...>   member functions (or callables on T&) of the object behind a Ref; never
//                         calls them once that object is gone
// V is float, Vec2, Vec3 or Color.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SmallBlocks.h"

namespace engine {

template <class V>
constexpr int kTweenDims = std::is_same_v<V, float>  ? 1
                           : std::is_same_v<V, Vec2> ? 2
                           : std::is_same_v<V, Vec3> ? 3
                                                     : 4;

template <class V>
void ToFloats(const V& v, float* out) {
  if constexpr (std::is_same_v<V, float>) {
    out[0] = v;
  } else if constexpr (std::is_same_v<V, Vec2>) {
    out[0] = v.x, out[1] = v.y;
  } else if constexpr (std::is_same_v<V, Vec3>) {
    out[0] = v.x, out[1] = v.y, out[2] = v.z;
  } else {
    static_assert(std::is_same_v<V, Color>, "tweens take float, Vec2, Vec3 or Color");
    out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a;
  }
}

template <class V>
V FromFloats(const float* v) {
  if constexpr (std::is_same_v<V, float>) {
    return v[0];
  } else if constexpr (std::is_same_v<V, Vec2>) {
    return {v[0], v[1]};
  } else if constexpr (std::is_same_v<V, Vec3>) {
    return {v[0], v[1], v[2]};
  } else {
    return {v[0], v[1], v[2], v[3]};
  }
}

class TweenAccessor {
 public:
  virtual ~TweenAccessor() = default;
  // From the small-block lists, like objects and components: a copied template makes and drops
  // dozens at once.
  static void* operator new(size_t bytes) { return blocks::Allocate(bytes); }
  static void operator delete(void* p, size_t bytes) noexcept { blocks::Release(p, bytes); }
  virtual bool CanRead() const = 0;
  // Fills the value's components; leaves `out` alone when there is nothing to read.
  virtual void Get(float* out) = 0;
  // Writes the components in `mask` (bit i: component i); the others keep their current value.
  virtual void Set(const float* value, unsigned mask) = 0;
};

// `value` with the components outside `mask` taken from `current`. Built field by field, not
// through an array: a frame writes this once per fade, and a round trip through memory in
// mixed widths stalls the store buffer.
template <class V>
V Masked(const float* value, unsigned mask, const V& current) {
  auto pick = [&](int i, float now) { return (mask >> i) & 1u ? value[i] : now; };
  if constexpr (std::is_same_v<V, float>) {
    return pick(0, current);
  } else if constexpr (std::is_same_v<V, Vec2>) {
    return {pick(0, current.x), pick(1, current.y)};
  } else if constexpr (std::is_same_v<V, Vec3>) {
    return {pick(0, current.x), pick(1, current.y), pick(2, current.z)};
  } else {
    return {pick(0, current.r), pick(1, current.g), pick(2, current.b), pick(3, current.a)};
  }
}

template <class V>
class FunctionAccessor final : public TweenAccessor {
 public:
  FunctionAccessor(std::function<V()> get, std::function<void(V)> set)
      : get_(std::move(get)), set_(std::move(set)) {}
  bool CanRead() const override { return static_cast<bool>(get_); }
  void Get(float* out) override {
    if (get_) ToFloats(get_(), out);
  }
  void Set(const float* value, unsigned mask) override {
    if (!set_) return;
    if (mask == (1u << kTweenDims<V>)-1 || !get_)
      set_(FromFloats<V>(value));
    else
      set_(Masked<V>(value, mask, get_()));
  }

 private:
  std::function<V()> get_;
  std::function<void(V)> set_;
};

template <class T, class Getter, class Setter>
class MemberAccessor final : public TweenAccessor {
 public:
  using Value = std::decay_t<std::invoke_result_t<Getter&, T&>>;
  MemberAccessor(Ref<T> target, Getter get, Setter set)
      : target_(std::move(target)), get_(get), set_(set) {}
  bool CanRead() const override { return true; }
  void Get(float* out) override {
    if (T* object = target_.Get()) ToFloats<Value>(std::invoke(get_, *object), out);
  }
  void Set(const float* value, unsigned mask) override {
    T* object = target_.Get();
    if (!object) return;
    if (mask == (1u << kTweenDims<Value>)-1)
      std::invoke(set_, *object, FromFloats<Value>(value));
    else
      std::invoke(set_, *object, Masked<Value>(value, mask, std::invoke(get_, *object)));
  }

 private:
  Ref<T> target_;
  Getter get_;
  Setter set_;
};

}  // namespace engine
