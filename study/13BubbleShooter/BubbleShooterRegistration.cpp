/*
 * Registers both component types of the game, then enters its two template names as one family,
 * moved into the current game registry.
 */
#include "study/13BubbleShooter/BubbleShooterRegistration.h"

#include "study/13BubbleShooter/FlowLineBubbleShooterMono.h"
#include "study/13BubbleShooter/OnBubbleMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterBubbleShooter() {
  FlowLineBubbleShooterMono::Register();
  OnBubbleMono::Register();
  GameFamily family;
  family.templates = {u"泡泡龙", u"泡泡龙-开场复习"};
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
