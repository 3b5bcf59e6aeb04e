/*
 * Hands out fruit sprites by colour number and position, and keeps one manager as the current
 * engine's shared instance. Update claims the empty slot, Instance reads it and OnDestroy gives it
 * up. A sprite request goes from SetGoSprite through GetCurKindSprite to List.
 */
#include "tools/authoring/ConfigResourcesManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace zuvo::tools {

namespace {
struct ConfigResourcesInstance {
  engine::Ref<ConfigResourcesManager> instance;
};
}  // namespace

ConfigResourcesManager* ConfigResourcesManager::Instance() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return engine::Engine::Current().Local<ConfigResourcesInstance>().instance.Get();
}

void ConfigResourcesManager::Update() {
  auto& slot = engine::Engine::Current().Local<ConfigResourcesInstance>();
  // Runs each frame, so after the holder is destroyed another live manager can take the slot on
  // its next Update.
  if (!slot.instance) slot.instance.Reset(this);
}

void ConfigResourcesManager::OnDestroy() {
  // Only the holder empties the slot; destroying a second manager must not unseat the first.
  if (auto* slot = engine::Engine::Current().FindLocal<ConfigResourcesInstance>())
    if (slot->instance.Get() == this) slot->instance.Reset();
}

const ConfigResourcesManager::Sprites* ConfigResourcesManager::List(int colour) const {
  switch (colour) {
    case 0:
      return &OrangeFruitSprite;
    case 1:
      return &PurpleFruitSprite;
    case 2:
      return &RedFruitSprite;
    case 3:
      return &GreenFruitSprite;
    case 4:
      return &BlueFruitSprite;
    case 5:
      return &YellowFruitSprite;
    default:
      return nullptr;
  }
}

std::shared_ptr<engine::Sprite> ConfigResourcesManager::GetCurKindSprite(int colour,
                                                                         int index) const {
  const Sprites* list = List(colour);
  if (!list) return nullptr;
  // With five sprites, 0 to 4 pass; an empty list refuses every index.
  if (index < 0 || index >= int(list->size())) {
    engine::Log::Error("[ConfigResourcesManager] 颜色" + std::to_string(colour) + "没有第" +
                       std::to_string(index) + "张图");
    return nullptr;
  }
  return (*list)[size_t(index)];
}

void ConfigResourcesManager::SetGoSprite(engine::GameObject* go, int colour, int index) const {
  if (!go) return;
  // A bad colour or index stores null here, which replaces the old picture.
  if (auto* r = go->GetComponent<engine::SpriteRenderer>())
    r->sprite = GetCurKindSprite(colour, index);
}

}  // namespace zuvo::tools
