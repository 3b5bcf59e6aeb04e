#pragma once
// What the weapons do to what they strike: an enemy's health and a roadside poem. Kept in one
// place so that the bow, the stick and the bullet treat targets alike.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zuvo::WeaponHits {

// Whether the object carries an enemy's health.
bool IsEnemy(engine::GameObject& object);
// The stick's or a bullet's damage.
void DamageEnemy(engine::GameObject& enemy, float damage);
// The hit's blood and flash at the point.
void EnemyEffects(engine::GameObject& enemy, engine::Vec2 at);
// An arrow's hit on an enemy.
void ArrowHitsEnemy(engine::GameObject& enemy, engine::GameObject& arrow);
// Whether the object is a roadside poem.
bool IsPoem(engine::GameObject& object);
// The poem met by `by` (an arrow, or the character renamed "拳头").
void HitPoem(engine::GameObject& poem, engine::GameObject& by);

}  // namespace zuvo::WeaponHits
