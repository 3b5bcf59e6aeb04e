/*
 * Forwards to the four road components' own Register functions, so a caller needs one call for the
 * whole set.
 */
#include "study/RoadGenerationRegistration.h"

#include "study/BrickResourcePool.h"
#include "study/GroundSpawner.h"
#include "study/ObjectPool.h"
#include "study/SpawnManager.h"

namespace zuvo {

void RegisterRoadGeneration() {
  ObjectPool::Register();
  GroundSpawner::Register();
  BrickResourcePool::Register();
  SpawnManager::Register();
}

}  // namespace zuvo
