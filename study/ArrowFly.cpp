/*
 * Carries an arrow from activation to rest. OnEnable clears what the last use left behind and
 * launches, and the Droop task bends the flight after _downTiming seconds. Triggers choose how the
 * flight ends: the ground freezes the arrow, while a door hands it to the Float task. Two flags
 * steer Tick: isInWind selects FloatStep, both off selects StopTest, and plain flight selects
 * neither. ArrowDamage hits enemies only while isCanDamege is set, which ArrowFly raises on reset
 * and clears on landing, at a door and in StopTest.
 */
#include "study/ArrowFly.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/WeaponHits.h"

namespace zuvo {

namespace {

constexpr int kArrowSoundGroup = 12;
constexpr int kArrowLaunchSound = 1;
constexpr int kArrowLandSound = 5;
constexpr float kArrowTrailTime = 0.8f;
constexpr float kArrowFloatDrag = 1000000;

float ArrowLerp(float a, float b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return a + (b - a) * t;
}

}  // namespace

void ArrowFly::Describe(engine::FieldList<ArrowFly>& f) {
  f.Field("isInWind", &ArrowFly::isInWind)
      .Field("isFlying", &ArrowFly::isFlying)
      .Field("_downSpeed", &ArrowFly::_downSpeed)
      .Field("_maxGravityScale", &ArrowFly::_maxGravityScale)
      .Field("_minGravityScale", &ArrowFly::_minGravityScale)
      .Field("_maxHeight", &ArrowFly::_maxHeight)
      .Field("_minHeight", &ArrowFly::_minHeight)
      .Field("_originGS", &ArrowFly::_originGS)
      .Field("_safeLine", &ArrowFly::_safeLine)
      .Field("_windDrag", &ArrowFly::_windDrag)
      .Field("_downTiming", &ArrowFly::_downTiming)
      .Field("_downPower", &ArrowFly::_downPower)
      .Field("_downCicle", &ArrowFly::_downCicle)
      .Field("_flySpeedX", &ArrowFly::_flySpeedX)
      .Field("_flySpeedY", &ArrowFly::_flySpeedY);
}

void ArrowFly::Register() {
  engine::ComponentType::Register<ArrowFly>("ArrowFly");
  engine::ComponentType::Register<ArrowDamage>("ArrowDamage");
}

engine::Rigidbody2D* ArrowFly::Body() const { return _arrowRB.Get(); }

void ArrowFly::Awake() {
  _arrowRB.Reset(GetComponent<engine::Rigidbody2D>());
}

void ArrowFly::ResetInObjectPool() { gameObject()->SetActive(false); }

// The reset must come first: Launch reads _flySpeedX and Droop later tests isFlying, which
// floating leaves at 0 and false.
void ArrowFly::OnEnable() {
  ResetFlight();
  Launch();
}

void ArrowFly::ResetFlight() {
  engine::GameObject* self = gameObject();
  engine::TweenManager::Current().Kill(engine::TweenId(self));
  isInWind = false;
  isFlying = true;
  _flySpeedX = 11;
  if (engine::Rigidbody2D* rb = Body()) {
    rb->SetDrag(0.06f);
    rb->SetAngularDrag(0);
    rb->SetGravityScale(0.05f);
    // Landing froze the body; with the constraints left on, the launch velocity would not move it.
    rb->SetConstraints(engine::RigidbodyConstraints2D::None);
  }
  if (auto* c = GetComponent<engine::Collider2D>()) {
    c->SetEnabled(true);
    c->isTrigger = true;
  }
  if (auto* d = GetComponent<ArrowDamage>()) d->isCanDamege = true;
  if (self->ChildCount() > 0)
    if (engine::GameObject* glow = self->Child(0)) {
      // The fade is killed before scale and active state are restored, or it would go on shrinking
      // the glow and switch it off.
      engine::TweenManager::Current().Kill(engine::TweenId(glow));
      glow->SetLocalScale({1, 1, 1});
      glow->SetActive(true);
    }
  if (engine::GameObject* line = self->Find(kTrailName))
    if (auto* trail = line->GetComponent<engine::TrailRenderer>()) {
      engine::TweenManager::Current().Kill(engine::TweenId(trail));
      trail->SetTime(kArrowTrailTime);
      // A pooled arrow starts a new trail where it is pulled.
      trail->Clear();
    }
  if (engine::GameObject* fix = self->Find(kFixColliderName)) fix->SetActive(false);
}

// With the defaults the target is -25 * (1 - 0.7) = -7.5, and 0.7 of the way there from 0 gives
// -5.25.
float ArrowFly::LaunchSpin() const {
  return ArrowLerp(0, _downCicle * (1 - _downSpeed), _downSpeed);
}

void ArrowFly::Launch() {
  HZuvo::Me().PlayAudioBySO(kArrowSoundGroup, kArrowLaunchSound, nullptr, 1);
  if (engine::Rigidbody2D* rb = Body()) {
    rb->SetVelocity({_flySpeedX, _flySpeedY});
    rb->SetAngularVelocity(LaunchSpin());
  }
  StartCoroutine(Droop(), "ArrowFly.Droop");
}

engine::Task ArrowFly::Droop() {
  co_await engine::Seconds(_downTiming);
  // Floating clears isFlying; drooping such an arrow would overwrite the gravity that FloatStep
  // sets.
  if (!isFlying || gameObject()->Name() == kStoredArrowName) co_return;
  engine::Rigidbody2D* rb = Body();
  if (!rb) co_return;
  // From the launch gravity 0.05 towards 0.7, by 0.7: 0.05 + 0.65 * 0.7 = 0.505 with the defaults.
  rb->SetGravityScale(ArrowLerp(rb->GravityScale(), _downPower, _downSpeed));
  const float rad = gameObject()->RotationZ() * std::numbers::pi_v<float> / 180.f;
  // Sine of half the angle, the z part of the rotation's quaternion and not an angle in degrees;
  // it lies within -1..1 and so hardly shifts the spin. For a level arrow it is 0, and the
  // defaults then give 0.3 of -25 / 0.3, which is -25 degrees per second.
  const float quatZ = std::sin(rad / 2);
  rb->SetAngularVelocity(ArrowLerp(quatZ, _downCicle / (1 - _downSpeed), 1 - _downSpeed));
}

void ArrowFly::Update() { Tick(); }

void ArrowFly::Tick() {
  if (isInWind) {
    FloatStep();
  } else if (!isFlying) {
    StopTest(kStopLimit);
  }
  // Tested after FloatStep, so above _maxHeight the drag of 0 replaces the _windDrag just set.
  // From then on _inWindArea keeps FloatStep from setting it again.
  if (gameObject()->Position().y > _maxHeight) {
    _inWindArea = true;
    if (engine::Rigidbody2D* rb = Body()) rb->SetDrag(0);
  }
}

void ArrowFly::FloatStep() {
  engine::Rigidbody2D* rb = Body();
  _flySpeedX = 0;
  if (rb && !_inWindArea) rb->SetDrag(_windDrag);
  isFlying = false;
  if (!rb) return;
  const float y = gameObject()->Position().y;
  // Without a parent the arrow drops: gravity becomes 5, and with isInWind off and isFlying false
  // the next Tick goes to StopTest.
  if (!gameObject()->Parent()) {
    rb->SetGravityScale(5);
    isInWind = false;
  } else if (y < _minHeight && !_inWindArea) {
    rb->SetGravityScale(_originGS);
  } else {
    // The band above _maxHeight is as tall as the one between the two limits. With _minHeight 1
    // and _maxHeight 3, top is 5; at y = 4, t is 0.5, so gravity scales of -0.5 and 0.5 give 0.
    // Lower down the arrow is lifted, higher up it is pulled down, and it hovers.
    const float top = 2 * _maxHeight - _minHeight;
    const float clamped = std::clamp(y, _maxHeight, top);
    const float t = top > _maxHeight ? (clamped - _maxHeight) / (top - _maxHeight) : 0.f;
    rb->SetGravityScale(ArrowLerp(_minGravityScale, _maxGravityScale, t));
  }
  rb->SetAngularDrag(kArrowFloatDrag);
}

void ArrowFly::StopTest(float limit) {
  if (gameObject()->Position().y >= limit || gameObject()->Parent()) return;
  TrailFade();
  if (auto* c = GetComponent<engine::Collider2D>()) c->isTrigger = true;
  if (auto* d = GetComponent<ArrowDamage>()) d->isCanDamege = false;
  if (engine::Rigidbody2D* rb = Body()) {
    rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    rb->SetConstraints(engine::RigidbodyConstraints2D::FreezePosition);
  }
  isFlying = false;
  SetEnabled(false);
}

void ArrowFly::TrailFade() {
  engine::GameObject* line = gameObject()->Find(kTrailName);
  auto* trail = line ? line->GetComponent<engine::TrailRenderer>() : nullptr;
  if (!trail) {
    GlowFade();
    return;
  }
  engine::Ref<engine::TrailRenderer> held(trail);
  engine::Ref<ArrowFly> self(this);
  // Targeted at the trail, so that ResetFlight can kill it by that id before the next flight.
  engine::TweenFloat(
      held, [held] { return held ? held->time : 0.f; },
      [held](float v) {
        if (held) held->SetTime(v);
      },
      0.f, 0.3f)
      .SetTarget(held)
      .OnComplete([self] {
        if (self) self->GlowFade();
      });
}

void ArrowFly::GlowFade() {
  engine::GameObject* self = gameObject();
  if (self->ChildCount() == 0) return;
  engine::GameObject* glow = self->Child(0);
  if (!glow || !glow->ActiveSelf()) return;
  engine::Ref<engine::GameObject> held(glow);
  engine::TweenScale(glow, 0.f, 0.5f).OnComplete([held] {
    if (held) held->SetActive(false);
  });
}

void ArrowFly::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  if (!g) return;
  if (g->CompareTag(u"Player")) {
    // Shot from inside the character's box it would hit it: it passes through everything.
    if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  } else if (g->CompareTag(u"Ground")) {
    if (auto* d = GetComponent<ArrowDamage>()) d->isCanDamege = false;
    TrailFade();
    GlowFade();
    if (engine::Rigidbody2D* rb = Body()) rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    if (!_hasGround) {
      _hasGround = true;
      HZuvo::Me().PlayAudioBySO(kArrowSoundGroup, kArrowLandSound, nullptr, 1);
    }
  } else if (g->CompareTag(u"Token")) {
    EnterDoor(*g);
  }
}

void ArrowFly::EnterDoor(engine::GameObject& door) {
  engine::GameObject* self = gameObject();
  if (engine::Rigidbody2D* rb = Body()) {
    rb->SetVelocity({0, 0});
    rb->SetGravityScale(0.15f);
  }
  const float doorX = door.Position().x;
  if (self->Position().x != doorX)
    engine::TweenMoveX(self, doorX, 0.5f).SetEase(engine::Ease::Linear);
  if (engine::GameObject* fix = self->Find(kFixColliderName)) fix->SetActive(true);
  if (auto* d = GetComponent<ArrowDamage>()) d->isCanDamege = false;
  TrailFade();
  StartCoroutine(Float(), "ArrowFly.Float");
}

engine::Task ArrowFly::Float() {
  engine::GameObject* self = gameObject();
  // Only the first second of this 3 s turn is used. From 0 degrees the easing has then covered 2 *
  // (1/3)^2 = 0.22 of -93, about -21 degrees, and the next tween goes on to -65.
  engine::Tween turn =
      engine::TweenRotate(self, {0, 0, -93}, 3.f).SetEase(engine::Ease::InOutQuad);
  co_await engine::Seconds(0.2);
  // Hands the arrow to FloatStep through Tick; it needs a parent by now, or FloatStep drops it.
  isInWind = true;
  isFlying = false;
  co_await engine::Seconds(0.8);
  turn.Kill();
  engine::TweenRotate(gameObject(), {0, 0, -65}, 0.75f).SetEase(engine::Ease::InOutQuad);
}

// ---- ArrowDamage ----------------------------------------------------------------------------

void ArrowDamage::Describe(engine::FieldList<ArrowDamage>& f) {
  f.Field("_arrowSprite", &ArrowDamage::_arrowSprite)
      .Field("_speed", &ArrowDamage::_speed)
      .Field("enemyLayers", &ArrowDamage::enemyLayers)
      .Field("_damage", &ArrowDamage::_damage);
}

void ArrowDamage::StartMoving(engine::Vec2 direction) {
  _direction = direction;
  if (engine::GameObject* s = _arrowSprite.Get()) {
    const float deg = std::atan2(direction.y, direction.x) * 180.f / std::numbers::pi_v<float>;
    // The sprite points up at rotation 0, so 90 degrees come off: direction (1, 0) gives 0 - 90 =
    // -90, direction (0, 1) gives 0.
    s->SetRotationZ(deg - 90.f);
  }
  _isTraveling = true;
}

void ArrowDamage::Move(float dt) {
  // The direction is not normalised, so its length scales the speed: (2, 0) with _speed 3 covers 6
  // units a second.
  gameObject()->Translate({_direction.x * _speed * dt, _direction.y * _speed * dt, 0});
}

void ArrowDamage::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  if (!g || !g->CompareTag(u"Enemy") || !isCanDamege) return;
  WeaponHits::ArrowHitsEnemy(*g, *gameObject());
  _isTraveling = false;
  engine::Destroy(gameObject());
}

}  // namespace zuvo
