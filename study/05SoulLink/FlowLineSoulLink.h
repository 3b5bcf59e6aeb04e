#pragma once
// The radical ring "偏旁魂环" (value GameSoulLink, report GameSoulLink_Finish): the controller of
// its steps. The game component registers when it wakes and asks for InitGame; the radicals
// report PianPangDown, PianPangUp and ReAlignCircle, the ring centre TriggerEnter; the right
// radical's task asks for EndOfGame, the one report. CreateSmartTip, ReviewPreviousWords and
// CallAgent have no sender in the app.
//
// Lifetime: as every link controller (LinkController); the driver uninstalls it before every
// link. Main thread only.
#include "study/LinkController.h"

namespace zuvo {

class FlowLineSoulLinkMono;

enum class EnumSLink {
  WaitForUser = 0,
  InitGame = 1,
  EndOfGame = 2,
  CreateSmartTip = 3,
  PianPangDown = 4,
  ReAlignCircle = 5,
  TriggerEnter = 6,
  PianPangUp = 7,
  ReviewPreviousWords = 8,
  CallAgent = 9,
};

class FlowLineSoulLink : public LinkController<FlowLineSoulLink, FlowLineSoulLinkMono> {
 public:
  // `circleIdx` is read by ReAlignCircle only.
  void OnCall(EnumSLink step, int circleIdx = 0);
  // Public: the base's Uninstall calls it on the derived controller.
  void Teardown() override;
};

}  // namespace zuvo
