#pragma once
// A loose card of the poem-line puzzle (a tile of the current character). When first updated it
// takes a dynamic body without gravity and joins the component's loose cards; a frame later it
// leaves its slot for the game's object (keeping its place on screen), which leaves the frame.
// Pick, drag and drop come from the touch catcher and go to the controller. Main thread only.
#include "engine/core/ComponentType.h"
#include "services/OnEverybody.h"

namespace zuvo {

class FlowLineGameFHLOnWord : public OnEverybody {
 public:
  // Linear damping of a loose card's body (per second).
  static constexpr float kDrag = 8;

  static void Describe(engine::FieldList<FlowLineGameFHLOnWord>& f) { DescribeEverybody(f); }

  void OnPickMe() override;
  void OnDragMe() override;
  void OnDropMe() override;

 protected:
  void Update() override;

 private:
  int _frames = 0;  // updates seen: 1 set up, 2 left the slot
};

}  // namespace zuvo
