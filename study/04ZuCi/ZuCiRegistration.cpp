/*
 * Registers the component types first, then hands the registry one family entry that ties the
 * template name to starting the controller, naming its sweep slot and uninstalling it again.
 */
#include "study/04ZuCi/ZuCiRegistration.h"

#include "engine/core/ComponentType.h"
#include "engine/render/ui/Methods.h"
#include "study/04ZuCi/FlowLineGameZuCi.h"
#include "study/04ZuCi/FlowLineGameZuCiMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterZuCi() {
  FlowLineGameZuCiMono::Register();
  GameFamily family;
  family.templates = {u"03组词"};
  family.controller = [] { FlowLineGameZuCi::Instance(); };
  family.sweepSlot = "FlowLineGameZuCi";
  family.uninstall = [] { FlowLineGameZuCi::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
