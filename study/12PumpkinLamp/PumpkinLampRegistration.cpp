/*
 * Makes the family known in one call: both component types are registered first, then a family
 * entry is moved into the current registry, with callbacks that reach the controller only when
 * they are run.
 */
#include "study/12PumpkinLamp/PumpkinLampRegistration.h"

#include "study/12PumpkinLamp/FlowLinePumpkinLamp.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampMono.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampOnEveryLamp.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterPumpkinLamp() {
  FlowLinePumpkinLampMono::Register();
  FlowLinePumpkinLampOnEveryLamp::Register();
  GameFamily family;
  family.templates = {u"南瓜灯"};
  family.controller = [] { FlowLinePumpkinLamp::Instance(); };
  family.sweepSlot = "FlowLinePumpkinLamp";
  family.uninstall = [] { FlowLinePumpkinLamp::Unistall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
