#pragma once
// The parts of the bridge review "桥上认字复习" (FlowLineRecogWordMono): the balloons, the
// drums, the burst pieces, the hole with its slow motion and the truck. Each finds the game
// through FlowLineRecogWord's Instance and does nothing without it.
//
// Lifetime: parts live inside the game's template; what runs over frames (the hole's slow
// motion, the truck's loop, a drum's burst) is a task or delayed call on the part itself, so it
// ends with it. Objects are held by Ref. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Image;
class ParticleSystem;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace zuvo {

class TimeManager;

// On each balloon (a MyButton, its text, its third child the coin marker).
class GameRecogWordOnEveryBalloon : public engine::Component {
 public:
  float startLocalPosY = 0;
  engine::Ref<engine::GameObject> _fallingBall;
  float _clipLength = 0;

  static void Describe(engine::FieldList<GameRecogWordOnEveryBalloon>& f);

  engine::Text* Label() const;
  engine::GameObject* Marker() const;
  void SetButton(bool on);
  // The right release: marker up, every text cleared, the drum jumps away; after the clip the
  // next question.
  engine::Task OnRightUp();
  void OnWrongUp();
  // Every balloon whose name holds "*" shows its fresh character.
  static void OnCoinAnimationEnd();
  void OtherBallonsDisappear();

 protected:
  void Start() override;
};

// On the drum template (a circle collider, a body, a text child and a second child's image).
class GameRecogWordOnEveryDrum : public engine::Component {
 public:
  static constexpr float kBurstDelay = 0.08f;
  engine::Ref<engine::GameObject> destructableRef;
  engine::Ref<engine::GameObject> particleRef;

  static void Describe(engine::FieldList<GameRecogWordOnEveryDrum>& f);

  void Explore();
  bool Bursting() const { return bursting_; }

 protected:
  void OnEnable() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void LateUpdate() override;

 private:
  bool bursting_ = false;
  bool placed_ = false;
  engine::Vec3 lastPosition_;
  engine::Vec3 lastEuler_;
};

// On each burst piece "碎片".
class GameRecogWordOnDrumFragments : public engine::Component {
 public:
  engine::Vec2 _forceDirection;
  engine::Ref<engine::Rigidbody2D> _rg;

  static void Describe(engine::FieldList<GameRecogWordOnDrumFragments>& f);

 protected:
  void Start() override;
  void OnDestroy() override;
};

// On the hole in the bridge.
class GameRecogWordOnHole : public engine::Component {
 public:
  static constexpr float kCollisionGravity = 10;
  static constexpr float kExtraSlowSeconds = 5;
  engine::Ref<TimeManager> timeManager;
  engine::Ref<engine::ParticleSystem> firework;
  engine::Ref<engine::ParticleSystem> rain;
  engine::Ref<engine::Image> blurBg;
  engine::TaskHandle _slowMotion;
  bool _hasCollision = false;

  static void Describe(engine::FieldList<GameRecogWordOnHole>& f);

  void Hit(engine::GameObject* other, engine::Collider2D* collider);
  engine::Task SlowMotion(engine::Ref<engine::GameObject> drum);

 protected:
  void Awake() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnDisable() override;
};

// On the truck "小车" (a body, a box collider, its text).
class GameRecogWordOnTruck : public engine::Component {
 public:
  static constexpr float kWaitOutside = 1;
  static constexpr float kShowPinyin = 3.2f;
  static constexpr float kBackWait = 0.8f;
  engine::Vec3 startPos;
  engine::Ref<engine::GameObject> pinyin;
  float _moveSpeed = 1.2f;

  static void Describe(engine::FieldList<GameRecogWordOnTruck>& f);
  static void Register();

  void OnClickTruck();
  engine::Task Loop();
  int Laps() const { return laps_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  int laps_ = 0;
};

}  // namespace zuvo
