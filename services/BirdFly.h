#pragma once
// A bird's random loop: Move() flies a closed path through four random points and back in 5 s,
// shown and animated only while it flies.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class BirdFly : public engine::Component {
 public:
  static void Describe(engine::FieldList<BirdFly>&) {}
  void Move();
  bool IsFlying() const { return _flying; }

 protected:
  void Awake() override;

 private:
  void Show(bool on);
  bool _flying = false;
};

}  // namespace zuvo
