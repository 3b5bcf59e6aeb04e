/*
 * Registers the two component types and then a family whose lambdas reach FlowLineCultureWiki only
 * when they are called, so registering neither asks for the controller nor uninstalls it.
 */
#include "study/06WiKi/WikiRegistration.h"

#include "study/06WiKi/FlowLineCultureWiki.h"
#include "study/06WiKi/FlowLineCultureWikiMono.h"
#include "study/06WiKi/GameCultureWikiOnRudder.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterCultureWiki() {
  FlowLineCultureWikiMono::Register();
  GameCultureWikiOnRudder::Register();
  GameFamily family;
  family.templates = {u"05百科"};
  family.controller = [] { FlowLineCultureWiki::Instance(); };
  family.sweepSlot = "FlowLineCultureWiki";
  family.uninstall = [] { FlowLineCultureWiki::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
