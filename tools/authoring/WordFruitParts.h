#pragma once
// What the fruit tool and the stroke-order check share: a character asset's stroke names (the
// stroke lists of its characters, in order, joined), its white-stroke sprites (for each of its
// characters the atlas sprites whose names begin with it), the objects that bear a picture, and
// the drawing parent "Canvas2D".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace zuvo {
class DataWordBase;
}

namespace zuvo::tools {

// The asset's stroke names through the facade's stroke lists, one character at a time.
std::vector<std::u16string> WordFruitStrokeNames(const DataWordBase& asset);
// The asset's white-stroke sprites; nullopt when the atlas yields nothing at all (blank path,
// no sheet there), an empty list when no sprite name begins with a character of the name.
std::optional<std::vector<std::shared_ptr<engine::Sprite>>> WordFruitStrokeSprites(
    const DataWordBase& asset);
// A picture-bearing object and the component that bears its picture: a view for the loop that
// walked them, used before anything is destroyed and never kept past it.
struct WordFruitPicture {
  engine::GameObject* object = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  engine::Image* image = nullptr;
  // Gives the picture the sprite (null clears it).
  void Set(std::shared_ptr<engine::Sprite> sprite) const;
};
// The picture-bearing objects under `root` (and `root` itself when `withRoot`), hidden ones
// included, in hierarchy order, with their pictures.
std::vector<WordFruitPicture> WordFruitPictures(engine::GameObject& root, bool withRoot = false);
// Whether the object bears a picture: a SpriteRenderer, or an Image with a sprite.
bool WordFruitBearsSprite(const engine::GameObject& object);
// The picture-bearing objects under `root` (and `root` itself when `withRoot`), hidden ones
// included, in hierarchy order.
std::vector<engine::GameObject*> WordFruitSpriteBearers(engine::GameObject& root,
                                                        bool withRoot = false);
// Gives the object's SpriteRenderer or Image the sprite (null clears it).
void WordFruitSetSprite(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite);
// The scene object "Canvas2D", or null.
engine::GameObject* WordFruitCanvas();

}  // namespace zuvo::tools
