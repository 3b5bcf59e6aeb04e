/*
 * Gathers stroke names and white stroke sprites for a word, and finds or changes the pictures in
 * an object tree. The picture functions share one rule for what counts as a picture, kept in
 * `WordFruitPictureOf`, so testing, listing and setting agree on the same component. The results
 * hold plain pointers into the scene and are valid only while those objects live.
 */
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
    // Set as soon as one character has a sprite list, even an empty one. The result can therefore
    // be an empty list, which differs from nullopt, where no character had a list.
    loaded = true;
    all.insert(all.end(), some->begin(), some->end());
  }
  if (!loaded) return std::nullopt;
  return all;
}

namespace {

// The object's picture: its first live SpriteRenderer, or Image with a sprite.
void WordFruitPictureOf(const engine::GameObject& object, WordFruitPicture& out) {
  // A renderer counts even without a sprite and wins over an image found earlier, so both pointers
  // may be set. An image counts only while it has a sprite, and the first such image is kept.
  out = {};
  for (const auto& c : object.Components()) {
    if (c->IsDestroyPending()) continue;
    if (auto* r = dynamic_cast<engine::SpriteRenderer*>(c.get())) {
      out.renderer = r;
      return;
    }
    if (auto* image = dynamic_cast<engine::Image*>(c.get()); image && image->sprite && !out.image)
      out.image = image;
  }
}

void WordFruitCollect(engine::GameObject& g, std::vector<WordFruitPicture>& out) {
  for (const auto& held : g.Children()) {
    engine::GameObject* child = held.get();
    // Passing over a child that is about to be destroyed leaves out its whole subtree.
    if (!child || child->IsDestroyPending()) continue;
    WordFruitPicture picture;
    WordFruitPictureOf(*child, picture);
    if (picture.renderer || picture.image) {
      picture.object = child;
      out.push_back(picture);
    }
    // Descends whether or not the child bears a picture, so the list is depth first with parents
    // before their children.
    WordFruitCollect(*child, out);
  }
}

}  // namespace

void WordFruitPicture::Set(std::shared_ptr<engine::Sprite> sprite) const {
  // The renderer is asked first, in line with its precedence in the search. With neither pointer
  // set nothing happens.
  if (renderer)
    renderer->sprite = std::move(sprite);
  else if (image)
    image->sprite = std::move(sprite);
}

bool WordFruitBearsSprite(const engine::GameObject& object) {
  WordFruitPicture picture;
  WordFruitPictureOf(object, picture);
  return picture.renderer || picture.image;
}

std::vector<WordFruitPicture> WordFruitPictures(engine::GameObject& root, bool withRoot) {
  std::vector<WordFruitPicture> out;
  if (root.IsDestroyPending()) return out;
  if (withRoot) {
    WordFruitPicture picture;
    WordFruitPictureOf(root, picture);
    if (picture.renderer || picture.image) {
      // The root goes in before its descendants, so with `withRoot` it is the first entry if it
      // bears a picture.
      picture.object = &root;
      out.push_back(picture);
    }
  }
  WordFruitCollect(root, out);
  return out;
}

std::vector<engine::GameObject*> WordFruitSpriteBearers(engine::GameObject& root, bool withRoot) {
  std::vector<engine::GameObject*> out;
  for (const WordFruitPicture& p : WordFruitPictures(root, withRoot)) out.push_back(p.object);
  return out;
}

// An image without a sprite is not found as a picture, so this can replace an image's sprite but
// not give an empty image its first one. A renderer takes the sprite in either case.
void WordFruitSetSprite(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite) {
  WordFruitPicture picture;
  WordFruitPictureOf(object, picture);
  picture.Set(std::move(sprite));
}

engine::GameObject* WordFruitCanvas() {
  return engine::GameObject::FindInScenes(u"Canvas2D");
}

}  // namespace zuvo::tools
