/*
 * Registers the FlowLineWordExitMono component first, then the family "字退场", whose callbacks
 * create and uninstall the FlowLineWordExit controller, so the template can be matched to its
 * controller.
 */
#include "study/08WordExit/WordExitRegistration.h"

#include "study/08WordExit/FlowLineWordExit.h"
#include "study/08WordExit/FlowLineWordExitMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterWordExit() {
  FlowLineWordExitMono::Register();
  GameFamily family;
  family.templates = {u"字退场"};
  family.controller = [] { FlowLineWordExit::Instance(); };
  family.sweepSlot = "FlowLineWordExit";
  family.uninstall = [] { FlowLineWordExit::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
