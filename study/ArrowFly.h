#pragma once
// A shot arrow (pool tag "角色射的箭-" + kind). ArrowFly launches it each time it is enabled: a
// shallow arc that droops after 1.1 s; it sticks in the ground (frozen, its trail and glow fading;
// the landing sound only at this object's first ground contact), or in a link door ("Token"),
// where it moves to the door's x, floats and turns (-93, then -65) until the door lets it go.
// Touching the character it loses its collider. ArrowDamage hands an enemy the arrow's hit while
// the arrow can still do damage.
//
// Lifecycle: pooled; the pool's reset deactivates it, the next pull's activation resets and
// launches it. Its droop and door turn are tasks of ArrowFly (they stop when it is deactivated);
// its tweens target its own objects. Main thread only.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "study/ObjectPool.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace zuvo {

class ArrowFly : public engine::Component, public IPoolable {
 public:
  static constexpr std::u16string_view kTrailName = u"ArrowLine";
  static constexpr std::u16string_view kFixColliderName = u"修正用碰撞器";
  // A brick's stored arrow never droops.
  static constexpr std::u16string_view kStoredArrowName = u"方块存的箭(Clone)";
  static constexpr float kStopLimit = -3.5f;

  // ---- Authored tuning ----
  bool isInWind = false;
  bool isFlying = true;
  float _downSpeed = 0.7f;
  float _maxGravityScale = 0.5f;
  float _minGravityScale = -0.5f;
  float _maxHeight = 0;
  float _minHeight = -0.0001f;
  float _originGS = -0.4f;
  float _safeLine = 1;
  float _windDrag = 1.5f;
  bool _inWindArea = false;
  float _downTiming = 1.1f;
  float _downPower = 0.7f;
  float _downCicle = -25;
  float _flySpeedX = 11;
  float _flySpeedY = 0;
  // Set at this object's first ground contact; never cleared.
  bool _hasGround = false;

  static void Describe(engine::FieldList<ArrowFly>& f);
  static void Register();

  void ResetInObjectPool() override;
  // The per-frame step (Update): floating, the stop test, the wind area.
  void Tick();
  void FloatStep();
  void StopTest(float limit);
  // The trail shrinks away, then the glow.
  void TrailFade();
  void GlowFade();
  // The launch's spin (degrees per second).
  float LaunchSpin() const;

  engine::Rigidbody2D* Body() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void ResetFlight();
  void Launch();
  void EnterDoor(engine::GameObject& door);
  engine::Task Droop();
  engine::Task Float();

  engine::Ref<engine::Rigidbody2D> _arrowRB;
};

class ArrowDamage : public engine::Component {
 public:
  static constexpr float LifeTime = 2.0f;

  engine::Ref<engine::GameObject> _arrowSprite;
  float _speed = 0;
  int enemyLayers = 0;
  engine::Vec2 _direction;
  bool _isTraveling = false;
  int _damage = 1;
  float _timer = 0;
  bool isCanDamege = true;

  static void Describe(engine::FieldList<ArrowDamage>& f);

  // Points the sprite's up axis along the direction and starts travelling.
  void StartMoving(engine::Vec2 direction);
  void Move(float dt);

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace zuvo
