#pragma once
// RMS envelopes of sound clips (WaveformData), kept in a cache of at most 50 entries for the run:
// when it is full the 25 oldest entries go before a new one is stored. Clips shorter than 0.1 s,
// missing clips and unreadable data give invalid data with a log line. Sample counts are held to
// 64 .. 2048. Static; main thread only. Nothing in the course calls it.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pinyin/cards/WaveformData.h"

namespace engine {
class AudioClip;
}

namespace zuvo::pinyin {

class AudioWaveformAnalyzer {
 public:
  static constexpr int DefaultSampleCount = 256;
  static constexpr int MinSampleCount = 64;
  static constexpr int MaxSampleCount = 2048;
  static constexpr float MinAudioDuration = 0.1f;
  static constexpr int MaxCacheSize = 50;

  static WaveformData LoadWaveformData(const engine::AudioClip* clip,
                                       int sampleCount = DefaultSampleCount);
  // The clip at a course path (the course's loader).
  static WaveformData LoadWaveformData(std::u16string_view path,
                                       int sampleCount = DefaultSampleCount);
  static WaveformData CreateInvalidWaveformData() { return {}; }
  // "{name}_{length in seconds}_{count}".
  static std::string GenerateCacheKey(const engine::AudioClip& clip, int sampleCount);
  static WaveformData AnalyzeAudioClip(const engine::AudioClip& clip, int sampleCount);
  static void CacheWaveformData(const std::string& key, const WaveformData& data);
  static void ClearCache();
  static std::string GetCacheStats();
  static size_t CacheSize() { return Cache().order.size(); }

  // Each frame's channels averaged.
  static std::vector<float> ConvertToMono(const std::vector<float>& interleaved, int channels);
  // `count` segment RMS values of `mono` (all of it when count is not smaller).
  static std::vector<float> GenerateWaveformSamples(const std::vector<float>& mono, int count);
  static float CalculateMaxAmplitude(const std::vector<float>& values);
  // Divides by `maxAmplitude` (the values' own when 0 or less; unchanged when that is 0 too).
  static void NormalizeWaveform(std::vector<float>& values, float maxAmplitude = 0);
  static bool ValidateWaveformData(const WaveformData& data);
  static std::string GetWaveformSummary(const WaveformData& data);

 private:
  struct CacheStore {
    std::vector<std::string> order;  // insertion order
    std::unordered_map<std::string, WaveformData> entries;
  };
  static CacheStore& Cache();
};

}  // namespace zuvo::pinyin
