/*
 * Counts damage down and tells the rest of the enemy through events. TakeDamage only lowers the
 * number; Update notices on a later check that it has run out and raises deathEvent. HitByArrow
 * goes through TakeDamage first and then places effects from the shared ObjectPool. Die stands
 * apart: it is registered by name, and none of these methods calls it.
 */
#include "study/Health.h"

#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Methods.h"
#include "study/EnemyDie.h"

namespace zuvo {

namespace {

constexpr int kHitSoundGroup = 12;
constexpr int kArrowHitSound = 4;

}  // namespace

void Health::Describe(engine::FieldList<Health>& f) {
  f.Field("maxHealth", &Health::maxHealth)
      .Field("currentHealth", &Health::currentHealth)
      .Field("armor", &Health::armor)
      .Field("m_bloodParticle", &Health::m_bloodParticle)
      .Field("healthBarDamageTakenEvent", &Health::healthBarDamageTakenEvent)
      .Field("deathEvent", &Health::deathEvent)
      .Field("damgaeTakenEvent", &Health::damgaeTakenEvent);
}

void Health::Register() {
  engine::ComponentType::Register<Health>("Health");
  engine::Methods::Register<Health>("TakeDamage", &Health::TakeDamage);
  engine::Methods::Register<Health>("Die", &Health::Die);
}

void Health::Start() {
  // Overwrites the authored currentHealth, so maxHealth alone decides the starting value.
  currentHealth = static_cast<float>(maxHealth);
}

void Health::Update() {
  if (_isdead && currentHealth <= 0) {
    // The flag is true until the death and cleared here, so later frames with health still at or
    // below 0 do not raise the event again.
    _isdead = false;
    deathEvent.Invoke();
  }
}

void Health::TakeDamage(float damage) {
  healthBarDamageTakenEvent.Invoke();
  damgaeTakenEvent.Invoke();
  // The authored events above run before the subtraction, so their listeners still read the old
  // health; damageEvent comes after it. From 4 of 4, a hit of 1 raises 0.25.
  currentHealth -= damage;
  // A template with no health at all loses everything at the first hit.
  const float fraction = maxHealth > 0 ? 1 - currentHealth / static_cast<float>(maxHealth) : 1;
  damageEvent.Raise(fraction);
}

void Health::ApplyEffects(float x, float y) {
  const engine::Vec3 at{x, y, 0};
  if (engine::GameObject* blood = m_bloodParticle.Get()) {
    if (engine::GameObject* copy = engine::Instantiate(blood, at)) {
      float life = 0;
      if (auto* ps = copy->GetComponent<engine::ParticleSystem>()) life = ps->main.duration;
      // Without a ParticleSystem on the copy itself `life` is still 0, so the copy gets no extra
      // time.
      engine::Destroy(copy, life);
    }
  }
  if (ObjectPool* pool = ObjectPool::Instance().Get()) pool->PullFromPool(kFlashEffect, at);
}

void Health::Die() {
  if (EnemyDie* die = GetComponent<EnemyDie>()) {
    die->ToDie();
    return;
  }
  engine::Log::Warning(u"[Health] " + gameObject()->Name() + u" has no EnemyDie: no death");
}

std::u16string Health::ArrowKindOf(std::u16string_view arrowName) {
  // "[箭-水]" gives "水". Without a dash the result is empty; without a "]" it is everything after
  // the dash.
  const size_t dash = arrowName.find(u'-');
  if (dash == std::u16string_view::npos) return {};
  std::u16string_view rest = arrowName.substr(dash + 1);
  return std::u16string(rest.substr(0, rest.find(u']')));
}

void Health::HitByArrow(engine::GameObject& arrow) {
  HZuvo::Me().PlayAudioBySO(kHitSoundGroup, kArrowHitSound, nullptr, 1);
  TakeDamage(kArrowDamage);
  const std::u16string& name = arrow.Name();
  const engine::Vec3 at = gameObject()->Position();
  if (name.find(u'水') != std::u16string::npos || name.find(u'土') != std::u16string::npos)
    ApplyEffects(at.x, at.y);
  ObjectPool* pool = ObjectPool::Instance().Get();
  if (!pool) return;
  engine::GameObject* effect =
      pool->PullFromPool(std::u16string(kHitEffectPrefix) + ArrowKindOf(name), at);
  if (!effect) return;
  // The damage is already taken here: an enemy going from 2 to 1 carries the effect along, one
  // going from 1 to 0 leaves it unattached.
  if (currentHealth >= 1) effect->SetParent(gameObject(), true);
  engine::Ref<engine::GameObject> held(effect);
  HZuvoExtension::MyInvoke(
      this,
      [held] {
        if (engine::GameObject* g = held.Get()) g->SetActive(false);
      },
      kHitEffectSeconds);
}

}  // namespace zuvo
