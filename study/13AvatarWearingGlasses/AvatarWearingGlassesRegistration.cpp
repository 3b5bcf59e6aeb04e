/*
 * Registers both component types and a single family entry that serves two templates; it sets
 * neither a controller nor an uninstall callback, so those members keep the defaults of
 * GameFamily.
 */
#include "study/13AvatarWearingGlasses/AvatarWearingGlassesRegistration.h"

#include "study/13AvatarWearingGlasses/FlowLineAvatarWearingGlassesMono.h"
#include "study/13AvatarWearingGlasses/FlowLineAvatarWearingGlassesOnOpenningReviewMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterAvatarWearingGlasses() {
  FlowLineAvatarWearingGlassesMono::Register();
  FlowLineAvatarWearingGlassesOnOpenningReviewMono::Register();
  GameFamily family;
  family.templates = {u"动物眼镜秀", u"换装眼镜-开场复习"};
  // A slot without a tear-down: registering again replaces the entry.
  family.sweepSlot = "FlowLineAvatarWearingGlasses";
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
