#pragma once
// The object's first component of a type, added when it has none: the one line many behaviours
// need for a player or a body of their own that a template may already carry.
#include "engine/core/GameObject.h"

namespace engine {

// Null only when an added component was destroyed by its own Awake or OnEnable. `added` (when
// given) says whether it was made here, for settings that only a fresh one should get.
template <class T>
T* GetOrAddComponent(GameObject& object, bool* added = nullptr) {
  T* found = object.GetComponent<T>();
  if (added) *added = !found;
  return found ? found : object.AddComponent<T>();
}

}  // namespace engine
