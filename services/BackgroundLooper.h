#pragma once
// A scrolling background: `distance` to the left every frame, back to initPos at limitX.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace zuvo {

class BackgroundLooper : public engine::Component {
 public:
  float distance = 0;
  float limitX = 0;
  engine::Vec3 initPos;

  static void Describe(engine::FieldList<BackgroundLooper>& f);

 protected:
  void Update() override;
};

}  // namespace zuvo
