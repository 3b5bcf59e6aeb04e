/*
 * Sorts 2D trigger contacts by tag, stores the touched object on the page and then notifies the
 * flow; without a page nothing happens.
 */
#include "home/StartSceneOnDetectingLighthouse.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "home/FlowLineStartScene.h"
#include "home/FlowLineStartSceneMono.h"

namespace zuvo {

void StartSceneOnDetectingLighthouse::Register() {
  engine::ComponentType::Register<StartSceneOnDetectingLighthouse>(
      "StartSceneOnDetectingLighthouse");
}

void StartSceneOnDetectingLighthouse::OnTriggerEnter2D(engine::Collider2D& other) {
  FlowLineStartScene& flow = FlowLineStartScene::Instance();
  FlowLineStartSceneMono* page = flow.myMono.Get();
  if (!page) return;
  engine::GameObject* go = other.gameObject();
  if (go->Tag() == u"首页面-灯塔") {
    // Only lighthouses need a moving road; a glyph is reported even at rest.
    if (!flow.IsScrollMoving()) return;
    // Stored before OnCall so that the event's handling finds the new lighthouse.
    page->currentTriggerLightHouse = go;
    flow.OnCall(EnumSceneOne::OnTriggerLighthouse);
  } else if (go->Tag() == u"首页面-甲骨文") {
    page->currentTriggerOracle = go;
    flow.OnCall(EnumSceneOne::OnTriggerEnterOracle);
  }
}

}  // namespace zuvo
