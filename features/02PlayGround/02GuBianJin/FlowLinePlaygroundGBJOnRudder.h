#pragma once
// The ancient-to-modern cards' rudder wheel: the shared wheel with its callbacks sent to the
// playground controller (grip RudderDown, release RudderUp, a step TurnClockwise or
// TurnAntiClockwise), a release countdown of 0 s; it registers itself as the card game's
// `rudder` and keeps its stand's local position as its home. ResetPos brings it back there, able
// to be gripped again, with its circle particles shown.
#include "engine/core/Math.h"
#include "services/OnRudderOnce.h"

namespace zuvo {

class FlowLinePlaygroundGBJOnRudder : public OnRudderOnce {
 public:
  engine::Vec3 _localPos{};

  static void Describe(engine::FieldList<FlowLinePlaygroundGBJOnRudder>& f);
  static void Register();

  void ResetPos();

 protected:
  void Start() override;
};

}  // namespace zuvo
