/*
 * Registers the component first, then gives the registry a family whose callbacks obtain the
 * controller when the game is wanted and uninstall it at a sweep.
 */
#include "study/05SoulLink/SoulLinkRegistration.h"

#include "study/05SoulLink/FlowLineSoulLink.h"
#include "study/05SoulLink/FlowLineSoulLinkMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterSoulLink() {
  FlowLineSoulLinkMono::Register();
  GameFamily family;
  family.templates = {u"偏旁魂环"};
  family.controller = [] { FlowLineSoulLink::Instance(); };
  family.sweepSlot = "FlowLineSoulLink";
  family.uninstall = [] { FlowLineSoulLink::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
