/*
 * Registers the puzzle's types, the card and slot components included, through one call, then a
 * family whose lambdas touch FlowLineGameFeiHuaLing only when the controller or the uninstall is
 * asked for.
 */
#include "study/07FeiHuaLing/FeiHuaLingRegistration.h"

#include "study/07FeiHuaLing/FlowLineGameFeiHuaLing.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLingMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterFeiHuaLing() {
  FlowLineGameFeiHuaLingMono::Register();
  GameFamily family;
  family.templates = {u"06飞花令"};
  family.controller = [] { FlowLineGameFeiHuaLing::Instance(); };
  family.sweepSlot = "FlowLineGameFeiHuaLing";
  family.uninstall = [] { FlowLineGameFeiHuaLing::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
