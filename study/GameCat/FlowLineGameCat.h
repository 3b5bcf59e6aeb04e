#pragma once
// The cat review link "小猫复习" (reports GameCat_Finish): the controller of its steps. The
// link's component registers when its template wakes and runs Init; the cat's contacts and the
// caught card's sequence report through OnCall. FinishCollecting is the one report.
//
// Lifetime: as every link controller (LinkController); its teardown also stops the review
// scene's ground, which outlives the game. Main thread only.
#include "study/LinkController.h"

namespace zuvo {

class FlowLineGameCatMono;

enum class EnumGameCat {
  Init = 0,
  OnColliderPipe = 1,
  RecoverItself = 2,
  OnTriggerWordCard = 3,
  FinishCollecting = 4,
};

class FlowLineGameCat : public LinkController<FlowLineGameCat, FlowLineGameCatMono> {
 public:
  void OnCall(EnumGameCat step);
  // Public: the base's Uninstall calls it on the derived controller.
  void Teardown() override;
};

}  // namespace zuvo
