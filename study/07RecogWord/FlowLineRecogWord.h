#pragma once
// The recognise-on-the-bridge review "桥上认字复习" (reports Mainline_GameRecogInReview_Finish):
// the controller of its steps. The link's component registers when it is first updated and asks
// for InitGame; the balloons' touch down and up come in as BallonDown and BallonUp; the question
// after the last right answer asks for EndGame, the one report.
//
// Lifetime: as every link controller (LinkController); the driver uninstalls it before every
// link. Main thread only.
#include "study/LinkController.h"

namespace zuvo {

class FlowLineRecogWordMono;

enum class EnumRecogW {
  InitGame = 0,
  CreateSmartTip = 1,
  EndGame = 2,
  CallAgent = 3,
  TruckAndRain = 4,
  BallonDown = 5,
  BallonUp = 6,
};

class FlowLineRecogWord : public LinkController<FlowLineRecogWord, FlowLineRecogWordMono> {
 public:
  void OnCall(EnumRecogW step);
  // Public: the base's Uninstall calls it on the derived controller.
  void Teardown() override;
};

}  // namespace zuvo
