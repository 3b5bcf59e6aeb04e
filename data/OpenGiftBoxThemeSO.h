#pragma once
// The gift-box quiz's themes ("SO/Data/开盲盒主题" and the theme files it lists): each theme is a
// background, the gifts that land on it and an optional background effect. The manager's list is
// the order in which themes follow each other.
#include <memory>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"
#include "engine/core/Math.h"
#include "engine/core/Prototype.h"
#include "engine/render/Sprite.h"

namespace zuvo {

// One gift: its picture and the world point where it lands.
struct GiftElement {
  std::shared_ptr<engine::Sprite> sprite;
  engine::Vec3 finalPosition{};

  void Describe(ContentReader& r) {
    r.Field("sprite", sprite).Field("finalPosition", finalPosition);
  }
};

class OpenGiftBoxThemeSO : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(OpenGiftBoxThemeSO)

  std::shared_ptr<engine::Sprite> backgroundSprite;
  std::vector<GiftElement> giftElements;
  // Optional; copied at bgFXPosition (world) while the theme is shown.
  std::shared_ptr<engine::Template> bgFX;
  engine::Vec3 bgFXPosition{};

  void Describe(ContentReader& r) override {
    r.Field("backgroundSprite", backgroundSprite)
        .Field("giftElements", giftElements)
        .Field("bgFX", bgFX)
        .Field("bgFXPosition", bgFXPosition);
  }
};

class OpenGiftBoxThemeManagerSO : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(OpenGiftBoxThemeManagerSO)

  // Read from the file as content paths of theme files; a path that gives no theme is logged
  // and left out.
  std::vector<std::shared_ptr<OpenGiftBoxThemeSO>> availableThemes;

  // The theme after `current`, wrapping; a random one when `current` is none; the first when it
  // is not in the list. None, with the error "没有可用的礼物盒主题！", when the list is empty.
  std::shared_ptr<OpenGiftBoxThemeSO> GetNextTheme(
      const std::shared_ptr<OpenGiftBoxThemeSO>& current) const;

  void Describe(ContentReader& r) override;
};

}  // namespace zuvo
