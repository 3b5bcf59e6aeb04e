#pragma once
// A slow-motion effect that a review game's content places: BulletTimeEffect drops the engine's
// time scale to 0.01 and every frame it climbs back by the unscaled frame time over
// slowdownLength seconds (about 1.98 s from 0.01 to 1). The fixed physics step follows the time
// scale (time scale x 0.02 s), so it is 0.02 s again once the effect is over. While one is
// active, a time scale above 1 set by anyone else is cut to 1 in the next frame; disabling it
// restores the time scale 1 and the fixed step 0.02 s. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class TimeManager : public engine::Component {
 public:
  static constexpr float kFixedStep = 0.02f;

  float slowdownLength = 2;

  static void Describe(engine::FieldList<TimeManager>& f) {
    f.Field("slowdownLength", &TimeManager::slowdownLength);
  }

  void BulletTimeEffect();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  float _slowdownFactor = 0.01f;
};

}  // namespace zuvo
