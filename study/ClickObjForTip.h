#pragma once
// A tap target on a roadside poem piece: its box collider is sized to the piece's line
// (AdjustCollider), and a tap replays the road's spoken tip "loop" through the study scene
// component. Without a study screen up the tap is logged and dropped.
//
// Lifecycle: no state of its own; the collider is the piece's (added when missing). Main thread.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class ClickObjForTip : public engine::Component, public engine::MouseHandler {
 public:
  static void Describe(engine::FieldList<ClickObjForTip>&) {}

  // The tap box of a line of `length` characters: 2 wide, 2 x length high, offset (0, length).
  void AdjustCollider(int length);
  // A tap on the piece (the mouse message; tests call it directly).
  void OnTap();
  void OnMouseUpAsButton() override { OnTap(); }
};

}  // namespace zuvo
