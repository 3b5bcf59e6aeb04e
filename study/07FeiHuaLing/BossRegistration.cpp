/*
 * Registers the boss component and a family without a controller: only the template, sweep slot
 * and uninstall call are set.
 */
#include "study/07FeiHuaLing/BossRegistration.h"

#include "study/07FeiHuaLing/GameBoss.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterGameBoss() {
  GameBoss::Register();
  GameFamily family;
  family.templates = {u"08大关卡"};
  family.sweepSlot = "GameBoss";
  family.uninstall = [] { GameBoss::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
