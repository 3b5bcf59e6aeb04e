/*
 * Turns the playing source's spectrum into eight band values held in static arrays, which the
 * sound bars read through LargestBand. While the source is silent the last bands stay as they
 * were.
 */
#include "services/AudioVisualEffect.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSpectrum.h"
#include "engine/core/GameObject.h"

namespace zuvo {

void AudioVisualEffect::Describe(engine::FieldList<AudioVisualEffect>& f) {
  f.Field("audioSource", &AudioVisualEffect::audioSource);
}

void AudioVisualEffect::Start() {
  if (!audioSource) audioSource.Reset(gameObject()->GetComponent<engine::AudioSource>());
}

void AudioVisualEffect::Sample() {
  engine::AudioSource* source = audioSource.Get();
  if (!source || !source->IsPlaying()) return;
  source->GetSpectrumData(samples, 0, engine::FftWindow::Blackman);
  MakeFrequencyBands();
}

void AudioVisualEffect::MakeFrequencyBands() {
  int count = 0;
  for (int k = 0; k < 8; ++k) {
    // Sizes run 2, 4, 8 up to 256, which makes 510; the extra 2 on the last band uses up all 512
    // samples.
    int n = 2 << k;
    if (k == 7) n += 2;
    float sum = 0;
    for (int j = 0; j < n && count < 512; ++j, ++count) sum += samples[count] * (count + 1);
    // count runs on across bands, so band 1 sums 4 samples but divides by 6.
    freBand[k] = sum / static_cast<float>(count) * 10.f;
  }
}

float AudioVisualEffect::LargestBand() {
  return *std::max_element(freBand.begin(), freBand.end());
}

}  // namespace zuvo
