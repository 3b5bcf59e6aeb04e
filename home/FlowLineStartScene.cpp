/*
 * Turns an event into one or a few calls on the screen component. The component is looked up
 * through the Ref at each call, so an event that arrives after the page has gone is logged and
 * dropped. Handlers take their subject, such as the touched lighthouse or glyph, from fields of
 * the component, so a sender has to fill those fields before it calls OnCall.
 */
#include "home/FlowLineStartScene.h"

#include "core/HZuvo.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "home/FlowLineStartSceneMono.h"
#include "core/DashboardMono.h"
#include "engine/core/Engine.h"

namespace zuvo {

FlowLineStartScene& FlowLineStartScene::Instance() {
  return engine::Engine::Current().Local<FlowLineStartScene>();
}

bool FlowLineStartScene::IsScrollMoving() const {
  FlowLineStartSceneMono* mono = myMono.Get();
  return mono && mono->IsScrollMoving();
}

void FlowLineStartScene::OnCall(EnumSceneOne e) {
  const std::u16string_view name = NameOf(e);
  if (name.empty()) {
    HZuvo::Me().AddOpList(u"Main Menu: " + engine::ToUtf16(std::to_string(static_cast<int>(e))));
    return;
  }
  HZuvo::Me().AddOpList(u"Main Menu: " + std::u16string(name));
  FlowLineStartSceneMono* mono = myMono.Get();
  if (!mono) {
    engine::Log::Info(u"[FlowLineStartScene] 首页已不在，忽略 " + std::u16string(name));
    return;
  }
  switch (e) {
    case EnumSceneOne::CheckDialogueQueue:
      mono->CheckDialogueQueue();
      // The Ref is read again because instantiating the dialog queue may run scene code. Prepare
      // has to run before CheckDialogueQueue_Finish arrives, since Init works on the lighthouse
      // that Prepare selects.
      if (myMono) myMono->Prepare();
      break;
    case EnumSceneOne::CheckDialogueQueue_Finish:
      mono->Init();
      break;
    case EnumSceneOne::OnClickBtnSwitchInterface:
      mono->OpenParentsArea();
      break;
    case EnumSceneOne::OnTriggerMiddleLine:
      mono->LoadBgOfLeft_Middle_Right(HZuvo::Me().Dashboard().currentShowingImg);
      break;
    case EnumSceneOne::OnTriggerEnterAnim:
      mono->EnterAnim(mono->currentTriggerAnim.Get());
      break;
    case EnumSceneOne::OnTriggerExitAnim:
      mono->ExitAnim(mono->currentTriggerAnim.Get());
      break;
    case EnumSceneOne::OnTriggerEnterOracle:
      mono->ChooseParticleAndPlay(mono->currentTriggerOracle.Get());
      break;
    case EnumSceneOne::OnTriggerExitOracle:
      break;
    case EnumSceneOne::OnTriggerLighthouse:
      // LighthouseUp and OpenLevel act on currentClickedLightHouse, so the selection has to move
      // along with the trigger.
      mono->currentClickedLightHouse = mono->currentTriggerLightHouse;
      mono->SmallParticleFollow(mono->currentTriggerLightHouse.Get());
      mono->LetLightHouseCheckItself(TASK_ShowAll);
      break;
    case EnumSceneOne::OnPointDownBg:
      mono->ShowGuider();
      break;
    case EnumSceneOne::OnPointDropBg:
      mono->ReturnToCurrentLighthouse();
      break;
    case EnumSceneOne::LighthouseDown:
      HZuvo::Me().PlayClick(true);
      mono->HideScrollBar();
      mono->LetLightHouseCheckItself(TASK_ShowAll);
      break;
    case EnumSceneOne::LighthouseUp:
      mono->LighthouseUp();
      break;
    case EnumSceneOne::OnClickVerticalPoetryTitle:
      mono->OpenLevel();
      break;
  }
}

}  // namespace zuvo
