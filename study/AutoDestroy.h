#pragma once
// Removes its scene object a fixed time after the component is created (short-lived effects).
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class AutoDestroy : public engine::Component {
 public:
  float destroyAfterTime = 3;

  static void Describe(engine::FieldList<AutoDestroy>& f) {
    f.Field("destroyAfterTime", &AutoDestroy::destroyAfterTime);
  }
  static void Register();

 protected:
  void Awake() override;
};

}  // namespace zuvo
