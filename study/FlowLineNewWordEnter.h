#pragma once
// The word entry's controller: the first link of a character, shown only. Its steps
// (EnumWordEnter) never report to the driver, which starts the next link 1.0 s after making it
// and sweeps it away; the closing step only uninstalls.
#include "study/LinkController.h"

namespace zuvo {

class FlowLineNewWordEnterMono;

enum class EnumWordEnter { InitGame = 0, InitGame_Finish = 1, EndOfGame = 2 };

class FlowLineNewWordEnter : public LinkController<FlowLineNewWordEnter, FlowLineNewWordEnterMono> {
 public:
  void OnCall(EnumWordEnter step);
};

}  // namespace zuvo
