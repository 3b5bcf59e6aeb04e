#pragma once
// A slot of the poem-line puzzle that answers a touch: it adds its own trigger box (120 x 120)
// when it wakes; a touch clicks and pulses the loose card of the slot's name (a card found out of
// view is brought to the world origin, logged). Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class FlowLineGameFHLOnFrame : public engine::Component, public engine::MouseHandler {
 public:
  static void Describe(engine::FieldList<FlowLineGameFHLOnFrame>&) {}

  void OnMouseDown() override;

 protected:
  void Awake() override;
};

}  // namespace zuvo
