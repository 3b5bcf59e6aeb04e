/*
 * Calls each weapon class's own Register in turn, so a component's registered name and its by-name
 * methods stay defined beside the class, as in WeaponSwitcher.
 */
#include "study/WeaponRegistration.h"

#include "study/ArrowEffectBall.h"
#include "study/ArrowFly.h"
#include "study/CharacterAttack.h"
#include "study/GiveArrow.h"
#include "study/OnBullet.h"
#include "study/WeaponSwitcher.h"

namespace zuvo {

void RegisterWeapons() {
  CharacterAttack::Register();
  ArrowFly::Register();
  GiveArrow::Register();
  WeaponSwitcher::Register();
  ArrowEffectBall::Register();
  OnBullet::Register();
}

}  // namespace zuvo
