#pragma once
// A small monster walking the study road towards the child's character. It stands until the
// road shows it, then walks at `walkSpeed`; two enemies that meet walk on the same way (the
// master's follower turns), one that reaches the character or a link door becomes the master,
// and the character's touch flashes it and costs it health. Its health ring follows its Health's
// damage event; the death animation's event (DeathAnimationTrigger) switches it off.
//
// The road places enemies only while the monster setting is on, which it never reads: an enemy
// carried by a template is destroyed the first time the road resumes after a link.
//
// Lifecycle: Awake finds the character, joins the Health's damage event and the study scene
// component's OnClickMonsterToggle / StartLink / EndLink (tied to its life, dropped in
// OnDestroy; Start tries again when the scene component was not up yet) and puts the enemy at
// z 5. Every tween and delayed call is tied to the enemy.
// Main thread only; other objects are held as Refs.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Collider2D;
class Collision2D;
class GameObject;
class Image;
class Rigidbody2D;
class TextMesh;
}  // namespace engine

namespace zuvo {

class FlowLineStudySceneMono;
class Health;

class EnemyAIMono : public engine::Component, public engine::MouseHandler {
 public:
  // What the scene component appends to the master's name.
  static constexpr std::u16string_view kMasterMark = u"主";
  static constexpr std::u16string_view kFootTextName = u"脚底的字";
  static constexpr std::u16string_view kDeleteLog = u"不显示怪物，所以直接删除";
  // The ring's fill follows a hit over this time.
  static constexpr float kRingSeconds = 0.7f;
  // A tap's upward impulse.
  static constexpr float kJumpImpulse = 2.0f;
  static constexpr float kDepth = 5.0f;

  // ---- Authored fields ----
  engine::Ref<engine::Rigidbody2D> rigidbody2d;
  engine::Ref<engine::Animator> animator;
  float walkSpeed = 1;
  float minRange = 3;
  // The health ring (fill 1 = full), carrying an authored tween.
  engine::Ref<engine::Image> circleAnim;
  // The label over the enemy; its object's name is the enemy's kind.
  engine::Ref<engine::TextMesh> infoName;
  engine::Ref<engine::GameObject> target;
  // Shown while the enemy follows a master.
  engine::Ref<engine::GameObject> belongingMark;
  bool facingLeft = false;
  bool isInMinRange = false;
  bool isDead = false;
  // Standing until the road shows it.
  bool stopMoving = true;
  int linkLayer = 0;

  // ---- Run-time ----
  bool _isFalling = false;
  int _facing = 1;

  static void Describe(engine::FieldList<EnemyAIMono>& f);
  // The component type, its methods by name and the character's enemy hooks.
  static void Register();

  virtual void Move(engine::Vec2 velocity);

  void ShowOrHide(bool on);
  void Show();
  void Hide();
  // The ring follows the fraction of health lost.
  void ApplyDamage(float fractionLost);
  void StopMoving();
  void Flip();
  void BecomeMaster(engine::GameObject* other);
  void MeetOtherEnemy();
  void DeathAnimationTrigger();
  // A tap: the jump and its impulse, standing or not.
  void OnTap();
  void OnMouseDown() override { OnTap(); }

  // The enemy's kind (its label's object name, or its own name without run-time marks).
  std::u16string Kind() const;
  bool IsMaster() const;
  Health* GetHealth() const;

  // One frame of the walk (Update; tests step it through the engine).
  void Tick();

  // The character's touch: "_trigger" on the enemy's name and its damage (the character's hit
  // flash calls it).
  static void TouchedByCharacter(engine::GameObject* enemy);
  static constexpr float kTouchDamage = 3.0f;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;

 private:
  void Subscribe();

  engine::Connections _links;
  engine::Tween _ringTween;
  bool _deathTriggered = false;
  bool _subscribed = false;
};

}  // namespace zuvo
