#pragma once
// Reads the spectrum of its audio source every frame while it plays and folds it into 8 bands
// (shared by every bar): band k sums 2 x 2^k samples weighted by their position, over the
// samples used so far, times 10.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace zuvo {

class AudioVisualEffect : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  static inline std::array<float, 512> samples{};
  static inline std::array<float, 8> freBand{};

  static void Describe(engine::FieldList<AudioVisualEffect>& f);
  // The bands of `samples` (benchmarks and tests).
  static void MakeFrequencyBands();
  static float LargestBand();
  // One frame's reading of the playing source (Update calls it).
  void Sample();

 protected:
  void Start() override;
  void Update() override { Sample(); }
};

}  // namespace zuvo
