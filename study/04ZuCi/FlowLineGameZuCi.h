#pragma once
// The word-building link's controller ("03组词", reports GameZuCi_Finish). Its component
// registers when the template wakes and runs InitGame; the closing task ends in EndOfGame, the
// one report. The hint timer is the base's smartTip, owned by the link's object.
#include "study/LinkController.h"

namespace zuvo {

class FlowLineGameZuCiMono;

enum class EnumZuCi {
  CallAgent = 0,
  InitGame = 1,
  CreateSmartTip = 2,
  OnFinishQuestions = 3,
  EndOfGame = 4
};

class FlowLineGameZuCi : public LinkController<FlowLineGameZuCi, FlowLineGameZuCiMono> {
 public:
  void OnCall(EnumZuCi step);
  // The hint timer (none: made first), then suspended while the child presses.
  void PauseSmartTipMakingIt();
};

}  // namespace zuvo
