#pragma once
// A callback that lives no longer than its object: WeakBind(ref, fn) gives a callable that runs
// fn(object, args...) while the Ref still points at a live object and does nothing once it is
// gone. fn is a member function of the object or anything callable with the object first, so a
// listener or a timer handed to another object can never reach a destroyed one.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <class T, class F>
auto WeakBind(Ref<T> ref, F fn) {
  return [ref = std::move(ref), fn = std::move(fn)](auto&&... args) {
    if (T* object = ref.Get()) std::invoke(fn, *object, std::forward<decltype(args)>(args)...);
  };
}

template <class T, class F>
  requires std::is_base_of_v<Object, T>
auto WeakBind(T* object, F fn) {
  return WeakBind(Ref<T>(object), std::move(fn));
}

}  // namespace engine
