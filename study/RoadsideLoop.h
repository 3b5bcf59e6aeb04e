#pragma once
// A row of roadside decorations that never runs out: each child that has fallen behind the main
// camera's left edge (by more than `margin` world units) moves `span` units ahead, so the same
// few plants keep coming as the camera follows the character to the right. `span` is the row's
// length: at least the screen's width plus the margin, or a child comes back in sight.
//
// Lifecycle: LateUpdate, after the camera has moved; nothing without a main camera or with a
// span of 0 or less. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class RoadsideLoop : public engine::Component {
 public:
  float span = 32;
  float margin = 2;

  static void Describe(engine::FieldList<RoadsideLoop>& f);
  static void Register();

 protected:
  void LateUpdate() override;
};

}  // namespace zuvo
