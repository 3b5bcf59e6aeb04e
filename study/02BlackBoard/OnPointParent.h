#pragma once
// One flowing line of the white board: a masked strip whose dotted children scroll along it while
// the rudder turns. The rudder sets isRunning, turnClockWise and scrollSpeed; the strip moves its
// children after the frame's other work, in world units along their own axes.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace zuvo {

class OnPointParent : public engine::Component {
 public:
  bool isHorizontal = false;
  // Selects the second direction.
  bool turnClockWise = false;
  // Reverses a vertical line (the rudder's, which flows against the other two).
  bool isF = false;
  bool isRunning = false;
  float scrollSpeed = 0;
  std::array<engine::Vec3, 2> _dirArray{};
  engine::Vec3 _direction{};

  static void Describe(engine::FieldList<OnPointParent>& f);
  static void Register();

  // The two directions of this line (right/left, down/up, or up/down with isF).
  static std::array<engine::Vec3, 2> Directions(bool horizontal, bool reversed);

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace zuvo
