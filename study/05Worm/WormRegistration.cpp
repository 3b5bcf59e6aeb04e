/*
 * Registers the component types, then hands the game registry a family built from one template
 * name, a sweep slot and two callbacks.
 */
#include "study/05Worm/WormRegistration.h"

#include "study/05Worm/FlowLineGameWorm.h"
#include "study/05Worm/FlowLineGameWormMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterWorm() {
  FlowLineGameWormMono::Register();
  GameFamily family;
  family.templates = {u"04毛毛虫"};
  // The lambda defers the Instance() call until it is invoked.
  family.controller = [] { FlowLineGameWorm::Instance(); };
  family.sweepSlot = "FlowLineGameWorm";
  family.uninstall = [] { FlowLineGameWorm::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
