#pragma once
// The word workbench's fruit pictures by colour: six lists of sprites, numbered 0 orange,
// 1 purple, 2 red, 3 green, 4 blue, 5 yellow (the workbench fills them from the writing match
// game's "SO/Data/消消乐游戏"). Instance() is the scene's manager: the first one whose per-frame
// step runs while none is set.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace zuvo::tools {

class ConfigResourcesManager : public engine::Component {
 public:
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
  Sprites OrangeFruitSprite;
  Sprites PurpleFruitSprite;
  Sprites RedFruitSprite;
  Sprites GreenFruitSprite;
  Sprites BlueFruitSprite;
  Sprites YellowFruitSprite;

  // The scene's manager, or null before any manager's first frame.
  static ConfigResourcesManager* Instance();

  // The sprite at `index` of colour `colour`; null for a colour outside 0..5 and (logged) for an
  // index outside its list.
  std::shared_ptr<engine::Sprite> GetCurKindSprite(int colour, int index) const;
  // Gives the object's sprite renderer GetCurKindSprite(colour, index).
  void SetGoSprite(engine::GameObject* go, int colour, int index) const;
  // The list of a colour number (null outside 0..5).
  const Sprites* List(int colour) const;

  void Update() override;
  void OnDestroy() override;
};

}  // namespace zuvo::tools
