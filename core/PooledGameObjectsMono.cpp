/*
 * Makes copies of the template ahead of need and lends out one that is not active in the scene;
 * being inactive is the only mark of a free copy.
 */
#include "core/PooledGameObjectsMono.h"

#include "core/HZuvoExtension.h"
#include "util/IDebug.h"

namespace zuvo {

void PooledGameObjectsMono::Start() {
  if (HZuvoExtension::Zuvo_IsNull(parent))
    parent.Reset(engine::GameObject::Create(std::u16string(kPoolParentName)));
  CreatePooledGameObjects();
}

bool PooledGameObjectsMono::IsStale() const {
  return pooledObjects.empty() || HZuvoExtension::Zuvo_IsNull(pooledObjects.front());
}

engine::GameObject* PooledGameObjectsMono::GetPooledObject() {
  // Drops the dead references of an earlier scene, so the search finds nothing and a new copy is
  // made.
  if (IsStale()) pooledObjects.clear();
  for (const auto& pooled : pooledObjects) {
    engine::GameObject* g = pooled.Get();
    if (g && !g->IsDestroyPending() && !g->ActiveInHierarchy()) return g;
  }
  return CreateOnePooledGO();
}

void PooledGameObjectsMono::CreatePooledGameObjects() {
  for (int i = 0; i < countToPool; ++i) CreateOnePooledGO();
}

engine::GameObject* PooledGameObjectsMono::CreateOnePooledGO() {
  engine::GameObject* original = model.Get();
  if (!original) {
    IDebug::Debug::LogWarning("[PooledGameObjectsMono] no template to copy");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original, parent.Get());
  // A new copy enters the pool as free. Until the caller activates it, the next GetPooledObject
  // may return it again.
  copy->SetActive(false);
  pooledObjects.emplace_back(copy);
  return copy;
}

}  // namespace zuvo
