/*
 * Fills the pool with balls once, picks one as the question and runs the claw as a state machine
 * that Tick advances every frame. The answer travels by name: a ball keeps its template's name,
 * SetRandomQuestion gives the chosen one to the claw, and OnTriggerEnter2D compares the two on
 * contact. The joint's motor torque then separates a right ball from a wrong one. The trigger
 * enters Grabbing, ReleaseAfterDelay lets a wrong ball go, and Tick makes the other moves between
 * states.
 */
#include "study/GameClaw/GameOfClaw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/HZuvo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

namespace {

void ClawLog(const char16_t* who, const std::u16string& line) {
  engine::Log::Info(u"[" + std::u16string(who) + u"] " + line);
}

// Shared by InitializeBalls, which places the balls inside the box, and by the claw's first Tick,
// which takes its sideways limits from it.
engine::BoxCollider2D* ClawPoolBox() {
  engine::GameObject* pool = engine::GameObject::FindWithTag(u"BallPool");
  return pool ? pool->GetComponent<engine::BoxCollider2D>() : nullptr;
}

}  // namespace

// ---- the manager ------------------------------------------------------------------------------

void GameOfClawManager::Describe(engine::FieldList<GameOfClawManager>& f) {
  f.Field("ballPrefabs", &GameOfClawManager::ballPrefabs)
      .Field("ballContainer", &GameOfClawManager::ballContainer)
      .Field("ballCount", &GameOfClawManager::ballCount);
}

void GameOfClawManager::Register() {
  engine::ComponentType::Register<GameOfClawManager>("GameOfClawManager");
  engine::ComponentType::Register<ClawController>("ClawController");
  engine::ComponentType::Register<BallController>("BallController");
}

void GameOfClawManager::Update() {
  if (_started) return;
  // Set before the work, so a scene without templates or a pool is tried once and not every frame.
  _started = true;
  // The order matters: the question is chosen among the balls that the first call places.
  if (InitializeBalls() && SetRandomQuestion()) return;
  // Nothing to find: the claw stays idle.
  if (engine::GameObject* claw = engine::GameObject::FindWithTag(u"Claw"))
    if (auto* control = claw->GetComponent<ClawController>()) control->SetEnabled(false);
  ClawLog(u"GameOfClawManager", u"没有题目：爪子不动");
}

engine::Vec3 GameOfClawManager::GetRandomPosition(engine::Vec2 min, engine::Vec2 max) {
  // A pool from x -3 to 3 gives values between -2.5 and 2.5, which keeps a ball's centre off the
  // edge.
  const float x = engine::Random::Range(min.x + kInset, max.x - kInset);
  const float y = engine::Random::Range(min.y + kInset, max.y - kInset);
  return {x, y, 0};
}

bool GameOfClawManager::InitializeBalls() {
  std::vector<engine::GameObject*> models;
  // Empty slots are dropped here, so the random pick below cannot meet one.
  for (const auto& p : ballPrefabs)
    if (engine::GameObject* g = p.Get()) models.push_back(g);
  if (models.empty()) {
    ClawLog(u"GameOfClawManager", u"没有小球模板：不放小球");
    return false;
  }
  engine::BoxCollider2D* box = ClawPoolBox();
  if (!box) {
    ClawLog(u"GameOfClawManager", u"没有 BallPool：不放小球");
    return false;
  }
  const engine::Bounds2D bounds = box->Bounds();
  for (int i = 0; i < ballCount; ++i) {
    engine::GameObject* model =
        models[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(models.size())))];
    const engine::Vec3 at = GetRandomPosition(bounds.Min(), bounds.Max());
    engine::GameObject* ball = engine::Instantiate(model, at, ballContainer.Get());
    // A copy keeps its template's name: the name is the ball's pinyin.
    ball->SetName(model->Name());
    ball->SetLocalEulerAngles({0, 0, 0});
    // Switched on whatever the template's state is, because SetRandomQuestion leaves inactive
    // balls out.
    ball->SetActive(true);
  }
  ClawLog(u"GameOfClawManager", u"放入小球 " + engine::ToUtf16(std::to_string(ballCount)));
  return true;
}

bool GameOfClawManager::SetRandomQuestion() {
  std::vector<engine::GameObject*> balls = engine::GameObject::FindGameObjectsWithTag(u"Ball");
  // A tagged ball that is hidden, itself or through a parent, must not become the question: the
  // child could not find it.
  std::erase_if(balls, [](engine::GameObject* g) { return !g->ActiveInHierarchy(); });
  if (balls.empty()) {
    ClawLog(u"GameOfClawManager", u"没有小球：不出题");
    return false;
  }
  engine::GameObject* ball =
      balls[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(balls.size())))];
  _question = ball->Name();
  // From here on the claw's name is the answer. The claw is looked up by its tag, so the new name
  // does not disturb that lookup.
  if (engine::GameObject* claw = engine::GameObject::FindWithTag(u"Claw")) claw->SetName(_question);
  UpdateQuestionUI(_question);
  ClawLog(u"GameOfClawManager", u"题目[" + _question + u"]");
  HZuvo::Me().PlayLouderAudioByType(_question, u"音节", UserType::CurrentScene);
  return true;
}

void GameOfClawManager::UpdateQuestionUI(const std::u16string& pinyin) {
  engine::GameObject* q = engine::GameObject::FindWithTag(u"QuestionText");
  if (!q) return;
  const std::u16string line = u"请找出拼音：" + pinyin;
  // The label may be a UI text or a mesh text; whichever the object carries gets the line.
  if (auto* text = q->GetComponent<engine::Text>()) text->SetText(line);
  if (auto* mesh = q->GetComponent<engine::TextMesh>()) mesh->SetText(line);
  if (auto* animator = q->GetComponent<engine::Animator>()) animator->SetTrigger("NewQuestion");
}

// ---- the claw ---------------------------------------------------------------------------------

void ClawController::Describe(engine::FieldList<ClawController>& f) {
  // The state, the start position and the x limits are not listed: the claw sets them itself while
  // it runs.
  f.Field("moveSpeed", &ClawController::moveSpeed)
      .Field("descendSpeed", &ClawController::descendSpeed)
      .Field("ascendSpeed", &ClawController::ascendSpeed)
      .Field("maxDepth", &ClawController::maxDepth)
      .Field("grabForce", &ClawController::grabForce)
      .Field("clawJoint", &ClawController::clawJoint)
      .Field("clawRb", &ClawController::clawRb);
}

const char16_t* ClawController::StateName(ClawState s) {
  switch (s) {
    case ClawState::Idle:
      return u"Idle";
    case ClawState::Moving:
      return u"Moving";
    case ClawState::Descending:
      return u"Descending";
    case ClawState::Grabbing:
      return u"Grabbing";
    case ClawState::Ascending:
      return u"Ascending";
  }
  // Reached only by a value outside the enum.
  return u"";
}

void ClawController::SetState(ClawState s) {
  // Setting the current state again is no change and writes no log line.
  if (s == currentState) return;
  currentState = s;
  ClawLog(u"ClawController", std::u16string(u"状态[") + StateName(s) + u"]");
}

void ClawController::Update() {
  Tick(engine::Engine::Current().Time().DeltaTime());
}

std::u16string ClawController::BallBelow() const {
  const engine::Vec3 at = gameObject()->Position();
  // The ray reaches 2 units beyond the claw's travel: with maxDepth 10 it is 12 long.
  for (const auto& hit :
       engine::Physics2D::Current().RaycastAll({at.x, at.y}, {0, -1}, maxDepth + 2)) {
    engine::Collider2D* c = hit.collider.Get();
    // Hits that are not balls are passed over. The first ball met decides: if it lies too far to
    // the side, the ones after it are not looked at.
    if (!c || !c->gameObject()->CompareTag(u"Ball")) continue;
    // Over it: the claw's centre within kOver of the ball's.
    if (std::fabs(c->gameObject()->Position().x - at.x) > kOver) return u"";
    return c->gameObject()->Name();
  }
  return u"";
}

float ClawController::Torque() const {
  engine::HingeJoint2D* joint = clawJoint.Get();
  return joint ? joint->maxMotorTorque : 0;
}

void ClawController::Tick(float dt) {
  engine::GameObject* me = gameObject();
  // The first frame takes the resting place and the limits and reads no input, so the claw must
  // already stand at its start.
  if (!_started) {
    _started = true;
    startPosition = me->Position();
    currentState = ClawState::Idle;
    if (engine::BoxCollider2D* box = ClawPoolBox()) {
      const engine::Bounds2D b = box->Bounds();
      // A pool from -4 to 4 gives limits of -3.5 and 3.5. Without a pool the very wide defaults
      // stay.
      minX = b.Min().x + GameOfClawManager::kInset;
      maxX = b.Max().x - GameOfClawManager::kInset;
    }
    return;
  }
  // Read once for the whole switch. One state runs per frame, so the press that starts the claw
  // cannot also send it down.
  const bool press =
      engine::Input::GetKeyDown(engine::Key::Space) || engine::Input::GetMouseButtonDown(0);
  engine::Vec3 p = me->Position();
  switch (currentState) {
    case ClawState::Idle:
      if (press) SetState(ClawState::Moving);
      break;
    case ClawState::Moving: {
      if (press) {
        SetState(ClawState::Descending);
        break;
      }
      const float axis = engine::Input::GetAxisRaw(u"Horizontal");
      if (axis != 0) {
        // With axis 1, speed 5 and a frame of 0.02 s the claw moves 0.1.
        p.x = std::clamp(p.x + axis * moveSpeed * dt, minX, maxX);
        me->SetPosition(p);
      }
      const std::u16string below = BallBelow();
      // Compared with the last frame's ball, so hovering over one ball logs it once.
      if (below != _below) {
        _below = below;
        if (!below.empty()) ClawLog(u"ClawController", u"对准[" + below + u"]");
      }
      break;
    }
    case ClawState::Descending: {
      // A start at y 4 and maxDepth 10 put the bottom at -6. The max below keeps the last step
      // from passing it, and the next frame turns the claw round if no ball was met.
      const float bottom = startPosition.y - maxDepth;
      if (p.y > bottom) {
        p.y = std::max(bottom, p.y - descendSpeed * dt);
        me->SetPosition(p);
      } else {
        SetState(ClawState::Ascending);
      }
      break;
    }
    case ClawState::Grabbing: {
      engine::HingeJoint2D* joint = clawJoint.Get();
      // The wobble needs the ball, the joint and its connected body; when one of them is missing,
      // the claw rises.
      if (grabbedBall && joint && joint->connectedBody) {
        const double t = engine::Engine::Current().Time().TimeSeconds();
        // Swings 2 degrees to either side, with a full swing about every 3.14 s.
        me->SetLocalEulerAngles({0, 0, static_cast<float>(2 * std::sin(2 * t))});
      } else {
        SetState(ClawState::Ascending);
      }
      break;
    }
    case ClawState::Ascending:
      if (p.y < startPosition.y) {
        p.y = std::min(startPosition.y, p.y + ascendSpeed * dt);
        me->SetPosition(p);
      }
      // Tested after the step with the new height, so arriving and going idle fall in the same
      // frame.
      if (p.y >= startPosition.y) {
        // Restores x as well as y; the angle is reset with it, since the wobble may have left a
        // tilt.
        me->SetPosition(startPosition);
        me->SetLocalEulerAngles({0, 0, 0});
        _below.clear();
        ClawLog(u"ClawController", u"回到起点");
        SetState(ClawState::Idle);
      }
      break;
  }
}

void ClawController::OnTriggerEnter2D(engine::Collider2D& other) {
  // Entering Grabbing below closes this gate, so another ball touched afterwards is ignored.
  if (currentState != ClawState::Descending) return;
  engine::GameObject* ball = other.gameObject();
  if (!ball->CompareTag(u"Ball")) return;
  engine::HingeJoint2D* joint = clawJoint.Get();
  engine::Rigidbody2D* body = other.AttachedRigidbody();
  SetState(ClawState::Grabbing);
  grabbedBall.Reset(ball);
  // Several balls may be copies of one template and share its name; any of them is right.
  const bool right = ball->Name() == gameObject()->Name();
  if (joint && body) {
    joint->connectedBody.Reset(body);
    joint->enableCollision = false;
    joint->useMotor = true;
    // With grabForce 2000 a wrong ball is held with 600.
    joint->maxMotorTorque = right ? grabForce : grabForce * kWrongShare;
    joint->SetEnabled(true);
  }
  if (right) {
    HZuvo::Me().PlayRight();
    ClawLog(u"ClawController", u"抓到了：" + ball->Name());
  } else {
    ClawLog(u"ClawController", u"抓住[" + ball->Name() + u"] 错");
    // Only a wrong ball is put on a timer.
    StartCoroutine(ReleaseAfterDelay(kReleaseDelay), "ReleaseAfterDelay");
  }
}

engine::Task ClawController::ReleaseAfterDelay(float delay) {
  co_await engine::Seconds(delay);
  HZuvo::Me().PlayWrong();
  // The loosening starts from the torque in force after the delay and falls in a straight line:
  // from 600 it is 300 after 0.15 s. The max below stops it at 0 when the last frame runs past
  // kLoosen.
  const float start = Torque();
  for (float t = 0; t < kLoosen;) {
    co_await engine::Seconds(0);
    t += engine::Engine::Current().Time().DeltaTime();
    if (engine::HingeJoint2D* joint = clawJoint.Get())
      joint->maxMotorTorque = start * std::max(0.f, 1 - t / kLoosen);
  }
  // Taken for the log before the Ref is cleared.
  const std::u16string name = grabbedBall ? grabbedBall->Name() : u"";
  if (engine::HingeJoint2D* joint = clawJoint.Get()) {
    joint->maxMotorTorque = 0;
    joint->connectedBody.Reset();
    joint->SetEnabled(false);
  }
  grabbedBall.Reset();
  ClawLog(u"ClawController", u"松开[" + name + u"]");
  SetState(ClawState::Ascending);
}

// ---- a ball -----------------------------------------------------------------------------------

void BallController::Describe(engine::FieldList<BallController>& f) {
  f.Field("bounciness", &BallController::bounciness).Field("friction", &BallController::friction);
}

void BallController::Update() {
  // The material is also the mark that this is done, so changing bounciness or friction after the
  // first update does not reach it.
  if (_material) return;
  _material = std::make_shared<engine::PhysicsMaterial2D>();
  _material->bounciness = bounciness;
  _material->friction = friction;
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->sharedMaterial = _material;
}

}  // namespace zuvo
