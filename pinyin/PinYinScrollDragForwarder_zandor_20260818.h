#pragma once
// The drag surface behind the course home's cards: drags that start on it are handed on
// unchanged to the card list's own drag handling (the carousel scroller), so the strip under the
// cards scrolls them too.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/CarouselScroller.h"

namespace zuvo::pinyin {

class PinYinScrollDragForwarder_zandor_20260818 : public engine::Component,
                                                  public engine::BeginDragHandler,
                                                  public engine::DragHandler,
                                                  public engine::EndDragHandler {
 public:
  engine::Ref<engine::CarouselScroller> target;

  static void Describe(engine::FieldList<PinYinScrollDragForwarder_zandor_20260818>& f);
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
};

}  // namespace zuvo::pinyin
