/*
 * Puts the idiom stories within the lesson driver's reach: the page and list components are
 * registered, then a family whose callbacks make or uninstall the FlowLineGameIdiom controller
 * only when called.
 */
#include "study/GameIdiom/IdiomRegistration.h"

#include "study/GameIdiom/FlowLineGameIdiom.h"
#include "study/GameIdiom/GameIdiomIdiomMono.h"
#include "study/GameIdiom/GameIdiomStandInList.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterGameIdiom() {
  GameIdiomIdiomMono::Register();
  GameIdiomStandInList::Register();
  GameFamily family;
  family.templates = {u"成语故事"};
  family.controller = [] { FlowLineGameIdiom::Instance(); };
  family.sweepSlot = "FlowLineGameIdiom";
  family.uninstall = [] { FlowLineGameIdiom::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
