#pragma once
// Finding the course's components in the loaded scenes: the first one of a type, in scene order
// (the kept scene last) and depth-first within each root. Objects waiting to be destroyed are
// passed over. Main thread only; look again after anything that creates or destroys objects.
#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WeakBind.h"

namespace zuvo::pinyin {

template <class T>
T* FindFirstInScenes(bool includeInactive = false) {
  if (!engine::Engine::HasCurrent()) return nullptr;
  for (engine::Scene* scene : engine::Engine::Current().World().LoadedScenes()) {
    for (engine::GameObject* root : scene->RootObjects()) {
      if (root->IsDestroyPending()) continue;
      for (T* found : root->GetComponentsInChildren<T>(includeInactive)) {
        auto* object = dynamic_cast<engine::Object*>(found);
        if (object && !object->IsDestroyPending()) return found;
      }
    }
  }
  return nullptr;
}

// True once the component or its object (or an object above it) was asked to be destroyed: it
// still exists until the frame ends, but should take no more presses.
inline bool IsGoing(const engine::Component* c) {
  if (!c || c->IsDestroyPending()) return true;
  for (const engine::GameObject* g = c->gameObject(); g; g = g->Parent())
    if (g->IsDestroyPending()) return true;
  return false;
}

// A component's callback (a member function, or a callable taking the component first) that runs
// only while the component lives and is not going.
template <class T, class F>
auto BindUnlessGoing(engine::Ref<T> ref, F fn) {
  return engine::WeakBind(std::move(ref), [fn = std::move(fn)](T& c, auto&&... args) {
    if (!IsGoing(&c)) std::invoke(fn, c, std::forward<decltype(args)>(args)...);
  });
}

}  // namespace zuvo::pinyin
