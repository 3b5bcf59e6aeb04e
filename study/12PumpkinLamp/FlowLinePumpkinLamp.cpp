/*
 * Turns each step into a call on the registered component; without one, the first two steps do
 * nothing, while EndOfGame still goes to Finish.
 */
#include "study/12PumpkinLamp/FlowLinePumpkinLamp.h"

#include "study/12PumpkinLamp/FlowLinePumpkinLampMono.h"

namespace zuvo {

void FlowLinePumpkinLamp::OnCall(EnumPumpkinLamp step) {
  FlowLinePumpkinLampMono* mono = myMono.Get();
  switch (step) {
    case EnumPumpkinLamp::InitGame:
      if (mono) mono->Init();
      return;
    case EnumPumpkinLamp::OnRelease:
      if (mono) mono->OnReleaseLamp();
      return;
    case EnumPumpkinLamp::EndOfGame:
      Finish(mono, EnumGeneral::PumpkinLamp_Finish);
      return;
  }
}

}  // namespace zuvo
