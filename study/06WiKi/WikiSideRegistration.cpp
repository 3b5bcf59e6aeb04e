/*
 * Calls the static Register of five component types; none of them gets a family, controller or
 * uninstall step here.
 */
#include "study/06WiKi/WikiSideRegistration.h"

#include "study/06WiKi/HanZiWikiOtherGameControl.h"
#include "study/06WiKi/JerryHit.h"
#include "study/06WiKi/MapWiKi.h"

namespace zuvo {

void RegisterWikiSideGames() {
  HanZiWikiOtherGameControl::Register();
  MapWiKiParent::Register();
  MapWiKiChild::Register();
  JerryHit::Register();
  EventTemplate::Register();
}

}  // namespace zuvo
