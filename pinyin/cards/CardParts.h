#pragma once
// Finding a card's parts among the children of its template by name or by type, inactive parts
// included, and loading course sprites and clips by their course paths.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/Pictures.h"
#include "engine/render/Sprite.h"
#include "pinyin/Resource.h"

namespace zuvo::pinyin::cards {

// The first descendant named `name`, depth-first (the object itself is not searched).
inline engine::GameObject* FindDescendant(engine::GameObject* root, std::u16string_view name) {
  if (!root) return nullptr;
  for (const auto& child : root->Children()) {
    if (child->Name() == name) return child.get();
    if (auto* found = FindDescendant(child.get(), name)) return found;
  }
  return nullptr;
}

template <class T>
T* FindOnDescendant(engine::GameObject* root, std::u16string_view name) {
  engine::GameObject* g = FindDescendant(root, name);
  return g ? g->GetComponent<T>() : nullptr;
}

// The first T on a descendant (the object itself excluded), inactive ones included.
template <class T>
T* FindInDescendants(engine::GameObject* root) {
  if (!root) return nullptr;
  for (const auto& child : root->Children())
    if (T* t = child->GetComponentInChildren<T>(true)) return t;
  return nullptr;
}

// A course path, or a picture of the app's pictures pack ("图片/鹅"), which lies outside the course
// folder.
inline std::shared_ptr<engine::Sprite> LoadSprite(std::u16string_view path) {
  if (path.empty()) return nullptr;
  if (engine::Pictures::IsPictureKey(path))
    return engine::Pictures::FindByKey(Resource::Instance().Assets(), engine::ToUtf8(path));
  return Resource::LoadSO<engine::Sprite>(path);
}
inline std::shared_ptr<engine::AudioClip> LoadClip(std::u16string_view path) {
  return path.empty() ? nullptr : Resource::LoadSO<engine::AudioClip>(path);
}

}  // namespace zuvo::pinyin::cards
