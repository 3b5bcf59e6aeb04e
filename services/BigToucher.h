#pragma once
// The screen-wide, invisible touch catcher on "大触控板": the canvas's first child, beneath every
// other UI element, so a press that no element above takes lands here and its drag and release
// come here; they go on to the picked piece. One per screen, registered by name in the facade's
// object dictionary.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class CommWithBigToucher;

class BigToucher : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::DragHandler,
                   public engine::PointerUpHandler {
 public:
  static constexpr std::u16string_view kName = u"大触控板";

  engine::Ref<CommWithBigToucher> currentPickedGO;

  static void Describe(engine::FieldList<BigToucher>&) {}

  void OnPointerDown(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
};

}  // namespace zuvo
