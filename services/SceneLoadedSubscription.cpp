#include "services/SceneLoadedSubscription.h"

#include "engine/core/Engine.h"

namespace zuvo {

void SceneLoadedSubscription::Subscribe(engine::SceneManager::LoadedCallback callback) {
  Reset();
  auto token = std::make_shared<char>(0);
  alive_ = token;
  scenes_ = &engine::Engine::Current().Scenes();
  id_ = scenes_->AddLoadedListener(
      [token, cb = std::move(callback)](engine::Scene& scene, engine::LoadSceneMode mode) {
        cb(scene, mode);
      });
}

void SceneLoadedSubscription::Reset() {
  // An expired token means the scene manager (and its listener list) is already gone.
  if (id_ != 0 && !alive_.expired() && scenes_) scenes_->RemoveLoadedListener(id_);
  id_ = 0;
  scenes_ = nullptr;
  alive_.reset();
}

}  // namespace zuvo
