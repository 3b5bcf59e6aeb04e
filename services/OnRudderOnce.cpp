/*
 * Turns drag events on a wheel into angle steps, and a release into a timed exit. OnDragMe points
 * the wheel at the finger, then OnDragRudder compares the new angle with stored ones and fires the
 * callbacks; FixedUpdate measures speed against its own stored angle. OnDropMe starts a countdown
 * and a slow spin, which a new pick or drag cancels. The countdown's end and a completed loop meet
 * in one guarded method that sends the wheel home and off the screen.
 */
#include "services/OnRudderOnce.h"

#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/GameManager.h"

namespace zuvo {

namespace {
constexpr float kPropStep = 10;
// Degrees per rendered frame, not per second: about 48 a second at 60 frames.
constexpr float kAutoRotationPerFrame = 0.8f;
constexpr double kHomeSoundDelay = 0.5;
}  // namespace

void OnRudderOnce::Describe(engine::FieldList<OnRudderOnce>& f) { DescribeRudder(f); }

float OnRudderOnce::Angle() const {
  float a = 360.f - gameObject()->RotationZ();
  a = std::fmod(a, 360.f);
  if (a < 0) a += 360.f;
  return a;
}

// From 350 to 10 the change is -340: its size is over 180, so the negative sign means the wheel
// passed 0 going clockwise.
bool OnRudderOnce::IsClockwise(float d) {
  return std::fabs(d) < 180 ? d > 0 : d < 0;
}

void OnRudderOnce::Start() {
  OnEverybody::Start();
  float a = Angle();
  _currentAngle = _previousAngle = _lastAngle = _current = _last = a;
}

void OnRudderOnce::OnPickMe() {
  if (hasCompletedLoop) return;
  _dropFired_zandor_20260902 = false;
  // The wheel may have spun by itself since the last drag; without fresh references that turn
  // would count as the finger's.
  float a = Angle();
  _previousAngle = _lastAngle = _currentAngle = _current = _last = a;
  ResetCountDown();
  Invoke(onPickMe);
}

void OnRudderOnce::ResetCountDown() {
  StopCountDown_zandor_20260902();
  if (_autoRotation.IsRunning()) StopCoroutine(_autoRotation);
  _autoRotation = {};
  CircleHealthBar* ring = sliderBar.Get();
  // Every drag event comes through here, so a full ring is left alone. The draining tween is
  // killed before the refill, or it would pull the value down again and hide the ring at its end.
  if (ring && ring->gameObject()->ActiveInHierarchy() && ring->healthValue != 100) {
    engine::TweenManager::Current().Kill(ring->gameObject());
    ring->healthValue = 100;
    ring->Show();
  }
  if (engine::GameObject* p = circleParticals.Get()) p->SetActive(false);
}

void OnRudderOnce::StopCountDown_zandor_20260902() {
  if (_countDownCo_zandor_20260902.IsRunning()) StopCoroutine(_countDownCo_zandor_20260902);
  _countDownCo_zandor_20260902 = {};
}

float OnRudderOnce::WorldRadius() const {
  engine::Vec3 s = gameObject()->LossyScale();
  float scale = std::max(std::fabs(s.x), std::fabs(s.y));
  if (auto* c = gameObject()->GetComponent<engine::CircleCollider2D>()) return c->radius * scale;
  if (auto* h = gameObject()->GetComponent<engine::HitShape2D>()) return h->radius * scale;
  return 0;
}

void OnRudderOnce::FaceThePointer() {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  engine::Vec2 p = engine::Input::MousePosition();
  engine::Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
  engine::Vec3 centre = gameObject()->Position();
  float dx = w.x - centre.x, dy = w.y - centre.y;
  // At the centre the direction is undefined: an arbitrary angle would be a false step.
  float dead = WorldRadius() * kDeadZone;
  if (std::sqrt(dx * dx + dy * dy) <= std::max(dead, 1e-6f)) return;
  // A finger straight above the centre gives 90 degrees, less 90 is rotation 0: the wheel's upper
  // side follows the finger.
  float degrees = std::atan2(dy, dx) * 180.f / 3.14159265358979f - 90.f;
  gameObject()->SetRotationZ(degrees);
}

void OnRudderOnce::OnDragMe() {
  if (hasCompletedLoop) return;
  _isDrag = true;
  ResetCountDown();
  FaceThePointer();
  OnDragRudder();
  Invoke(onDragMe);
}

void OnRudderOnce::OnDragRudder() {
  float a = Angle();
  _currentAngle = a;
  float d = a - _lastAngle;
  // Measured from its own reference, so these 10 degree steps and the intervalAngle steps do not
  // disturb each other.
  if (std::fabs(d) >= kPropStep) {
    Invoke(IsClockwise(d) ? propTurnWise : propTurnAntiWise);
    _lastAngle = a;
  }
  float s = a - _previousAngle;
  // With 23.5 and a reference of 10, an angle of 30 waits and one of 34 is a step. The reference
  // then becomes 34, so the surplus is not carried over.
  if (std::fabs(s) < intervalAngle) return;
  if (IsClockwise(s))
    TurnClockWise();
  else
    TurnAntiClockWise();
  _previousAngle = a;
  if (autoEndAfterOneLoop && !sectorValues.empty()) {
    // Steps in either sense count, and only the number of values matters here: with 8 of them the
    // eighth step ends the turn.
    if (++currentSectorIndex >= static_cast<int>(sectorValues.size())) {
      currentSectorIndex = 0;
      hasCompletedLoop = true;
      EndRotation();
    }
  }
}

void OnRudderOnce::FixedUpdate() {
  if (!_isDrag) return;
  const float dt = engine::Engine::Current().Time().FixedDeltaTime();
  float a = Angle();
  _current = a;
  float d = a - _last;
  Invoke(IsClockwise(d) ? lineTurnWise : lineTurnAntiWise);
  // The shorter way round: a step across 0/360 is a small one.
  float change = std::fabs(d);
  if (change > 180) change = 360 - change;
  if (change > 0) {
    runningSpeed = change;
    _stillFor = 0;
  } else {
    _stillFor += dt;
    if (_stillFor >= kStillSeconds) runningSpeed = 0;
  }
  _last = a;
}

void OnRudderOnce::TurnClockWise() {
  PlayAudioAndVibration(true);
  Invoke(turnClockWise);
  if (_needShow) SetFireWorks(nullptr);
}

void OnRudderOnce::TurnAntiClockWise() {
  PlayAudioAndVibration(false);
  Invoke(turnAntiClockWise);
  if (_needShow) SetFireWorks(nullptr);
}

void OnRudderOnce::PlayAudioAndVibration(bool clockwise) {
  if (clockwise)
    HZuvo::Me().PlayAudioBySO(2, 4, nullptr, 1);
  else
    HZuvo::Me().PlayAudioBySO(4, 13, nullptr, 1);
  GameManager::Instance().Vibration();
}

void OnRudderOnce::SetFireWorks(engine::GameObject* firework) {
  if (!firework)
    firework = HZuvo::Me().CreateParticlesThenDestroy(kFirework, gameObject()->Root(), true);
  if (!firework) return;
  if (engine::Camera* cam = engine::Camera::Main()) {
    firework->SetPosition(cam->ScreenToWorldPoint({cam->PixelWidth() / 2.f, 0, 72}));
  }
  std::string layer = engine::ToUtf8(_fireworkLayer);
  for (auto* ps : firework->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    ps->SetSortingLayerName(layer);
    ps->SetSortingOrder(-1);
  }
  if (auto* root = firework->GetComponent<engine::ParticleSystem>()) {
    // The particles' lifetime grows with the screen's y size: at 1242, x is 0.37 and the range
    // about 0.344 to 0.396.
    float x = HZuvo::GetCurrentScreenSize().y * 0.37f / 1242.f;
    root->main.startLifetime = engine::MinMaxFloat::Between(x * 0.93f, x * 1.07f);
  }
}

// callNowOnDrop runs at the release itself, onDropMe only when the countdown ends; a new pick in
// between cancels that end.
void OnRudderOnce::OnDropMe() {
  if (hasCompletedLoop) return;
  _isDrag = false;
  Invoke(callNowOnDrop);
  StopCountDown_zandor_20260902();
  // The task's first part runs at once: without a ring the end is reported inside the release.
  _countDownCo_zandor_20260902 = StartCoroutine(CountDown(), "CountDown");
  BeginAutoRotation();
}

engine::Task OnRudderOnce::CountDown() {
  CircleHealthBar* ring = sliderBar.Get();
  if (!ring) {
    _countDownCo_zandor_20260902 = {};
    FireDropOnce_zandor_20260902();
    co_return;
  }
  ring->gameObject()->SetActive(true);
  engine::Ref<engine::GameObject> ringObject(ring->gameObject());
  ring->DOValue(0, countDownSeconds).OnComplete([ringObject] {
    if (engine::GameObject* g = ringObject.Get()) g->SetActive(false);
  });
  // This timer decides the end, not the ring's tween. A countdown of 0 still waits one frame,
  // because the loop runs while left is 0 or more.
  float left = countDownSeconds;
  while (left >= 0) {
    co_await engine::NextFrame();
    left -= engine::Engine::Current().Time().DeltaTime();
  }
  // Cleared before the report, so IsCountingDown is already false inside onDropMe.
  _countDownCo_zandor_20260902 = {};
  FireDropOnce_zandor_20260902();
}

// The countdown and a completed loop can both arrive here; the flag lets the first through, and
// the next pick arms it again.
void OnRudderOnce::FireDropOnce_zandor_20260902() {
  if (_dropFired_zandor_20260902) {
    HZuvo::Me().AddOpList(u"船舵重复抬手");
    return;
  }
  _dropFired_zandor_20260902 = true;
  GoHome();
  Invoke(onDropMe);
}

void OnRudderOnce::SetPickable(bool on) {
  if (auto* c = gameObject()->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(on);
  if (auto* h = gameObject()->GetComponent<engine::HitShape2D>()) h->SetEnabled(on);
}

void OnRudderOnce::GoHome() {
  // Picking is switched off first, or a touch on the way home could start a new drag against the
  // tween.
  SetPickable(false);
  // Bound to the wheel: a wheel destroyed meanwhile plays nothing.
  HZuvoExtension::MyInvoke(
      this, [] { HZuvo::Me().PlayAudioBySO(0, 1, nullptr, 1); }, kHomeSoundDelay);
  engine::Ref<OnRudderOnce> me(this);
  engine::TweenRotate(gameObject(), {0, 0, 0}, 0.8f, engine::RotateMode::Shortest)
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([me] {
        if (OnRudderOnce* wheel = me.Get()) wheel->MoveOutOfScreen();
      });
}

void OnRudderOnce::MoveOutOfScreen() {
  engine::GameObject* parent = gameObject()->Parent();
  if (!parent) {
    engine::Log::Warning("[OnRudderOnce] " + engine::ToUtf8(gameObject()->Name()) +
                         " has no parent: it stays where it is");
    return;
  }
  engine::TweenLocalMoveX(parent, 7 * parent->LocalScale().x, 1)
      .SetRelative()
      .SetEase(engine::Ease::InBack)
      .SetLink(gameObject());
}

void OnRudderOnce::BeginAutoRotation() {
  IDebug::Debug::Log(u"开始自转");
  if (_autoRotation.IsRunning()) StopCoroutine(_autoRotation);
  _autoRotation = StartCoroutine(AutoRotation(), "AutoRotation");
}

engine::Task OnRudderOnce::AutoRotation() {
  while (true) {
    engine::Vec3 e = gameObject()->LocalEulerAngles();
    // Adding to z lowers Angle(), so the free spin is anticlockwise. The loop has no end of its
    // own; ResetCountDown stops it.
    gameObject()->SetLocalEulerAngles({0, 0, e.z + kAutoRotationPerFrame});
    co_await engine::NextFrame();
  }
}

void OnRudderOnce::EndRotation() {
  IDebug::Debug::Log(u"完成了一个完整循环，结束旋转");
  // A countdown still running would report the end a second time.
  StopCountDown_zandor_20260902();
  FireDropOnce_zandor_20260902();
}

void OnRudderOnce::PutOnGround(float y) {
  engine::GameObject* parent = gameObject()->Parent();
  if (!parent) {
    engine::Log::Warning("[OnRudderOnce] " + engine::ToUtf8(gameObject()->Name()) +
                         " has no parent to place");
    return;
  }
  engine::Vec3 p = parent->Position();
  parent->SetPosition({p.x, y, p.z});
}

void OnRudderOnce::NeedShowFirework(std::u16string_view sortingLayerName) {
  _fireworkLayer = sortingLayerName;
  _needShow = true;
}

// Starts a new count: after a completed loop, OnPickMe, OnDragMe and OnDropMe no longer return
// early.
void OnRudderOnce::SetSectorValues(std::vector<std::u16string> values) {
  sectorValues = std::move(values);
  currentSectorIndex = 0;
  hasCompletedLoop = false;
}

// The ring's object is destroyed together with the wheel, wherever it hangs in the scene.
void OnRudderOnce::OnDestroy() {
  if (CircleHealthBar* ring = sliderBar.Get()) engine::Destroy(ring->gameObject());
}

}  // namespace zuvo
