/*
 * Passes steps to the game component and ignores them while none is registered; OnTriggerBody does
 * nothing, and EndGame uninstalls the controller instead of calling the component.
 */
#include "study/05Worm/FlowLineGameWorm.h"

#include "study/05Worm/FlowLineGameWormMono.h"

namespace zuvo {

void FlowLineGameWorm::OnCall(EnumWorm step) {
  FlowLineGameWormMono* mono = myMono.Get();
  if (!mono) return;
  switch (step) {
    case EnumWorm::InitGame:
      mono->InitGame();
      return;
    case EnumWorm::OnTriggerBody:
      return;
    case EnumWorm::FinishCollecting:
      mono->StartCountdown();
      return;
    case EnumWorm::EndGame:
      Uninstall();
      return;
  }
}

}  // namespace zuvo
