#pragma once
// Baseline for the audio mixing benchmark: sums sample buffers into a stereo block with one gain
// each, nothing else (no voices, no groups, no clock). Kept in its own file so the compiler cannot
// fold it into the benchmark loop.
#include <vector>

namespace bench {

struct PlainVoice {
  const float* samples;  // interleaved
  int channels;          // 1 (copied to both sides) or 2
  float gain;
};

void PlainMix(float* out, int frames, const std::vector<PlainVoice>& voices);

}  // namespace bench
