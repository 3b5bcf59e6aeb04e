#pragma once
// The word workbench's fruit pictures by colour: six lists, colour 0 orange, 1 purple, 2 red,
// 3 green, 4 blue, 5 yellow (filled from the writing match's "SO/Data/消消乐游戏"). The scene's
// manager is `Instance()`: the first manager whose per-frame step runs while none is set (held by
// a Ref per engine, so a manager that goes leaves no instance behind).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace zuvo {
class DataGameXXL;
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

  static void Describe(engine::FieldList<ConfigResourcesManager>& f);
  void Update() override;

  static ConfigResourcesManager* Instance();
  // The six lists from the writing match's fruit groups.
  void FillFrom(const DataGameXXL& data);
  // The sprite at `index` of the colour's list; null for a colour outside 0..5 and (logged) for
  // an index outside the list.
  std::shared_ptr<engine::Sprite> GetCurKindSprite(int colour, int index) const;
  // Gives the object's SpriteRenderer (or Image) GetCurKindSprite(colour, index).
  void SetGoSprite(engine::GameObject* object, int colour, int index) const;

 private:
  const Sprites* List(int colour) const;
};

}  // namespace zuvo::tools
