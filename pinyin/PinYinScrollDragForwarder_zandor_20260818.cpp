/*
 * Passes the begin, move and end of a drag to the scroller in `target` with the same event object,
 * so the scroller handles the whole gesture itself.
 */
#include "pinyin/PinYinScrollDragForwarder_zandor_20260818.h"

namespace zuvo::pinyin {

void PinYinScrollDragForwarder_zandor_20260818::Describe(
    engine::FieldList<PinYinScrollDragForwarder_zandor_20260818>& f) {
  f.Field("target", &PinYinScrollDragForwarder_zandor_20260818::target);
}

void PinYinScrollDragForwarder_zandor_20260818::OnBeginDrag(engine::PointerEventData& e) {
  // With no target set the event is dropped, here and in the two methods below.
  if (engine::CarouselScroller* t = target.Get()) t->OnBeginDrag(e);
}

void PinYinScrollDragForwarder_zandor_20260818::OnDrag(engine::PointerEventData& e) {
  if (engine::CarouselScroller* t = target.Get()) t->OnDrag(e);
}

void PinYinScrollDragForwarder_zandor_20260818::OnEndDrag(engine::PointerEventData& e) {
  if (engine::CarouselScroller* t = target.Get()) t->OnEndDrag(e);
}

}  // namespace zuvo::pinyin
