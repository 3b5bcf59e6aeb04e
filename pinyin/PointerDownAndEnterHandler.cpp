/*
 * Raises one event from two kinds of pointer input: a press always raises it, entering the element
 * only while `isSelected` is set.
 */
#include "pinyin/PointerDownAndEnterHandler.h"

namespace zuvo::pinyin {

void PointerDownAndEnterHandler::Describe(engine::FieldList<PointerDownAndEnterHandler>& f) {
  f.Field("OnInteract", &PointerDownAndEnterHandler::OnInteract)
      .Field("isSelected", &PointerDownAndEnterHandler::isSelected);
}

void PointerDownAndEnterHandler::OnPointerDown(engine::PointerEventData&) {
  OnInteract.Invoke();
}

void PointerDownAndEnterHandler::OnPointerEnter(engine::PointerEventData&) {
  // The flag is only read here; code outside this class decides when it changes.
  if (isSelected) OnInteract.Invoke();
}

}  // namespace zuvo::pinyin
