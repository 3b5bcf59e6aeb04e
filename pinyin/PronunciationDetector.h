#pragma once
// Judges a child's recording of a letter on the read-aloud card by four simple measures of the
// signal: volume, length of the spoken part, frequency content and a rough guess of what was
// heard. The recording passes when two measures pass or when it is not practically silent, so
// in practice anything but silence passes; the card uses the volume for its praise. It does not
// recognise speech. A missing, empty or one-sample recording fails cleanly with a message.
// Stateless; every measure copies what it needs from the samples.
#include <string>
#include <utility>
#include <vector>

#include "pinyin/SoundSamples.h"

namespace zuvo::pinyin {

struct DetectionDetails {
  float volume = 0;                        // mean absolute sample value
  float speechDuration = 0;                // seconds from the first to the last loud sample
  float dominantFrequency = 0;             // Hz, from zero crossings in the middle of the clip
  std::vector<float> detectedFrequencies;  // bins (Hz) that carry energy
  bool volumePass = false;
  bool durationPass = false;
  bool frequencyPass = false;
  bool contentPass = false;
  std::u16string errorMessage;  // set only when there is nothing to measure
  std::u16string recognizedContent;
};

class PronunciationDetector {
 public:
  static constexpr float kVolumeThreshold = 0.001f;
  static constexpr float kSilenceThreshold = 0.0001f;  // below it a recording cannot pass
  static constexpr float kLoudSample = 0.01f;
  static constexpr float kMinSpeechSeconds = 0.2f;
  static constexpr float kMaxSpeechSeconds = 6.0f;

  static std::pair<bool, DetectionDetails> CheckPronunciation(const SoundSamples* clip,
                                                              std::u16string_view targetLetter,
                                                              bool enableVerboseLogging);

  static float CalculateVolume(const SoundSamples& clip);
  static float CalculateSpeechDuration(const SoundSamples& clip);
  static float GetDominantFrequency(const SoundSamples& clip);
  static std::vector<float> AnalyzeFrequencies(const SoundSamples& clip);
  static std::u16string RecognizeSpeechContent(const SoundSamples& clip,
                                               std::u16string_view targetLetter);
  // 50 Hz up to the target letter's limit (2000 for a, 800 for ü, 4000 for consonants).
  static bool CheckFrequencyMatch(float frequency, std::u16string_view letter);
  // Length of the mean single-frequency component of `samples` at `frequency`.
  static float CalculateEnergyAtFrequency(const std::vector<float>& samples, float frequency,
                                          int sampleRate);
  static void LogDetectionDetails(const DetectionDetails& details, std::u16string_view targetLetter,
                                  bool passed);

  static const std::vector<float>& FrequencyBins();

 private:
  static bool Measurable(const SoundSamples& clip);
};

}  // namespace zuvo::pinyin
