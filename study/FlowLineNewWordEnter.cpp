/*
 * Handles the entry's steps in a loop: InitGame goes to the registered component if there is one,
 * while InitGame_Finish turns into EndOfGame within the same call and uninstalls.
 */
#include "study/FlowLineNewWordEnter.h"

#include "study/FlowLineNewWordEnterMono.h"

namespace zuvo {

void FlowLineNewWordEnter::OnCall(EnumWordEnter step) {
  for (;;) {
    switch (step) {
      case EnumWordEnter::InitGame:
        if (FlowLineNewWordEnterMono* mono = myMono.Get()) mono->InitGame();
        return;
      case EnumWordEnter::InitGame_Finish:
        step = EnumWordEnter::EndOfGame;
        continue;
      case EnumWordEnter::EndOfGame:
        // Show-only: nothing is reported.
        Uninstall();
        return;
    }
  }
}

}  // namespace zuvo
