/*
 * Runs the component registration, then moves one family holding both template names and the sweep
 * slot into the current game registry.
 */
#include "study/13OpenGiftBox/OpenGiftBoxRegistration.h"

#include "study/13OpenGiftBox/FlowLineOpenGiftBoxMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterOpenGiftBox() {
  FlowLineOpenGiftBoxMono::Register();
  GameFamily family;
  family.templates = {u"惊喜开盲盒", u"开盲盒-开场复习"};
  family.sweepSlot = "FlowLineOpenGiftBox";
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
