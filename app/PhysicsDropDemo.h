#pragma once
// The headless demo of the physics: a component of the physics fixture scene that drops `count`
// copies of its (inactive) template at random places between minX and maxX, stacked from startY
// up by `spacing`, turned at random, and reports every `reportEvery` frames how many of them have
// come to rest (their bodies asleep):
//   [PhysicsDropDemo] frame 240: 20 bodies, 20 asleep
// The places come from engine::Random, so `zuvo --seed N` repeats a run exactly. ContactLog
// components in the scene log the contacts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace zuvo {

class PhysicsDropDemo : public engine::Component {
 public:
  engine::Ref<engine::GameObject> prefab;
  int count = 20;
  float minX = -4;
  float maxX = 4;
  float startY = 3;
  float spacing = 0.7f;
  int reportEvery = 60;

  static void Describe(engine::FieldList<PhysicsDropDemo>& f);
  int Dropped() const { return static_cast<int>(bodies_.size()); }
  int Asleep() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Ref<engine::Rigidbody2D>> bodies_;
};

}  // namespace zuvo
