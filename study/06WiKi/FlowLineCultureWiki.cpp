/*
 * Turns the steps of the culture-wiki link into calls on the component or into the link's ending,
 * all through one switch. The component reports back through the same OnCall when its timed work
 * is over, so a run goes from InitGame through the wheel's turns to RudderUp, ShowCultureContent,
 * the closing and Finish. The component is looked up anew on each call and may be gone, in which
 * case its steps do nothing.
 */
#include "study/06WiKi/FlowLineCultureWiki.h"

#include "core/HZuvo.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "study/06WiKi/FlowLineCultureWikiMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {
using S = EnumWikiCulture;
}

void FlowLineCultureWiki::DestroyHint() {
  DestroySmartTip();
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    scene->HidePrintLink(false);
}

void FlowLineCultureWiki::Teardown() {
  DestroyHint();
  LinkController::Teardown();
}

void FlowLineCultureWiki::OnCall(EnumWikiCulture step) {
  FlowLineCultureWikiMono* mono = myMono.Get();
  switch (step) {
    case S::InitGame:
      if (mono) mono->HideAllSets(0);
      [[fallthrough]];
    case S::InitGame_Finish:
      // The hint starts with the game: the next member runs at once.
      [[fallthrough]];
    case S::CreateSmartTip:
      if (mono) {
        // The old hint goes before smartTip is overwritten, so running this step twice leaves one
        // timer to track.
        DestroySmartTip();
        smartTip = HZuvo::Me().CreateAndBeginTimer(nullptr, mono->gameObject(),
                                                   HZuvo::Me().GetAudioBySO(11, 1), 0, 6, 199);
      }
      return;
    case S::ShowCultureContent:
      if (mono) mono->StartContent();
      return;
    case S::ShowCultureContent_Finish:
    case S::AfterShowing:
      if (mono) {
        // StartClosing only sets the exit going; the link ends later, when that exit calls back
        // with AfterShowing_Finish. The wheel's parent is hidden at once.
        mono->StartClosing();
        if (engine::GameObject* wheel = mono->rudder.Get())
          if (engine::GameObject* stand = wheel->Parent()) stand->SetActive(false);
      }
      return;
    case S::AfterShowing_Finish:
    case S::EndOfGame:
    case S::EndOfGame_Finish:
      // Uninstall, then the report (Finish does both, once, for this run's component only).
      if (mono)
        Finish(mono, EnumGeneral::GameWiKiCulture_Finish);
      else
        engine::Log::Warning("[FlowLineCultureWiki] end without a game dropped");
      return;
    case S::RudderDown:
      DestroyHint();
      return;
    case S::TurnClockwise:
      if (mono) mono->TurnClockwise();
      return;
    case S::TurnAntiClockwise:
      if (mono) mono->TurnAntiClockwise();
      return;
    case S::RudderUp:
      if (mono) mono->StartHideThenShow();
      return;
    case S::CallAgent:
      if (mono) mono->CallAgent();
      return;
  }
}

}  // namespace zuvo
