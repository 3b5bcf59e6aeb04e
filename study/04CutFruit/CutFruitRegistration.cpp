/*
 * Registers the cut-fruit component types, then a game family whose callbacks bring up the
 * controller through Instance() and remove it through Uninstall().
 */
#include "study/04CutFruit/CutFruitRegistration.h"

#include "study/04CutFruit/FlowLineCutFruit.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterCutFruit() {
  FlowLineCutFruitMono::Register();
  GameFamily family;
  family.templates = {u"切水果复习"};
  family.controller = [] { FlowLineCutFruit::Instance(); };
  family.sweepSlot = "FlowLineCutFruit";
  family.uninstall = [] { FlowLineCutFruit::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
