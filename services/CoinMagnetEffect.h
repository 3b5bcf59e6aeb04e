#pragma once
// A coin that jumps to the child's character when a collider tagged "Player" enters its trigger,
// then bursts (its particle system) and goes. Without a particle system it goes at once on
// arrival.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace zuvo {

class CoinMagnetEffect : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::GameObject> trail;

  static void Describe(engine::FieldList<CoinMagnetEffect>& f);
  // The pull towards `player` (the trigger calls it).
  void Attract(engine::GameObject* player);
  bool Attracted() const { return _attracted; }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Arrive();
  bool _attracted = false;
};

}  // namespace zuvo
