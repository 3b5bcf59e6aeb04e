/*
 * Registers the FlowLineRecogWordMono component first, then gives the game registry one family,
 * whose callbacks create the FlowLineRecogWord controller on demand and uninstall it under its
 * sweep slot name.
 */
#include "study/07RecogWord/RecogWordRegistration.h"

#include "study/07RecogWord/FlowLineRecogWord.h"
#include "study/07RecogWord/FlowLineRecogWordMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterRecogWord() {
  FlowLineRecogWordMono::Register();
  GameFamily family;
  family.templates = {u"桥上认字复习"};
  family.controller = [] { FlowLineRecogWord::Instance(); };
  family.sweepSlot = "FlowLineRecogWord";
  family.uninstall = [] { FlowLineRecogWord::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
