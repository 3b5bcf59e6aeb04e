#pragma once
// Passes the drags that begin on its own object (a transparent hot zone) to `target`, so that a
// drag started there moves the carousel. Without a target it does nothing.
//
// Lifecycle: no hooks; the target is held by Ref. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/CarouselScroller.h"

namespace zuvo {

class ScrollDragForwarder_zandor_20260818 : public engine::Component,
                                            public engine::BeginDragHandler,
                                            public engine::DragHandler,
                                            public engine::EndDragHandler {
 public:
  engine::Ref<engine::CarouselScroller> target;

  static void Describe(engine::FieldList<ScrollDragForwarder_zandor_20260818>& f);
  static void Register();

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
};

}  // namespace zuvo
