/*
 * Clears the block, then adds each voice's scaled samples on top, so an empty list leaves silence
 * and sums are not clamped.
 */
#include "bench/audio/PlainMix.h"

#include <algorithm>

namespace bench {

void PlainMix(float* out, int frames, const std::vector<PlainVoice>& voices) {
  std::fill(out, out + 2 * frames, 0.0f);
  for (const PlainVoice& v : voices) {
    const float* s = v.samples;
    const float g = v.gain;
    if (v.channels == 2) {
      for (int i = 0; i < 2 * frames; ++i) out[i] += s[i] * g;
    } else {
      // Mono frame 3 lands in out[6] and out[7].
      for (int i = 0; i < frames; ++i) {
        out[2 * i] += s[i] * g;
        out[2 * i + 1] += s[i] * g;
      }
    }
  }
}

}  // namespace bench
