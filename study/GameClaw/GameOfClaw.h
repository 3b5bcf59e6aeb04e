#pragma once
// The claw machine (scene "抓娃娃机"): a pool of pinyin balls, the question "请找出拼音：" + a
// pinyin (its syllable heard), and a claw the child starts with Space or a press, moves sideways
// with the "Horizontal" axis and sends down with a second Space or press. The first ball the
// claw's trigger meets on the way down is grabbed by the claw's hinge joint: the right one (its
// name is the claw's) is held with the full motor torque while the claw wobbles, a wrong one with
// 0.3 of it, loosened after 0.5 s over 0.3 s and let go, and the claw rises back to its start.
//
// Everything is in world units (physics at unit scale 1). The three components work only where
// a scene carries them: balls tagged "Ball" named by their pinyin, the claw tagged "Claw", the
// drop area tagged "BallPool" (a box collider), the text tagged "QuestionText".
//
// Lifetime: components of the scene; objects kept across frames are Refs, the wrong ball's
// release a task of the claw. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Collider2D;
class HingeJoint2D;
class Rigidbody2D;
struct PhysicsMaterial2D;
}  // namespace engine

namespace zuvo {

class GameOfClawManager : public engine::Component {
 public:
  static constexpr float kInset = 0.5f;

  std::vector<engine::Ref<engine::GameObject>> ballPrefabs;
  engine::Ref<engine::GameObject> ballContainer;
  int ballCount = 20;

  static void Describe(engine::FieldList<GameOfClawManager>& f);
  // The claw machine's component types.
  static void Register();

  // ballCount copies of random templates at random places in the pool; false (logged) without a
  // template or a pool.
  bool InitializeBalls();
  // A random ball's name becomes the claw's and the question's; false (logged) without a ball.
  bool SetRandomQuestion();
  void UpdateQuestionUI(const std::u16string& pinyin);
  // Uniform within `min`..`max` inset by kInset on every side, z 0.
  static engine::Vec3 GetRandomPosition(engine::Vec2 min, engine::Vec2 max);
  const std::u16string& Question() const { return _question; }

 protected:
  void Update() override;

 private:
  bool _started = false;
  std::u16string _question;
};

class ClawController : public engine::Component {
 public:
  enum class ClawState { Idle = 0, Moving = 1, Descending = 2, Grabbing = 3, Ascending = 4 };
  static constexpr float kWrongShare = 0.3f;
  static constexpr float kReleaseDelay = 0.5f;
  static constexpr float kLoosen = 0.3f;
  // The claw is over a ball when its centre is this close to the ball's in x.
  static constexpr float kOver = 0.2f;

  float moveSpeed = 5;
  float descendSpeed = 3;
  float ascendSpeed = 4;
  float maxDepth = 10;
  float grabForce = 2000;
  engine::Ref<engine::HingeJoint2D> clawJoint;
  engine::Ref<engine::Rigidbody2D> clawRb;
  ClawState currentState = ClawState::Idle;
  engine::Ref<engine::GameObject> grabbedBall;
  engine::Vec3 startPosition;
  // The claw's x stays over the pool: these bounds are taken from "BallPool" when it starts.
  float minX = -1e9f;
  float maxX = 1e9f;

  static void Describe(engine::FieldList<ClawController>& f);
  static const char16_t* StateName(ClawState s);

  // One frame of the state machine (Update calls it with the frame time).
  void Tick(float dt);
  // The first ball under the claw, when the claw is over it ("" otherwise).
  std::u16string BallBelow() const;
  engine::Task ReleaseAfterDelay(float delay);
  // The motor's torque now (0 without a joint).
  float Torque() const;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Update() override;

 private:
  void SetState(ClawState s);
  bool _started = false;
  bool _pressSeen = false;
  std::u16string _below;
};

class BallController : public engine::Component {
 public:
  float bounciness = 0.5f;
  float friction = 0.4f;

  static void Describe(engine::FieldList<BallController>& f);
  std::shared_ptr<engine::PhysicsMaterial2D> Material() const { return _material; }

 protected:
  void Update() override;

 private:
  std::shared_ptr<engine::PhysicsMaterial2D> _material;
};

}  // namespace zuvo
