#pragma once
// The fixed detector in the middle of the classical home's road: a lighthouse passing it while
// the road is dragged becomes the trigger lighthouse (OnTriggerLighthouse); a glyph passing it
// reports OnTriggerEnterOracle.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class StartSceneOnDetectingLighthouse : public engine::Component {
 public:
  static void Register();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace zuvo
