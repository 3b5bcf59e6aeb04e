#pragma once
// A listener on the engine's scene-loaded notification that its owner can drop at any time,
// including while the engine tears down (when the scene manager is already gone and must not be
// touched). The callback only runs while the subscription is held.
#include <functional>
#include <memory>

#include "engine/core/SceneManager.h"

namespace zuvo {

class SceneLoadedSubscription {
 public:
  SceneLoadedSubscription() = default;
  ~SceneLoadedSubscription() { Reset(); }
  SceneLoadedSubscription(const SceneLoadedSubscription&) = delete;
  SceneLoadedSubscription& operator=(const SceneLoadedSubscription&) = delete;

  // Subscribes on the current engine (dropping an earlier subscription first).
  void Subscribe(engine::SceneManager::LoadedCallback callback);
  void Reset();
  bool Active() const { return id_ != 0 && !alive_.expired(); }

 private:
  int id_ = 0;
  engine::SceneManager* scenes_ = nullptr;
  // Held by the registered callback only: expires when the scene manager drops its listeners.
  std::weak_ptr<char> alive_;
};

}  // namespace zuvo
