#pragma once
// A drifter that crosses the screen once (sideways at a random height, or upwards at a random x)
// and then replaces itself with a fresh copy that starts the same way.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class RandomMove : public engine::Component {
 public:
  bool isFollowX = false;
  float rangeValueStart = -5, rangeValueEnd = 5;
  float duration = 10;

  static void Describe(engine::FieldList<RandomMove>& f);

 protected:
  void Start() override;

 private:
  void Replace();
};

}  // namespace zuvo
