#pragma once
// The road weapons' component types and their methods by name: CharacterAttack, ArrowFly,
// ArrowDamage, GiveArrow, WeaponSwitcher, ArrowEffectBall and OnBullet.
namespace zuvo {

void RegisterWeapons();

}  // namespace zuvo
