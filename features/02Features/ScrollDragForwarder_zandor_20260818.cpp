/*
 * Hands the three drag events on to the carousel with the same event data, so begin, move and end
 * reach it in the order received; target is resolved anew for each event, and a null one drops it.
 */
#include "features/02Features/ScrollDragForwarder_zandor_20260818.h"

namespace zuvo {

using Forwarder = ScrollDragForwarder_zandor_20260818;

void Forwarder::Describe(engine::FieldList<Forwarder>& f) {
  f.Field("target", &Forwarder::target);
}

void Forwarder::Register() {
  engine::ComponentType::Register<Forwarder>("ScrollDragForwarder_zandor_20260818");
}

void Forwarder::OnBeginDrag(engine::PointerEventData& e) {
  if (engine::CarouselScroller* t = target.Get()) t->OnBeginDrag(e);
}

void Forwarder::OnDrag(engine::PointerEventData& e) {
  if (engine::CarouselScroller* t = target.Get()) t->OnDrag(e);
}

void Forwarder::OnEndDrag(engine::PointerEventData& e) {
  if (engine::CarouselScroller* t = target.Get()) t->OnEndDrag(e);
}

}  // namespace zuvo
