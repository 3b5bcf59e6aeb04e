#pragma once
// The pumpkin-lamp daily review's controller ("南瓜灯", reports PumpkinLamp_Finish). Its component
// registers when it starts (the daily review shows the link only after the count-in) and runs
// InitGame; the question task ends in EndOfGame, the one report. No hint timer.
#include "study/LinkController.h"

namespace zuvo {

class FlowLinePumpkinLampMono;

enum class EnumPumpkinLamp { InitGame = 0, OnRelease = 1, EndOfGame = 2 };

class FlowLinePumpkinLamp : public LinkController<FlowLinePumpkinLamp, FlowLinePumpkinLampMono> {
 public:
  void OnCall(EnumPumpkinLamp step);
  // The sweep's name for Uninstall (the driver calls it before every link).
  static void Unistall() { Uninstall(); }
};

}  // namespace zuvo
