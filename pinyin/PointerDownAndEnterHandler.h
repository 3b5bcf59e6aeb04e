#pragma once
// Turns a press on its element, or a finger sliding onto it while it is selected, into one
// event, OnInteract (bound in scene files or from code).
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/UiEvent.h"

namespace zuvo::pinyin {

class PointerDownAndEnterHandler : public engine::Component,
                                   public engine::PointerDownHandler,
                                   public engine::PointerEnterHandler {
 public:
  engine::UiEvent<> OnInteract;
  bool isSelected = false;

  static void Describe(engine::FieldList<PointerDownAndEnterHandler>& f);
  void SetSelected(bool selected) { isSelected = selected; }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
};

}  // namespace zuvo::pinyin
