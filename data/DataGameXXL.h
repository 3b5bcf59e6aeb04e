#pragma once
// The writing match game's fruit pictures ("SO/Data/消消乐游戏"): six colour groups of sprites,
// numbered 0 orange, 1 purple, 2 red, 3 green, 4 blue, 5 yellow, each with its particle effect.
#include <memory>
#include <string_view>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"
#include "engine/core/Prototype.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class DataGameXXL : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataGameXXL)
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

  Sprites orangeFruitSprite;
  Sprites purpleFruitSprite;
  Sprites redFruitSprite;
  Sprites greenFruitSprite;
  Sprites blueFruitSprite;
  Sprites yellowFruitSprite;
  std::shared_ptr<engine::Template> orangeParticles;
  std::shared_ptr<engine::Template> purpleParticles;
  std::shared_ptr<engine::Template> redParticles;
  std::shared_ptr<engine::Template> GreenParticles;
  std::shared_ptr<engine::Template> blueParticles;
  std::shared_ptr<engine::Template> yellowParticles;

  // The sprite at numSprite of group numList; none for a group outside 0..5 or (logged) a sprite
  // index outside the group.
  std::shared_ptr<engine::Sprite> GetSpriteFromFruitColorGroup(int numList, int numSprite) const;
  // The group's list; a new empty list for a number outside 0..5.
  Sprites GetListByIndex(int num) const;
  // The group named by the first colour word the name holds (红, 紫, 橙, 绿, 蓝; no name or
  // anything else is yellow), then its sprite at numSprite (none, logged, when outside).
  std::shared_ptr<engine::Sprite> GetSpriteByFruitName(std::u16string_view groupName,
                                                       int numSprite) const;
  // Puts GetSpriteFromFruitColorGroup(num, numSprite) on the object's sprite renderer.
  void SetFruitSprite(engine::GameObject* Fruit, int num, int numSprite) const;

  void Describe(ContentReader& r) override;

 private:
  const Sprites* Group(int num) const;
  static std::shared_ptr<engine::Sprite> At(const Sprites& list, int numSprite, int group);
};

}  // namespace zuvo
