/*
 * Runs the controller's own registration, then adds a family with one template to the current
 * registry.
 */
#include "study/WhackAMole/WhackAMoleRegistration.h"

#include "study/GameRegistry.h"
#include "study/WhackAMole/MoleController.h"

namespace zuvo {

void RegisterWhackAMole() {
  MoleController::Register();
  GameFamily family;
  family.templates = {u"打地鼠"};
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
