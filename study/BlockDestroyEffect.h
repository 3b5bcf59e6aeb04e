#pragma once
// One piece of a broken brick: it starts with a random launch velocity and spin, passes through
// everything for `delayToCollision`, then collides, and after `timeToLive` fades out (5% of
// its remaining alpha a frame) and is destroyed once nearly clear. The empty holder of the
// pieces goes with its last piece.
//
// It needs a Rigidbody2D, a Collider2D and a SpriteRenderer on its object (each missing one is
// skipped). Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace zuvo {

class BlockDestroyEffect : public engine::Component {
 public:
  // The range of the launch velocity.
  engine::Vec2 forceMin{-3, 4};
  engine::Vec2 forceMax{3, 8};
  float timeToLive = 2.0f;
  float delayToCollision = 0.3f;
  float alpha = 1.0f;
  engine::Color color = engine::Color::White();

  static void Describe(engine::FieldList<BlockDestroyEffect>& f);
  static void Register();

  // One frame of `dt` seconds (Update; tests call it through the engine).
  void Tick(float dt);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Rigidbody2D> _body;
  engine::Ref<engine::Collider2D> _collider;
  engine::Ref<engine::SpriteRenderer> _sprite;
  bool _gone = false;
};

}  // namespace zuvo
