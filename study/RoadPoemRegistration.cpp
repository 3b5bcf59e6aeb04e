/*
 * Hands over to FeiHuaLingOnRoad::Register, the one component type registered here.
 */
#include "study/RoadPoemRegistration.h"

#include "study/FeiHuaLingOnRoad.h"

namespace zuvo {

void RegisterRoadPoems() {
  FeiHuaLingOnRoad::Register();
}

}  // namespace zuvo
