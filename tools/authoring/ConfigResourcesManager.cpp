#include "tools/authoring/ConfigResourcesManager.h"

#include <string>

#include "data/DataGameXXL.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tools/authoring/WordFruitParts.h"

namespace zuvo::tools {

namespace {

struct ConfigResourcesManagerSlot {
  engine::Ref<ConfigResourcesManager> instance;
};

}  // namespace

void ConfigResourcesManager::Describe(engine::FieldList<ConfigResourcesManager>& f) {
  f.Field("OrangeFruitSprite", &ConfigResourcesManager::OrangeFruitSprite)
      .Field("PurpleFruitSprite", &ConfigResourcesManager::PurpleFruitSprite)
      .Field("RedFruitSprite", &ConfigResourcesManager::RedFruitSprite)
      .Field("GreenFruitSprite", &ConfigResourcesManager::GreenFruitSprite)
      .Field("BlueFruitSprite", &ConfigResourcesManager::BlueFruitSprite)
      .Field("YellowFruitSprite", &ConfigResourcesManager::YellowFruitSprite);
}

void ConfigResourcesManager::Update() {
  auto& slot = engine::Engine::Current().Local<ConfigResourcesManagerSlot>();
  if (!slot.instance) slot.instance = this;
}

ConfigResourcesManager* ConfigResourcesManager::Instance() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  auto* slot = engine::Engine::Current().FindLocal<ConfigResourcesManagerSlot>();
  return slot ? slot->instance.Get() : nullptr;
}

void ConfigResourcesManager::FillFrom(const DataGameXXL& data) {
  OrangeFruitSprite = data.orangeFruitSprite;
  PurpleFruitSprite = data.purpleFruitSprite;
  RedFruitSprite = data.redFruitSprite;
  GreenFruitSprite = data.greenFruitSprite;
  BlueFruitSprite = data.blueFruitSprite;
  YellowFruitSprite = data.yellowFruitSprite;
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
  if (index < 0 || index >= static_cast<int>(list->size())) {
    engine::Log::Error("[ConfigResourcesManager] 颜色" + std::to_string(colour) + "没有第" +
                       std::to_string(index) + "张水果图（共" + std::to_string(list->size()) +
                       "张）");
    return nullptr;
  }
  return (*list)[static_cast<size_t>(index)];
}

void ConfigResourcesManager::SetGoSprite(engine::GameObject* object, int colour, int index) const {
  if (object) WordFruitSetSprite(*object, GetCurKindSprite(colour, index));
}

}  // namespace zuvo::tools
