#pragma once
// The radar of the classical home's road: a middle-axis marker passing it names the background
// panel now in view (its name as a number; 0 or no number keeps the stored one) and reloads the
// panels around it; animation spots report entering and leaving.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class StartSceneOnDetectingRadar : public engine::Component {
 public:
  static void Register();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace zuvo
