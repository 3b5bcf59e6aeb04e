/*
 * Gathers the registration of four road components into one call, each type registering itself
 * through its static Register.
 */
#include "study/RoadControlsRegistration.h"

#include "study/AnimationTrigger.h"
#include "study/AutoDestroy.h"
#include "study/CheckPoint.h"
#include "study/ControllerInput.h"

namespace zuvo {

void RegisterRoadControls() {
  ControllerInput::Register();
  AnimationTrigger::Register();
  AutoDestroy::Register();
  CheckPoint::Register();
}

}  // namespace zuvo
