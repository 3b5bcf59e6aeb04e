/*
 * Calls Register on the four pet classes in turn, so a caller needs one call for them all.
 */
#include "study/PetRegistration.h"

#include "study/AnimalAnimation.h"
#include "study/PartCollecter.h"
#include "study/PetAnimalBoardManager.h"
#include "study/PetAnimalController.h"

namespace zuvo {

void RegisterPets() {
  PetAnimalController::Register();
  AnimalAnimation::Register();
  PetAnimalBoardManager::Register();
  PartCollecter::Register();
}

}  // namespace zuvo
