#pragma once
// The caterpillar "毛毛虫的一生" (template "04毛毛虫"): the controller of its steps. It is no
// lesson link: the road's radical brick makes it (FlowLineGeneral::LoadGameWorm), it reports
// nothing to the driver, and it stays until the driver's uninstall sweep. The game component
// registers when it first updates; the head's release asks for FinishCollecting. Nothing in the
// app sends InitGame or EndGame.
//
// Lifetime: as every link controller (LinkController): Uninstall stops the component's tasks
// and destroys its object. Main thread only.
#include "study/LinkController.h"

namespace zuvo {

class FlowLineGameWormMono;

enum class EnumWorm {
  InitGame = 0,
  OnTriggerBody = 1,
  FinishCollecting = 2,
  EndGame = 3,
};

class FlowLineGameWorm : public LinkController<FlowLineGameWorm, FlowLineGameWormMono> {
 public:
  void OnCall(EnumWorm step);
};

}  // namespace zuvo
