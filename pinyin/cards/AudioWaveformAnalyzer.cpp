/*
 * Reduces a sound clip to a short row of loudness values and remembers the result. The path
 * overload loads a clip and hands it to the pointer overload, which limits the count, builds a key
 * and runs the analysis only when the cache has no entry for it. The analysis goes from
 * interleaved samples to mono, from mono to segment values, and then to their maximum. Every
 * lookup and store shares one static cache, whose key list and result map must change together.
 */
#include "pinyin/cards/AudioWaveformAnalyzer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/Resource.h"

namespace zuvo::pinyin {

namespace {
constexpr const char* kTag = "[AudioWaveformAnalyzer] ";

std::string Shortest(float v) {
  char b[32];
  auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}
}  // namespace

AudioWaveformAnalyzer::CacheStore& AudioWaveformAnalyzer::Cache() {
  static CacheStore cache;
  return cache;
}

WaveformData AudioWaveformAnalyzer::LoadWaveformData(const engine::AudioClip* clip,
                                                     int sampleCount) {
  if (!clip) {
    engine::Log::Error(std::string(kTag) + "AudioClip is null");
    return CreateInvalidWaveformData();
  }
  if (clip->Length() < MinAudioDuration) {
    engine::Log::Warning(std::string(kTag) +
                         "Audio duration too short: " + Shortest(clip->Length()) + "s");
    return CreateInvalidWaveformData();
  }
  // The count is limited before the key is built, so requests for 10 and for 64 samples share one
  // entry.
  sampleCount = std::clamp(sampleCount, MinSampleCount, MaxSampleCount);
  const std::string key = GenerateCacheKey(*clip, sampleCount);
  CacheStore& cache = Cache();
  if (auto it = cache.entries.find(key); it != cache.entries.end()) return it->second;
  WaveformData data = AnalyzeAudioClip(*clip, sampleCount);
  // Failed results are not stored, so a later call for the same clip tries the analysis again.
  if (data.isValid) CacheWaveformData(key, data);
  return data;
}

WaveformData AudioWaveformAnalyzer::LoadWaveformData(std::u16string_view path, int sampleCount) {
  if (path.empty()) {
    engine::Log::Error(std::string(kTag) + "Audio path is null or empty");
    return CreateInvalidWaveformData();
  }
  auto clip = Resource::LoadSO<engine::AudioClip>(path);
  if (!clip) {
    engine::Log::Error(std::string(kTag) +
                       "Failed to load AudioClip from path: " + engine::ToUtf8(path));
    return CreateInvalidWaveformData();
  }
  return LoadWaveformData(clip.get(), sampleCount);
}

// The count is part of the key because each count gives a different row: a clip "ma" of 1.5 s at
// 256 samples gives "ma_1.5_256".
std::string AudioWaveformAnalyzer::GenerateCacheKey(const engine::AudioClip& clip,
                                                    int sampleCount) {
  return engine::ToUtf8(clip.Name()) + "_" + Shortest(clip.Length()) + "_" +
         std::to_string(sampleCount);
}

// Standard exceptions thrown while the rows are built, such as a failed allocation, end here as
// invalid data. The count is used as given; the limits are applied in LoadWaveformData.
WaveformData AudioWaveformAnalyzer::AnalyzeAudioClip(const engine::AudioClip& clip,
                                                     int sampleCount) {
  try {
    const std::vector<float>& data = clip.Data();
    if (data.empty() || clip.Channels() <= 0) {
      engine::Log::Error(std::string(kTag) + "Failed to get audio data");
      return CreateInvalidWaveformData();
    }
    std::vector<float> values =
        GenerateWaveformSamples(ConvertToMono(data, clip.Channels()), sampleCount);
    // The maximum has to be read before the next line moves the values away.
    const float max = CalculateMaxAmplitude(values);
    return WaveformData(std::move(values), max, clip.Length());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kTag) + "Exception during audio analysis: " + e.what());
    return CreateInvalidWaveformData();
  }
}

void AudioWaveformAnalyzer::CacheWaveformData(const std::string& key, const WaveformData& data) {
  CacheStore& cache = Cache();
  if (static_cast<int>(cache.order.size()) >= MaxCacheSize) {
    const size_t drop = std::min<size_t>(MaxCacheSize / 2, cache.order.size());
    // The map entries go first because their keys are read from the front of the order list, which
    // the next line cuts.
    for (size_t i = 0; i < drop; ++i) cache.entries.erase(cache.order[i]);
    cache.order.erase(cache.order.begin(), cache.order.begin() + drop);
  }
  // Only a new key joins the order list. Replacing a stored result keeps its old place, so no key
  // is listed twice.
  if (cache.entries.insert_or_assign(key, data).second) cache.order.push_back(key);
}

void AudioWaveformAnalyzer::ClearCache() {
  Cache().order.clear();
  Cache().entries.clear();
  engine::Log::Info(std::string(kTag) + "Waveform cache cleared");
}

std::string AudioWaveformAnalyzer::GetCacheStats() {
  return "Waveform Cache: " + std::to_string(Cache().order.size()) + "/" +
         std::to_string(MaxCacheSize) + " entries";
}

// The integer division drops an incomplete last frame: 7 values in 2 channels give 3 mono samples.
// A frame of 0.2 and 0.4 becomes 0.3.
std::vector<float> AudioWaveformAnalyzer::ConvertToMono(const std::vector<float>& interleaved,
                                                        int channels) {
  if (channels <= 1) return interleaved;
  std::vector<float> mono(interleaved.size() / channels);
  for (size_t f = 0; f < mono.size(); ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += interleaved[f * channels + c];
    mono[f] = sum / channels;
  }
  return mono;
}

std::vector<float> AudioWaveformAnalyzer::GenerateWaveformSamples(const std::vector<float>& mono,
                                                                  int count) {
  const size_t length = mono.size();
  if (count <= 0) return {};
  // With too few samples to divide, the row is the mono samples themselves: it may be shorter than
  // count and keeps negative values.
  if (static_cast<size_t>(count) >= length) return mono;
  std::vector<float> values(count);
  // The step stays fractional so that the segments cover the whole clip. For 10 samples and 4
  // segments it is 2.5, giving the ranges 0-2, 2-5, 5-7 and 7-10, each end excluded.
  const double step = double(length) / count;
  for (int j = 0; j < count; ++j) {
    const size_t begin = static_cast<size_t>(step * j);
    const size_t end = static_cast<size_t>(std::min(step * (j + 1), double(length)));
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += double(mono[i]) * mono[i];
    values[j] = end > begin ? static_cast<float>(std::sqrt(sum / (end - begin))) : 0.0f;
  }
  return values;
}

// Absolute values are compared because a short clip's row can hold negative samples. An empty row
// gives 0.
float AudioWaveformAnalyzer::CalculateMaxAmplitude(const std::vector<float>& values) {
  float max = 0;
  for (float v : values) max = std::max(max, std::fabs(v));
  return max;
}

void AudioWaveformAnalyzer::NormalizeWaveform(std::vector<float>& values, float maxAmplitude) {
  if (maxAmplitude <= 0) maxAmplitude = CalculateMaxAmplitude(values);
  // This second test stops a silent or empty row from being divided by 0. With no maximum given,
  // 0.2 and -0.5 become 0.4 and -1.
  if (maxAmplitude <= 0) return;
  for (float& v : values) v /= maxAmplitude;
}

bool AudioWaveformAnalyzer::ValidateWaveformData(const WaveformData& data) {
  return data.isValid && !data.samples.empty() && data.duration > 0;
}

std::string AudioWaveformAnalyzer::GetWaveformSummary(const WaveformData& data) {
  if (!data.isValid) return "Invalid waveform data";
  char b[128];
  std::snprintf(b, sizeof b, "Samples: %d, Max Amplitude: %.3f, Duration: %.2fs", data.sampleCount,
                data.maxAmplitude, data.duration);
  return b;
}

}  // namespace zuvo::pinyin
