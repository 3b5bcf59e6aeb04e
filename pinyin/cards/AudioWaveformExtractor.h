#pragma once
// Bar heights for a small waveform picture of a sound (the listen-and-match card's sound
// buttons): a few signal features per bar (loudness, peak, a spectral weight, zero crossings),
// mixed with patterns drawn from a hash of the clip's name and samples and a small random term
// (the engine's shared random source), so one clip gives nearly the same row each time. Heights
// lie in 0.05 .. 0.95. A bar with no signal counts as 0, so a silent clip gets the random row of
// 0.1 .. 0.7; no clip gets the default row. Zero bars give an empty row; one bar stands at u = 0.
// Stateless; main thread (it logs every step).
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class AudioClip;
}

namespace zuvo::pinyin {

class AudioWaveformExtractor {
 public:
  // `resolution` is not used (callers pass 1024).
  static std::vector<float> ExtractWaveform(const engine::AudioClip* audioClip, int barCount,
                                            int resolution);
  static std::vector<float> GetDefaultWaveform(int barCount);
  // Without a clip, onComplete gets the default row at once; otherwise the processor works it
  // out at the end of the frame.
  static void ExtractWaveformAsync(std::shared_ptr<engine::AudioClip> audioClip, int barCount,
                                   std::function<void(std::vector<float>)> onComplete);

  // --- The steps, each on its own ---
  static float CalculateAudioHash(const engine::AudioClip& clip, std::span<const float> data);
  static float CalculateRMS(std::span<const float> bar);
  static float CalculatePeak(std::span<const float> bar);
  static float CalculateSpectralWeight(std::span<const float> bar, int index, float u);
  static float CalculateZeroCrossingRate(std::span<const float> bar);
  static float CalculatePositionWeight(float u, float hash);
  static float CalculateFrequencyBoost(std::span<const float> bar, float u, float hash);
  // Normalises raw values in place (random 0.1 .. 0.7 when none is above 0).
  static void NormalizeWaveform(std::vector<float>& values, float hash);
  static float ApplyLayering(float value);
  static float CreateHashBasedPattern(float u, float hash);
  static float CreatePositionBasedPattern(int index, float u, float hash);
  static void ApplySmartSmoothing(std::vector<float>& values);
  static void ApplySmoothingFilter(std::vector<float>& values);
  // i / (n - 1); 0 for a single bar.
  static float Position(int index, int count);
};

}  // namespace zuvo::pinyin
