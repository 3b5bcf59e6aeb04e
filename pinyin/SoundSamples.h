#pragma once
// A recorded or decoded sound as the read-aloud check sees it: mono float samples in -1..1 at a
// sample rate. Reading it from a device or a file is the caller's business.
#include <string>
#include <vector>

namespace zuvo::pinyin {

struct SoundSamples {
  std::u16string name;
  int sampleRate = 44100;
  std::vector<float> samples;

  float LengthSeconds() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.f;
  }
};

}  // namespace zuvo::pinyin
