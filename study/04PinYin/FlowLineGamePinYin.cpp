/*
 * Turns each reported step into a call on the link's component and chains the steps that follow
 * from one another. InitGame leads straight into the first reading, and CallAgent becomes an
 * ordinary KeyDown on the key being looked for, so a scripted press is judged like a real one. A
 * component already marked for destruction counts as gone.
 */
#include "study/04PinYin/FlowLineGamePinYin.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "services/MyButton.h"
#include "study/04PinYin/FlowLineGamePinYinOnMono.h"

namespace zuvo {

void FlowLineGamePinYin::OnCall(EnumPinYin step, MyButton* button) {
  FlowLineGamePinYinOnMono* mono = myMono.Get();
  if (!mono || mono->gameObject()->IsDestroyPending()) return;
  switch (step) {
    case EnumPinYin::InitGame:
      mono->Init();
      OnCall(EnumPinYin::BeginPlayingYinJie);
      break;
    case EnumPinYin::BeginPlayingYinJie:
      mono->BeginPlayYinJie();
      break;
    case EnumPinYin::CallAgent:
      // With another group's tab open there is no right key on the board, and the call does
      // nothing.
      if (MyButton* right = mono->GetTheRightOne()) OnCall(EnumPinYin::KeyDown, right);
      break;
    case EnumPinYin::EndOfGame:
      mono->DestroySmartTip();
      // A second EndOfGame must not start another ending over the same keys and bricks.
      if (!endingStarted_) {
        endingStarted_ = true;
        _currentCoroutine =
            HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(mono, mono->IEGameOver());
      }
      break;
    case EnumPinYin::EndOfGame_Finish:
      Finish(mono, EnumGeneral::GamePinYin_Finish);
      break;
    case EnumPinYin::KeyDown:
      if (button && !button->gameObject()->Name().empty()) mono->KeyDown(button);
      break;
    case EnumPinYin::KeyUp:
      break;
    case EnumPinYin::BrickDown:
      if (button) mono->BrickDown(button);
      break;
    case EnumPinYin::TitleDown:
      HZuvo::Me().PlayClick(true);
      if (button) mono->TitleDown(button, false);
      break;
  }
}

void FlowLineGamePinYin::Teardown() {
  // Done before the base's Teardown, while the component can still be reached through myMono.
  if (FlowLineGamePinYinOnMono* mono = myMono.Get()) mono->DestroySmartTip();
  LinkController::Teardown();
}

}  // namespace zuvo
