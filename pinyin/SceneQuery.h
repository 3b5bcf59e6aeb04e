#pragma once
// Finding the course's components in the loaded scenes: the first one of a type, in scene order
// (the kept scene last) and depth-first within each root. Objects waiting to be destroyed are
// passed over. Main thread only; look again after anything that creates or destroys objects.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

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

}  // namespace zuvo::pinyin
