/*
 * Passes each step of the game on to the registered component and ignores it when none is
 * registered. The end step is the only one that reports, and it removes the baffle before it does.
 */
#include "study/05SoulLink/FlowLineSoulLink.h"

#include "core/HZuvo.h"
#include "study/05SoulLink/FlowLineSoulLinkMono.h"

namespace zuvo {

void FlowLineSoulLink::OnCall(EnumSLink step, int circleIdx) {
  FlowLineSoulLinkMono* mono = myMono.Get();
  if (!mono) return;
  switch (step) {
    // Both restart the hint timer, which changes nothing while no timer exists.
    case EnumSLink::WaitForUser:
    case EnumSLink::PianPangUp:
      mono->RestartSmartTip();
      return;
    case EnumSLink::InitGame:
      mono->InitGame();
      return;
    case EnumSLink::EndOfGame:
      mono->DestroyBaffle();
      Finish(mono, EnumGeneral::GameSoulLink_Finish);
      return;
    case EnumSLink::CreateSmartTip:
      mono->CreateSmartTip();
      return;
    case EnumSLink::PianPangDown:
      mono->OnPianPangDown();
      return;
    case EnumSLink::ReAlignCircle:
      mono->ReAlignCircle(circleIdx);
      return;
    case EnumSLink::TriggerEnter:
      mono->Judge();
      return;
    case EnumSLink::ReviewPreviousWords:
      mono->ReviewPreviousWords();
      return;
    case EnumSLink::CallAgent:
      FlowLineSoulLinkMono::Log(u"魂环代理");
      return;
  }
}

// The hint is stopped first, while the component can still be reached through myMono.
void FlowLineSoulLink::Teardown() {
  // The hint timer and the tasks stop with the component (the base destroys its object).
  if (FlowLineSoulLinkMono* mono = myMono.Get()) mono->DestroySmartTip();
  LinkController::Teardown();
}

}  // namespace zuvo
