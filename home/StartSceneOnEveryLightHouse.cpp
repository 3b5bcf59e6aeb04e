/*
 * Handles one lighthouse: presses and releases become flow events, and CheckMyself picks its
 * sprite by comparing its own number with that of a reference lighthouse. The reference is the
 * clicked one for TASK_ShowAll and the one last triggered for TASK_OnOrOff.
 */
#include "home/StartSceneOnEveryLightHouse.h"

#include "engine/core/GameObject.h"
#include "home/ClassicalHomeRules.h"
#include "home/FlowLineStartScene.h"
#include "home/FlowLineStartSceneMono.h"

namespace zuvo {

void StartSceneOnEveryLightHouse::Register() {
  engine::ComponentType::Register<StartSceneOnEveryLightHouse>("StartSceneOnEveryLightHouse");
}

void StartSceneOnEveryLightHouse::Awake() {
  _image = gameObject()->GetComponent<engine::Image>();
}

void StartSceneOnEveryLightHouse::CheckMyself(std::u16string_view task) {
  FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get();
  if (!page) return;
  engine::GameObject* reference = nullptr;
  if (task == FlowLineStartScene::TASK_ShowAll)
    reference = page->currentClickedLightHouse.Get();
  else if (task == FlowLineStartScene::TASK_OnOrOff)
    reference = page->currentTriggerLightHouse.Get();
  else
    return;
  engine::Image* image = _image.Get();
  // Leaves the present sprite in place when something is missing. The size test covers indices 0
  // and 1 only, so LighthousePicture must not return more.
  if (!image || !reference || !page->dataManager || page->dataManager->dataSprite.size() < 2)
    return;
  const int own = ClassicalHomeRules::LighthouseNumber(gameObject()->Name());
  const int ref = ClassicalHomeRules::LighthouseNumber(reference->Name());
  image->sprite = page->dataManager->dataSprite[ClassicalHomeRules::LighthousePicture(own, ref)];
}

void StartSceneOnEveryLightHouse::OnPointerDown(engine::PointerEventData&) {
  FlowLineStartScene& flow = FlowLineStartScene::Instance();
  // Recorded before the event, since a following TASK_ShowAll reads it as the reference.
  if (FlowLineStartSceneMono* page = flow.myMono.Get())
    page->currentClickedLightHouse = gameObject();
  flow.OnCall(EnumSceneOne::LighthouseDown);
}

void StartSceneOnEveryLightHouse::OnPointerUp(engine::PointerEventData&) {
  FlowLineStartScene& flow = FlowLineStartScene::Instance();
  // A release while the road still moves belongs to a drag and is not reported, though the press
  // before it was.
  if (flow.IsScrollMoving()) return;
  flow.OnCall(EnumSceneOne::LighthouseUp);
}

}  // namespace zuvo
