#pragma once
// Snaps its object to the bottom edge of the screen when it starts: the same horizontal place and
// depth in front of the main camera, screen y 0. Without a main camera it stays (logged).
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class PadFit : public engine::Component {
 public:
  static void Describe(engine::FieldList<PadFit>&) {}
  static void Register();

 protected:
  void Start() override;
};

}  // namespace zuvo
