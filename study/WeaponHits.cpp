/*
 * Passes a weapon's strike on to the component that handles it on the struck object: Health for
 * enemies, FeiHuaLingOnRoad for poems. Nothing is kept between calls, as each one looks its
 * component up afresh. The actions do nothing when it is absent, so callers need not test the
 * target first.
 */
#include "study/WeaponHits.h"

#include "engine/core/GameObject.h"
#include "study/FeiHuaLingOnRoad.h"
#include "study/Health.h"

namespace zuvo::WeaponHits {

bool IsEnemy(engine::GameObject& object) { return object.GetComponent<Health>() != nullptr; }

void DamageEnemy(engine::GameObject& enemy, float damage) {
  if (Health* h = enemy.GetComponent<Health>()) h->TakeDamage(damage);
}

void EnemyEffects(engine::GameObject& enemy, engine::Vec2 at) {
  if (Health* h = enemy.GetComponent<Health>()) h->ApplyEffects(at.x, at.y);
}

void ArrowHitsEnemy(engine::GameObject& enemy, engine::GameObject& arrow) {
  if (Health* h = enemy.GetComponent<Health>()) h->HitByArrow(arrow);
}

bool IsPoem(engine::GameObject& object) {
  return object.GetComponent<FeiHuaLingOnRoad>() != nullptr;
}

void HitPoem(engine::GameObject& poem, engine::GameObject& by) {
  if (FeiHuaLingOnRoad* f = poem.GetComponent<FeiHuaLingOnRoad>()) f->HitByOther(&by);
}

}  // namespace zuvo::WeaponHits
