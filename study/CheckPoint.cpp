/*
 * Registers the checkpoint and its two contact methods by name; those methods do nothing, and the
 * task form finishes at once, ignoring its bonus.
 */
#include "study/CheckPoint.h"

#include "engine/render/ui/Methods.h"

namespace zuvo {

void CheckPoint::Register() {
  engine::ComponentType::Register<CheckPoint>("CheckPoint");
  engine::Methods::Register<CheckPoint>("PlayerHitCheckPoint", &CheckPoint::PlayerHitCheckPoint);
  engine::Methods::Register<CheckPoint>("PlayerLeftCheckPoint", &CheckPoint::PlayerLeftCheckPoint);
}

engine::Task CheckPoint::PlayerHitCheckPointCo(int /*bonus*/) {
  co_return;
}

}  // namespace zuvo
