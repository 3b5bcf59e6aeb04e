#pragma once
// One fruit of the writing match: an inclusive piece of the screen's touch catcher, so a finger
// held down picks every fruit it slides over. It hands its pick and drop to the match (through
// the writing controller's steps) and shrinks back when the finger leaves it. A fruit whose name
// holds "*" sits in the ring and takes no touch. `JumpIntoWater` is an effect nothing calls.
#include "engine/core/ComponentType.h"
#include "engine/render/input/EventHandlers.h"
#include "services/OnEverybody.h"

namespace zuvo {

class GameWritingXiaoXiaoLeMonoNew;

class GameWritingXXLOnEveryFruitNew : public OnEverybody, public engine::MouseHandler {
 public:
  static void Describe(engine::FieldList<GameWritingXXLOnEveryFruitNew>& f) {
    DescribeEverybody(f);
  }

  void OnPickMe() override;
  void OnDropMe() override;
  void OnMouseExit() override;
  // Sinks the fruit into the water at the road's height and destroys it (dormant).
  void JumpIntoWater();

  // The match this fruit belongs to (its nearest parent with one); null outside a match.
  GameWritingXiaoXiaoLeMonoNew* Game() const;
  // In the ring: its name holds "*".
  bool Absorbed() const;
  // Another 2D collider at the fruit's place lies nearer the camera (smaller world z).
  bool CoveredByNearer() const;

 protected:
  void OnEnable() override;
};

}  // namespace zuvo
