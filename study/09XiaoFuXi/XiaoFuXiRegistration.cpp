/*
 * Registers the family's component types, then gives the game registry one family made of its
 * template name and two callbacks, through which the road seams can ask whether the dog game
 * exists and uninstall it.
 */
#include "study/09XiaoFuXi/XiaoFuXiRegistration.h"

#include <utility>

#include "study/09XiaoFuXi/DogButton.h"
#include "study/09XiaoFuXi/DogClick.h"
#include "study/09XiaoFuXi/GameDogStopAnim.h"
#include "study/09XiaoFuXi/Game_dog.h"
#include "study/09XiaoFuXi/RankControl.h"
#include "study/GameRegistry.h"
#include "study/StudyRoadSeams.h"

namespace zuvo {

void RegisterXiaoFuXi() {
  Game_dog::Register();
  DogButton::Register();
  DogClick::Register();
  GameDogStopAnim::Register();
  RankControl::Register();
  GameFamily family;
  family.templates = {u"小复习"};
  family.handOvers = [](StudyRoadSeams& seams) {
    seams.GameDogExists = [] { return Game_dog::Exists(); };
    seams.GameDogUninstall = [] { Game_dog::Uninstall(); };
  };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
