#pragma once
// The cat review's spawner: its object is the parent of every obstacle, wall and card it makes.
// An obstacle every `_obstacleTime` seconds, a card (with a wall above it) every `_cardTime`
// seconds, both counted only while no caught card is shown. Movers that left the view come back
// through AddPool; only walls are taken out of the pool again.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zuvo {

class FlowLineGameCatObstacleGenerator : public engine::Component {
 public:
  static constexpr float kObstacleTime = 3;
  static constexpr float kCardTime = 4;
  // Half the random spread of a card's x about the spawner (world units).
  static constexpr float kCardSpread = 0.5f;
  // A card floats this high over the road surface (world units).
  static constexpr float kCardHeight = 1.5f;
  static constexpr float kFirstCardLocalX = 1000;

  // ---- set on the template ----
  std::vector<engine::Ref<engine::GameObject>> pipes;
  engine::Ref<engine::GameObject> wordCard;
  engine::Ref<engine::GameObject> wallPrefab;

  // ---- filled by the code ----
  std::vector<engine::Ref<engine::GameObject>> pool;
  float _obstacleTime = kObstacleTime;
  float _cardTime = kCardTime;
  float _timer1 = 0;
  float _timer2 = 0;
  float _height = kCardSpread;
  engine::Ref<engine::GameObject> _referenceObj;

  static void Describe(engine::FieldList<FlowLineGameCatObstacleGenerator>& f);

  // A card of the next review character (none when none is left); the first one far right.
  engine::GameObject* CreateCard(bool isFirst);
  // A wall from the pool, else a new one hung from the top of the screen.
  engine::GameObject* CreateWall();
  // A random obstacle, the first one 0.1 s later at (0, 50, 0).
  void CreateObstacle(bool isFirst);
  void AddPool(engine::GameObject* object);
  // The wall's world y on this screen (top edge, raised by its picture on phones).
  static float WallHeight(engine::GameObject* wall);

 protected:
  void Update() override;

 private:
  engine::GameObject* MakeObstacle(bool isFirst);
};

}  // namespace zuvo
