/*
 * Chains both types' own Register calls, so callers include neither header.
 */
#include "study/LinkDoorRegistration.h"

#include "study/LinkTriggerDetector.h"
#include "study/SectionTrigger.h"

namespace zuvo {

void RegisterLinkDoors() {
  LinkTriggerDetector::Register();
  SectionTrigger::Register();
}

}  // namespace zuvo
