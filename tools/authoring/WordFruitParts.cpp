#include "tools/authoring/WordFruitParts.h"

#include "core/HZuvo.h"
#include "data/DataWordBase.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Image.h"

namespace zuvo::tools {

std::vector<std::u16string> WordFruitStrokeNames(const DataWordBase& asset) {
  std::vector<std::u16string> names;
  const std::u16string word = asset.Name();
  for (char16_t c : word) {
    for (auto& n : HZuvo::Me().GetWordStrokes(std::u16string(1, c))) names.push_back(n);
  }
  return names;
}

std::optional<std::vector<std::shared_ptr<engine::Sprite>>> WordFruitStrokeSprites(
    const DataWordBase& asset) {
  std::vector<std::shared_ptr<engine::Sprite>> all;
  bool loaded = false;
  const std::u16string word = asset.Name();
  for (char16_t c : word) {
    auto some =
        HZuvo::Me().GetAllSpritesByName_MaybeNull(asset.PathOfWhiteStrokeAtlas, std::u16string(1, c));
    if (!some) continue;
    loaded = true;
    all.insert(all.end(), some->begin(), some->end());
  }
  if (!loaded) return std::nullopt;
  return all;
}

bool WordFruitBearsSprite(const engine::GameObject& object) {
  if (object.GetComponent<engine::SpriteRenderer>()) return true;
  const auto* image = object.GetComponent<engine::Image>();
  return image && image->sprite;
}

std::vector<engine::GameObject*> WordFruitSpriteBearers(engine::GameObject& root,
                                                        bool withRoot) {
  std::vector<engine::GameObject*> out;
  root.Walk([&out, &root, withRoot](engine::GameObject& g) {
    if (g.IsDestroyPending()) return false;
    if ((withRoot || &g != &root) && WordFruitBearsSprite(g)) out.push_back(&g);
    return true;
  });
  return out;
}

void WordFruitSetSprite(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite) {
  if (auto* r = object.GetComponent<engine::SpriteRenderer>()) {
    r->sprite = std::move(sprite);
  } else if (auto* image = object.GetComponent<engine::Image>()) {
    image->sprite = std::move(sprite);
  }
}

engine::GameObject* WordFruitCanvas() {
  return engine::GameObject::FindInScenes(u"Canvas2D");
}

}  // namespace zuvo::tools
