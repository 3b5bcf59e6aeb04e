/*
 * Registers the component with its bound methods, then moves a family naming one template into the
 * current GameRegistry.
 */
#include "study/ChallengeTogether/ChallengeTogetherRegistration.h"

#include "study/ChallengeTogether/FlowLineChallengeTogetherMono.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterChallengeTogether() {
  FlowLineChallengeTogetherMono::Register();
  GameFamily family;
  family.templates = {u"挑战赛复习"};
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
