/*
 * Makes the pinyin game known to the engine and to the game registry: the component types go in
 * first, then one family entry whose callbacks touch the controller only when the registry runs
 * them.
 */
#include "study/04PinYin/PinYinRegistration.h"

#include "engine/core/ComponentType.h"
#include "study/04PinYin/FlowLineGamePinYin.h"
#include "study/04PinYin/FlowLineGamePinYinOnHoneybee.h"
#include "study/04PinYin/FlowLineGamePinYinOnMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterPinYin() {
  FlowLineGamePinYinOnMono::Register();
  engine::ComponentType::Register<FlowLineGamePinYinOnHoneybee>("FlowLineGamePinYinOnHoneybee");
  GameFamily family;
  family.templates = {u"03拼音"};
  family.controller = [] { FlowLineGamePinYin::Instance(); };
  family.sweepSlot = "FlowLineGamePinYin";
  family.uninstall = [] { FlowLineGamePinYin::Uninstall(); };
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
