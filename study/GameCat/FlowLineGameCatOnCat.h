#pragma once
// The cat of the cat review: a dynamic body (x and turn frozen) that the jump button lifts by
// tweens, that hovers while the button is held, bounces off obstacles it lands on and is knocked
// up by a wall. Its contacts report to FlowLineGameCat; a caught card freezes it (the game's
// component does).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class Collider2D;
class Image;
class ParticleSystem;
class Rigidbody2D;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class FlowLineGameCatOnCat : public engine::Component {
 public:
  static constexpr float kClickDuration = 0.5f;
  static constexpr float kJumpHeight = 200;
  static constexpr float kJumpSeconds = 0.4f;
  static constexpr float kKnockHeight = 300;
  static constexpr float kKnockSeconds = 0.8f;

  // ---- set on the template ----
  int _layer = 0;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  engine::Ref<engine::ParticleSystem> trail;
  engine::Ref<engine::GameObject> happyHeart;
  std::vector<std::shared_ptr<engine::Sprite>> imgs;
  engine::Ref<engine::Text> _height;
  engine::Ref<engine::GameObject> btnJump;

  // ---- filled by the code ----
  engine::Ref<engine::Rigidbody2D> _rb;
  engine::Ref<engine::Animator> _ani;
  engine::Ref<engine::Image> _img;
  float totalDownTime = 0;
  float ClickDuration = kClickDuration;
  float _offset = 0;
  bool _isClicked = false;
  bool _isDefeated = false;

  static void Describe(engine::FieldList<FlowLineGameCatOnCat>& f);
  static void Register();

  void OnButtonDown(engine::GameObject* pressed);
  void OnButtonRelease();
  void ColliderWall();
  void Recovery();
  // The sprite standing (0) or jumping (1).
  void ShowImage(int i);
  engine::Collider2D* Collider() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

 private:
  void Touched();
  void Entered(engine::Collider2D& other);
  void StepOnObstacle();
  void MakeHeart();
  // Off the ground since a jump, a bounce or a knock (the start counts): the next landing is
  // logged.
  bool airborne_ = true;
};

}  // namespace zuvo
