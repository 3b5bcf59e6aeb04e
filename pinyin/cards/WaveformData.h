#pragma once
// An analysed sound as a row of values (AudioWaveformAnalyzer): the values, their number, the
// largest magnitude and the clip's length in seconds. Valid when it holds any value.
#include <vector>

namespace zuvo::pinyin {

struct WaveformData {
  WaveformData() = default;
  WaveformData(std::vector<float> values, float maxAmplitude, float duration)
      : samples(std::move(values)),
        sampleCount(static_cast<int>(samples.size())),
        maxAmplitude(maxAmplitude),
        duration(duration),
        isValid(!samples.empty()) {}

  std::vector<float> samples;
  int sampleCount = 0;
  float maxAmplitude = 0;
  float duration = 0;
  bool isValid = false;
};

}  // namespace zuvo::pinyin
