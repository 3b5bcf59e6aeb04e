#pragma once
// The culture-wiki link's controller: the child turns a ship's wheel through every card of the
// four sets, then the character's own set fills with captions in step with its narration, and
// the cards and the title leave. The steps (EnumWikiCulture) go through OnCall; a step marked
// "continues" runs the next one at once. EndOfGame uninstalls and reports GameWiKiCulture_Finish.
//
// Lifetime: the controller's hint timer is the link's smartTip (owned by the link's object); the
// content, narration and hide-then-show tasks run on the component, so Uninstall ends them.
// Main thread only.
#include "study/LinkController.h"

namespace zuvo {

class FlowLineCultureWikiMono;

enum class EnumWikiCulture {
  InitGame = 0,
  InitGame_Finish = 1,
  CreateSmartTip = 2,
  ShowCultureContent = 3,
  ShowCultureContent_Finish = 4,
  AfterShowing = 5,
  AfterShowing_Finish = 6,
  EndOfGame = 7,
  EndOfGame_Finish = 8,
  RudderDown = 9,
  TurnClockwise = 10,
  TurnAntiClockwise = 11,
  RudderUp = 12,
  CallAgent = 13,
};

class FlowLineCultureWiki : public LinkController<FlowLineCultureWiki, FlowLineCultureWikiMono> {
 public:
  void OnCall(EnumWikiCulture step);
  // The hint timer goes (first touch of the wheel, uninstall).
  void DestroyHint();

  // Also hides the hint with the link.
  void Teardown() override;
};

}  // namespace zuvo
