#pragma once
// The poem-line puzzle's controller: the steps the game component, the cards and the finale send
// (`OnCall`), and the one report (24) through the link controller's Finish. Main thread only.
#include "study/LinkController.h"

namespace zuvo {

class FlowLineGameFeiHuaLingMono;

enum class EnumFHL { Explosion = 0, EndGame = 1, OnPickMe = 2, OnDragMe = 3, OnDropMe = 4, CallAgent = 5 };

class FlowLineGameFeiHuaLing
    : public LinkController<FlowLineGameFeiHuaLing, FlowLineGameFeiHuaLingMono> {
 public:
  // One step; without a live component it is logged and dropped.
  void OnCall(EnumFHL step);
};

}  // namespace zuvo
