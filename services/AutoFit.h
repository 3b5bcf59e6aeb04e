#pragma once
// Fits an element to the device's aspect when it is created: values times 0.8 on a wide phone,
// unchanged on a pad, times 0.9 otherwise; the custom anchored places per device class.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class AutoFit : public engine::Component {
 public:
  bool wholeScale = false, localPosY = false, startSceneButton = false, sizeDeltaY = false;
  bool bestFitMinSize = false, customAnchorPosX = false, customAnchorPosY = false;
  float iPadx = 0, widePhonex = 0, iPad = 0, widePhone = 0;

  static void Describe(engine::FieldList<AutoFit>& f);
  // v adjusted for this device.
  static float Adjust(float v);

 protected:
  void Awake() override;
};

}  // namespace zuvo
