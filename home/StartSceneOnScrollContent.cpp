/*
 * Passes the scroll view's pointer events on to the page and its controller. isMoving ties the
 * handlers together: OnBeginDrag sets it, OnPointerUp reads it and OnEndDrag clears it, so a drag
 * and a plain press each report one drop.
 */
#include "home/StartSceneOnScrollContent.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Slider.h"
#include "home/FlowLineStartScene.h"
#include "home/FlowLineStartSceneMono.h"
#include "core/DashboardMono.h"

namespace zuvo {

void StartSceneOnScrollContent::Register() {
  engine::ComponentType::Register<StartSceneOnScrollContent>("StartSceneOnScrollContent");
}

void StartSceneOnScrollContent::OnBeginDrag(engine::PointerEventData&) {
  isMoving = true;
  if (FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get()) {
    if (engine::Slider* bar = page->bar.Get()) bar->gameObject()->SetActive(true);
    page->CalculatePercentage();
  }
}

void StartSceneOnScrollContent::OnDrag(engine::PointerEventData&) {
  if (FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get())
    page->CalculatePercentage();
}

void StartSceneOnScrollContent::OnEndDrag(engine::PointerEventData&) {
  // Cleared before the controller is called, so code that reads the flag during the call finds the
  // road at rest.
  isMoving = false;
  FlowLineStartScene::Instance().OnCall(EnumSceneOne::OnPointDropBg);
  if (FlowLineStartSceneMono* page = FlowLineStartScene::Instance().myMono.Get())
    page->HideScrollBar();
}

void StartSceneOnScrollContent::OnPointerDown(engine::PointerEventData&) {
  FlowLineStartScene::Instance().OnCall(EnumSceneOne::OnPointDownBg);
}

// Relies on the release arriving before the drag's end; in the other order isMoving would be false
// here and the drop would be reported twice.
void StartSceneOnScrollContent::OnPointerUp(engine::PointerEventData&) {
  // The end of a drag reports on its own.
  if (isMoving) return;
  FlowLineStartScene::Instance().OnCall(EnumSceneOne::OnPointDropBg);
}

void StartSceneOnScrollContent::OnDisable() {
  // Dashboard() is used below, so nothing is stored once the dashboard is done.
  if (HZuvo::Me().IsDashboardDone()) return;
  // The road's content is the first child of the viewport, the scroll view's first child.
  engine::GameObject* viewport = gameObject()->ChildCount() ? gameObject()->Child(0) : nullptr;
  engine::GameObject* content = viewport && viewport->ChildCount() ? viewport->Child(0) : nullptr;
  // With a level missing, the earlier value stays.
  if (content) HZuvo::Me().Dashboard().currentScrollViewX = content->Position().x;
}

}  // namespace zuvo
