/*
 * Schedules the destruction once, in Awake, so later changes to destroyAfterTime have no effect.
 */
#include "study/AutoDestroy.h"

#include "engine/core/GameObject.h"

namespace zuvo {

void AutoDestroy::Register() {
  engine::ComponentType::Register<AutoDestroy>("AutoDestroy");
}

void AutoDestroy::Awake() {
  engine::Destroy(gameObject(), destroyAfterTime);
}

}  // namespace zuvo
