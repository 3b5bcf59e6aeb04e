/*
 * Calls Register on three component types, so that one call makes them all known.
 */
#include "study/BagRegistration.h"

#include "study/BagSystem.h"
#include "study/ButtonOKChangeScript.h"
#include "study/GUIBoxPopup.h"

namespace zuvo {

void RegisterBag() {
  BagSystem::Register();
  ButtonOKChangeScript::Register();
  GUIBoxPopup::Register();
}

}  // namespace zuvo
