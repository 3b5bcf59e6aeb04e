#include "study/07RecogWord/FlowLineRecogWord.h"

#include "study/07RecogWord/FlowLineRecogWordMono.h"

namespace zuvo {

void FlowLineRecogWord::OnCall(EnumRecogW step) {
  FlowLineRecogWordMono* mono = myMono.Get();
  if (!mono) return;
  switch (step) {
    case EnumRecogW::InitGame:
      mono->InitOptions();
      return;
    case EnumRecogW::EndGame:
      Finish(mono, EnumGeneral::Mainline_GameRecogInReview_Finish);
      return;
    case EnumRecogW::BallonDown:
      mono->OnKeyDown();
      return;
    case EnumRecogW::BallonUp:
      mono->OnKeyUp();
      return;
    case EnumRecogW::CreateSmartTip:
    case EnumRecogW::CallAgent:
    case EnumRecogW::TruckAndRain:
      return;
  }
}

void FlowLineRecogWord::Teardown() {
  // The hint timer and the tasks stop with the component (the base destroys its object).
  if (FlowLineRecogWordMono* mono = myMono.Get()) mono->DestroySmartTip();
  LinkController::Teardown();
}

}  // namespace zuvo
