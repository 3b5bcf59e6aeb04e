/*
 * Passes the registration on to GameOfClawManager, which registers the component types.
 */
#include "study/GameClaw/ClawRegistration.h"

#include "study/GameClaw/GameOfClaw.h"

namespace zuvo {

void RegisterClawGame() {
  GameOfClawManager::Register();
}

}  // namespace zuvo
