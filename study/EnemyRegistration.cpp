/*
 * Gathers the road enemies' type registrations behind one call, so that start-up code needs none
 * of their headers.
 */
#include "study/EnemyRegistration.h"

#include "engine/core/ComponentType.h"
#include "study/EnemyAIMono.h"
#include "study/EnemyDie.h"
#include "study/EnemyMasterMono.h"
#include "study/Health.h"

namespace zuvo {

void RegisterEnemies() {
  EnemyAIMono::Register();
  Health::Register();
  EnemyDie::Register();
  engine::ComponentType::Register<EnemyMasterMono>("EnemyMasterMono");
}

}  // namespace zuvo
