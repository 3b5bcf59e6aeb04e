/*
 * Drives a pooled bullet from activation to its end. The object's name carries its state: the pool
 * writes a running number into it, OnEnable turns that number into a picture and may add the red
 * bean mark, and the hit handlers and End read the mark back. Each update counts down the lifetime
 * and moves the bullet; running out of time, a link door or an enemy all finish in End.
 */
#include "study/OnBullet.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/HZuvo.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/WeaponHits.h"

namespace zuvo {

void OnBullet::Describe(engine::FieldList<OnBullet>& f) {
  f.Field("bulletSprites", &OnBullet::bulletSprites)
      .Field("DestroyEffect", &OnBullet::DestroyEffect)
      .Field("soundHitNothing", &OnBullet::soundHitNothing)
      .Field("_speed", &OnBullet::_speed)
      .Field("_damageToEnemy", &OnBullet::_damageToEnemy);
}

void OnBullet::Register() { engine::ComponentType::Register<OnBullet>("OnBullet"); }

void OnBullet::ResetInObjectPool() {
  // Clearing the name also drops a red bean mark from the previous flight, and deactivating makes
  // the pool's later activation run OnEnable again.
  gameObject()->SetName(u"");
  gameObject()->SetActive(false);
}

int OnBullet::NumberInName(std::u16string_view name) {
  const size_t at = name.rfind(u"_id");
  if (at == std::u16string_view::npos) return 0;
  const std::string digits = engine::ToUtf8(name.substr(at + 3));
  int n = 0;
  // Parsing stops at the first non-digit, so "_id7红豆" gives 7. Text that is no number, or one too
  // large for an int, leaves n at 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n < 0 ? 0 : n;
}

bool OnBullet::IsRedBean() const {
  return gameObject()->Name().find(kRedBean) != std::u16string::npos;
}

void OnBullet::OnEnable() {
  _timeToLive = LIFE_TIME;
  if (bulletSprites.empty()) return;
  // The modulo cycles through the pictures: number 7 with three sprites picks index 1.
  // NumberInName never returns a negative, which the unsigned cast relies on.
  const auto& sprite =
      bulletSprites[static_cast<size_t>(NumberInName(gameObject()->Name())) % bulletSprites.size()];
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
  if (sprite && engine::ToUtf16(sprite->SpriteName()).find(kRedBean) != std::u16string::npos &&
      !IsRedBean())
    gameObject()->SetName(gameObject()->Name() + std::u16string(kRedBean));
}

void OnBullet::Update() { Tick(engine::Engine::Current().Time().DeltaTime()); }

void OnBullet::Tick(float dt) {
  _timeToLive -= dt;
  if (_timeToLive <= 0) {
    End();
    return;
  }
  engine::GameObject* self = gameObject();
  // The object's own x direction in world space, with its scale still in it; dividing by the
  // length below takes the scale out.
  const engine::Vec3 axis = self->TransformPoint({1, 0, 0}) - self->Position();
  const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y);
  // An axis with no extent in the x-y plane would divide by zero. The bullet then stands still but
  // still times out.
  if (len <= 0) return;
  // The speed is doubled: at 3 the bullet covers 6 units a second. An axis of length 2 and dt 0.5
  // give a step of 1.5, so it moves 3 units.
  const float step = 2 * _speed * dt / len;
  self->SetPosition(self->Position() + engine::Vec3{axis.x * step, axis.y * step, 0});
}

void OnBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  if (!g || !g->CompareTag(u"Token")) return;
  if (IsRedBean())
    if (FlowLineStudySceneMono* s = FlowLineGeneral::Instance().studySceneMono.Get())
      s->ShowCurrentWord(g->Position());
  End();
}

void OnBullet::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* g = collision.gameObject.Get();
  if (!g || !WeaponHits::IsEnemy(*g)) return;
  WeaponHits::DamageEnemy(*g, _damageToEnemy);
  HZuvo::Me().PlayOnce(soundHitNothing, nullptr, 0.5f);
  End();
}

void OnBullet::End() {
  engine::GameObject* self = gameObject();
  if (IsRedBean())
    if (engine::GameObject* effect = DestroyEffect.Get())
      engine::Instantiate(effect, self->Position());
  // Deactivated rather than destroyed, so the ring can hand the bullet out again.
  self->SetActive(false);
}

}  // namespace zuvo
