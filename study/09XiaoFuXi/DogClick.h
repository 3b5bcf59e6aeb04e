#pragma once
// The dog review's touch spots: on the sun "日" a touch down on its collider switches the
// animator in its children on or off; on the plate "餐盘" or the ring "光圈" a pointer press
// opens part one (Game_dog::QuestionShow), skipping the rest of the intro.
//
// Lifecycle: part of the game's template; it holds nothing. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class DogClick : public engine::Component,
                 public engine::MouseHandler,
                 public engine::PointerDownHandler {
 public:
  static constexpr std::u16string_view kSun = u"日";

  static void Describe(engine::FieldList<DogClick>&) {}
  static void Register();

  void OnMouseDown() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace zuvo
