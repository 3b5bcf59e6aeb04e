/*
 * Translates trigger contacts with axis markers and animation spots into flow events, first
 * updating the dashboard's picture number or the page's current animation object.
 */
#include "home/StartSceneOnDetectingRadar.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "home/ClassicalHomeRules.h"
#include "home/FlowLineStartScene.h"
#include "home/FlowLineStartSceneMono.h"
#include "core/DashboardMono.h"

namespace zuvo {

void StartSceneOnDetectingRadar::Register() {
  engine::ComponentType::Register<StartSceneOnDetectingRadar>("StartSceneOnDetectingRadar");
}

void StartSceneOnDetectingRadar::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  FlowLineStartScene& flow = FlowLineStartScene::Instance();
  if (go->Tag() == u"首页面-中轴线") {
    const int n = ClassicalHomeRules::LighthouseNumber(go->Name());
    if (n != 0) HZuvo::Me().Dashboard().currentShowingImg = n;
    // Sent even when the name gave no number, in which case the dashboard still holds the earlier
    // one.
    flow.OnCall(EnumSceneOne::OnTriggerMiddleLine);
  } else if (go->Tag() == u"首页面-动画") {
    if (FlowLineStartSceneMono* page = flow.myMono.Get()) page->currentTriggerAnim = go;
    flow.OnCall(EnumSceneOne::OnTriggerEnterAnim);
  }
}

void StartSceneOnDetectingRadar::OnTriggerExit2D(engine::Collider2D* other) {
  // The collider comes as a pointer here and may be null, so it is tested before its tag is read.
  if (!other || other->gameObject()->Tag() != u"首页面-动画") return;
  FlowLineStartScene& flow = FlowLineStartScene::Instance();
  // Stores the spot being left, replacing one entered in the meantime, so the exit event refers to
  // the right object.
  if (FlowLineStartSceneMono* page = flow.myMono.Get())
    page->currentTriggerAnim = other->gameObject();
  flow.OnCall(EnumSceneOne::OnTriggerExitAnim);
}

}  // namespace zuvo
