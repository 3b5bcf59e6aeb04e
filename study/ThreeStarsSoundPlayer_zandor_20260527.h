#pragma once
// Lights three stars one after another with a sound each (the star box of a finished
// character): the first descendants named "Star1", "Star2", "Star3" (hidden ones too) are the
// stars; a missing star still has its sound. Runs once per copy of its template, as a task on
// this component. Main thread only.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace zuvo {

class ThreeStarsSoundPlayer_zandor_20260527 : public engine::Component {
 public:
  int starSoundGroupIdx = 13;
  std::vector<int> starSoundIndices = {17, 17, 17};
  float volume = 0.7f;
  float initialDelaySec = 0.2f;
  float interStarDelaySec = 0.4f;

  static void Describe(engine::FieldList<ThreeStarsSoundPlayer_zandor_20260527>& f) {
    using S = ThreeStarsSoundPlayer_zandor_20260527;
    f.Field("starSoundGroupIdx", &S::starSoundGroupIdx)
        .Field("starSoundIndices", &S::starSoundIndices)
        .Field("volume", &S::volume)
        .Field("initialDelaySec", &S::initialDelaySec)
        .Field("interStarDelaySec", &S::interStarDelaySec);
  }

  engine::Task PlaySequentially_zandor_20260527();

 protected:
  void Awake() override;

 private:
  std::array<engine::Ref<engine::GameObject>, 3> _stars;
};

}  // namespace zuvo
