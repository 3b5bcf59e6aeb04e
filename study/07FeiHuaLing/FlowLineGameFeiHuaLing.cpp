/*
 * Routes each step to the live component, or to Finish when the game ends. The component must have
 * registered itself before it sends a step, which is why its Awake does that first.
 */
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLing.h"

#include "core/HZuvoExtension.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLingMono.h"

namespace zuvo {

void FlowLineGameFeiHuaLing::OnCall(EnumFHL step) {
  FlowLineGameFeiHuaLingMono* mono = myMono.Get();
  if (!mono) {
    engine::Log::Warning("[FlowLineGameFeiHuaLing] no live puzzle: step " +
                         std::to_string(static_cast<int>(step)) + " dropped");
    return;
  }
  switch (step) {
    case EnumFHL::Explosion:
      HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(mono, mono->Explosion());
      break;
    case EnumFHL::EndGame:
      Finish(mono, EnumGeneral::GameFeiHuaLing_Finish);
      break;
    case EnumFHL::OnPickMe:
      mono->OnPick();
      // The picked card is skipped here, as it is choosedCard; the other loose cards are brought
      // back into view, so none stays out of reach.
      mono->AdjustCardsInCameraView();
      break;
    case EnumFHL::OnDragMe:
      mono->OnDrag();
      break;
    case EnumFHL::OnDropMe:
      mono->OnDrop();
      mono->AdjustCardsInCameraView();
      break;
    case EnumFHL::CallAgent:
      // The demonstration is not part of this game.
      engine::Log::Info("[FlowLineGameFeiHuaLing] CallAgent: no demonstration");
      break;
  }
}

}  // namespace zuvo
