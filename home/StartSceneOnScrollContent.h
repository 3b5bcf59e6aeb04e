#pragma once
// The classical home's scroll view (two levels above the road's content): marks the road as
// moving between the start and the end of a drag, shows the scroll bar while it moves, reports
// presses and releases to the page's controller and, when the scene is left, remembers where the
// road stood (DashboardMono::currentScrollViewX) for the next visit.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class StartSceneOnScrollContent : public engine::Component,
                                  public engine::PointerDownHandler,
                                  public engine::PointerUpHandler,
                                  public engine::BeginDragHandler,
                                  public engine::DragHandler,
                                  public engine::EndDragHandler {
 public:
  bool isMoving = false;

  static void Register();
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 protected:
  void OnDisable() override;
};

}  // namespace zuvo
