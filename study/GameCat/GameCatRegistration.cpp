/*
 * Makes the cat review known to the engine and to the game registry. The component types are
 * registered first, then a family entry carries the template name and the functions that start and
 * remove the controller.
 */
#include "study/GameCat/GameCatRegistration.h"

#include "engine/core/ComponentType.h"
#include "study/GameCat/FlowLineGameCat.h"
#include "study/GameCat/FlowLineGameCatMono.h"
#include "study/GameCat/FlowLineGameCatObstacleGenerator.h"
#include "study/GameCat/FlowLineGameCatOnCat.h"
#include "study/GameCat/FlowLineGamoCatOnObstacleAndCard.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterGameCat() {
  FlowLineGameCatMono::Register();
  FlowLineGameCatOnCat::Register();
  engine::ComponentType::Register<FlowLineGameCatObstacleGenerator>(
      "FlowLineGameCatObstacleGenerator");
  engine::ComponentType::Register<FlowLineGamoCatOnObstacleAndCard>(
      "FlowLineGamoCatOnObstacleAndCard");
  GameFamily family;
  family.templates = {u"小猫复习"};
  // Called for its effect; the returned controller is not used.
  family.controller = [] { FlowLineGameCat::Instance(); };
  family.sweepSlot = "FlowLineGameCat";
  family.uninstall = [] { FlowLineGameCat::Uninstall(); };
  // The family is moved away here and must not be read afterwards.
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
