/*
 * Builds a row of bar heights from a clip's samples. ExtractWaveform cuts the samples into equal
 * bars, mixes six measurements for each, and passes the raw row with the clip's hash to
 * NormalizeWaveform, which scales it, blends in patterns and smooths it. The hash is computed
 * once, before the bars, since both stages use it to vary phase or shape from clip to clip. The
 * asynchronous entry leads to the same extraction through the processor.
 */
#include "pinyin/cards/AudioWaveformExtractor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "pinyin/cards/AudioWaveformProcessor.h"

namespace zuvo::pinyin {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kTag = "[AudioWaveformExtractor] ";

// Rounding down rather than toward zero keeps the result from going negative: -0.25 gives 0.75.
float Frac(float x) {
  return x - std::floor(x);
}
std::string F(const char* format, double v) {
  char b[64];
  std::snprintf(b, sizeof b, format, v);
  return b;
}
}  // namespace

float AudioWaveformExtractor::Position(int index, int count) {
  return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

std::vector<float> AudioWaveformExtractor::ExtractWaveform(const engine::AudioClip* clip,
                                                           int barCount, int /*resolution*/) {
  if (!clip) {
    engine::Log::Warning(std::string(kTag) + "AudioClip为空，返回默认波形数据");
    return GetDefaultWaveform(barCount);
  }
  const std::vector<float>& data = clip->Data();
  const size_t total = data.size();
  engine::Log::Info(std::string(kTag) + "处理音频: " + engine::ToUtf8(clip->Name()));
  engine::Log::Info(std::string(kTag) + "音频长度: " + F("%.3f", clip->LengthSeconds()) +
                    "秒, 采样率: " + std::to_string(clip->Frequency()) +
                    "Hz, 声道数: " + std::to_string(clip->Channels()) +
                    ", 总采样数: " + std::to_string(clip->Samples()));
  // This has to come before the division by barCount below.
  if (barCount <= 0) return {};
  // Whole samples per bar: 1000 samples in 30 bars give 33 each, and the last 10 belong to no bar.
  // With fewer samples than bars this is 0, every bar is empty, and normalising fills the row with
  // random heights.
  const size_t per = total / static_cast<size_t>(barCount);
  engine::Log::Info(std::string(kTag) + "每个波形条采样数: " + std::to_string(per) +
                    ", 总采样数: " + std::to_string(total));
  const float hash = CalculateAudioHash(*clip, data);
  engine::Log::Info(std::string(kTag) + "音频特征哈希: " + F("%.4f", hash));
  std::vector<float> raw(barCount, 0.0f);
  // The six weights in the mix add up to 1. Silence is judged by the peak, since the position
  // weight can be above 0 without any sound.
  for (int i = 0; i < barCount; ++i) {
    const size_t begin = std::min(total, static_cast<size_t>(i) * per);
    const size_t end = std::min((static_cast<size_t>(i) + 1) * per, total);
    std::span<const float> bar(data.data() + begin, end - begin);
    const float u = Position(i, barCount);
    const float rms = CalculateRMS(bar), peak = CalculatePeak(bar);
    const float spectral = CalculateSpectralWeight(bar, i, u);
    const float zero = CalculateZeroCrossingRate(bar);
    const float position = CalculatePositionWeight(u, hash);
    const float boost = CalculateFrequencyBoost(bar, u, hash);
    // A bar without any signal stays at 0: the position weight shapes sound, not silence.
    raw[i] = peak > 0 ? 0.4f * rms + 0.15f * peak + 0.15f * spectral + 0.1f * zero +
                            0.1f * position + 0.1f * boost
                      : 0.0f;
    engine::Log::Info(std::string(kTag) + "波形条" + std::to_string(i) + ": RMS=" + F("%.4f", rms) +
                      ", Peak=" + F("%.4f", peak) + ", Spectral=" + F("%.4f", spectral) +
                      ", ZeroCross=" + F("%.4f", zero) + ", PosWeight=" + F("%.4f", position) +
                      ", FreqBoost=" + F("%.4f", boost) + ", 最终值=" + F("%.4f", raw[i]));
  }
  // Scaling needs the lowest and highest raw value, so it can only run once all bars are done.
  NormalizeWaveform(raw, hash);
  std::string list;
  for (float v : raw) list += (list.empty() ? "" : ", ") + F("%.3f", v);
  engine::Log::Info(std::string(kTag) + "最终波形数据: [" + list + "]");
  return raw;
}

// Both parts are reduced to less than 1 and then averaged. Multiplying by the place makes order
// count: "ab" sums to 97 + 2 * 98 = 293, "ba" to 292. With no samples, "ab" gives 0.293 * 0.5 =
// 0.1465.
float AudioWaveformExtractor::CalculateAudioHash(const engine::AudioClip& clip,
                                                 std::span<const float> data) {
  const std::u16string name = clip.Name();
  long long namePart = 0;
  for (size_t i = 0; i < name.size(); ++i) namePart += static_cast<long long>(name[i]) * (i + 1);
  namePart %= 1000;
  // Long clips are sampled at intervals, so the cost stays small: 1000 values give a step of 10
  // and 100 reads.
  const size_t step = std::max<size_t>(1, data.size() / 100);
  double samplePart = 0;
  for (size_t k = 0; k < data.size(); k += step) samplePart += std::fabs(data[k]) * (k + 1);
  return static_cast<float>((namePart / 1000.0 + std::fmod(samplePart, 1000.0) / 1000.0) * 0.5);
}

// The square root of the mean square: 0.3 and -0.4 give about 0.354. The empty test avoids
// dividing by 0.
float AudioWaveformExtractor::CalculateRMS(std::span<const float> bar) {
  if (bar.empty()) return 0;
  double sum = 0;
  for (float s : bar) sum += double(s) * s;
  return static_cast<float>(std::sqrt(sum / bar.size()));
}

float AudioWaveformExtractor::CalculatePeak(std::span<const float> bar) {
  float peak = 0;
  for (float s : bar) peak = std::max(peak, std::fabs(s));
  return peak;
}

// A weighted mean of absolute samples, with no frequency transform. The first factor falls from 1
// at the left bar to 0.3 at the right; the sine factor swings between 0.7 and 1.3, with one more
// cycle for each further bar.
float AudioWaveformExtractor::CalculateSpectralWeight(std::span<const float> bar, int index,
                                                      float u) {
  const size_t len = bar.size();
  if (len == 0) return 0;
  const size_t step = std::max<size_t>(1, len / 32);
  double sum = 0;
  int visited = 0;
  for (size_t k = 0; k < len; k += step, ++visited)
    sum += (1 - 0.7 * u) * (1 + 0.3 * std::sin(2 * kPi * (index + 1) * double(k) / len)) *
           std::fabs(bar[k]);
  return visited ? static_cast<float>(sum / visited) : 0.0f;
}

// Zero counts as positive, so 0.1, -0.1, 0.2, 0 has two sign changes and gives 2 / 4 = 0.5.
float AudioWaveformExtractor::CalculateZeroCrossingRate(std::span<const float> bar) {
  if (bar.empty()) return 0;
  int crossings = 0;
  for (size_t i = 1; i < bar.size(); ++i)
    if ((bar[i - 1] >= 0) != (bar[i] >= 0)) ++crossings;
  return static_cast<float>(crossings) / static_cast<float>(bar.size());
}

// The sine is shifted to 0 .. 1 and scaled to 0 .. 0.3; the hash only moves its phase.
float AudioWaveformExtractor::CalculatePositionWeight(float u, float hash) {
  return (0.5f * std::sin(4 * kPi * hash + 3 * kPi * u) + 0.5f) * 0.3f;
}

float AudioWaveformExtractor::CalculateFrequencyBoost(std::span<const float> bar, float u,
                                                      float hash) {
  const size_t len = bar.size();
  const size_t step = std::max<size_t>(1, len / 16);
  double sum = 0;
  // Starting at step keeps k - step inside the bar; a bar of one sample or none adds nothing. The
  // differences are summed, not averaged, so the result can exceed 0.2.
  for (size_t k = step; k < len; k += step)
    sum += std::fabs(std::fabs(bar[k]) - std::fabs(bar[k - step]));
  return static_cast<float>((0.5 * std::cos(2 * kPi * hash + 2 * kPi * u) + 0.5) * sum * 0.2);
}

void AudioWaveformExtractor::NormalizeWaveform(std::vector<float>& values, float hash) {
  if (values.empty()) return;
  const float max = std::max(0.0f, *std::max_element(values.begin(), values.end()));
  const float min = *std::min_element(values.begin(), values.end());
  if (max == 0) {
    for (float& v : values) v = engine::Random::Range(0.1f, 0.7f);
    return;
  }
  float range = max - min;
  // When all bars are equal, dividing by max instead of 0 makes each scaled value 0.
  if (range == 0) range = max;
  const int n = static_cast<int>(values.size());
  for (int i = 0; i < n; ++i) {
    const float u = Position(i, n);
    // Even the lowest bar gets 0.4 * 0.05 = 0.02 from the layering, plus the patterns and the
    // random term, so a bar without signal does not end at 0.
    const float v =
        0.4f * ApplyLayering((values[i] - min) / range) + 0.3f * CreateHashBasedPattern(u, hash) +
        0.2f * CreatePositionBasedPattern(i, u, hash) + 0.1f * engine::Random::Range(-0.25f, 0.25f);
    values[i] = std::clamp(v, 0.05f, 0.95f);
  }
  // Smoothing comes after the clamp and only averages neighbours, so the heights stay within the
  // clamped range.
  ApplySmartSmoothing(values);
}

float AudioWaveformExtractor::ApplyLayering(float x) {
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  if (x < 0.2f) return lerp(0.05f, 0.18f, x / 0.2f);
  if (x < 0.4f) return lerp(0.18f, 0.35f, (x - 0.2f) / 0.2f);
  if (x < 0.7f) return lerp(0.35f, 0.7f, (x - 0.4f) / 0.3f);
  return lerp(0.7f, 0.95f, std::min(1.0f, (x - 0.7f) / 0.3f));
}

float AudioWaveformExtractor::CreateHashBasedPattern(float u, float hash) {
  const float t = kPi * u;
  const float v = 0.6f * std::sin(10 * hash + 2 * t) + 0.4f * std::cos(15 * hash + 4 * t) +
                  0.3f * std::sin(20 * hash + 6 * t) + 0.4f * (Frac(1000 * hash) - 0.5f);
  // The sign is handled apart because pow gives NaN for a negative base with a fractional
  // exponent. The exponent lifts small values: 0.5 becomes about 0.62.
  return (v < 0 ? -1.0f : 1.0f) * std::pow(std::fabs(v), 0.7f);
}

float AudioWaveformExtractor::CreatePositionBasedPattern(int index, float u, float hash) {
  // One hash gives one p, so a whole row uses the same shape. A hash of 0.1465 gives p = 0.65, the
  // sine with one and a half cycles.
  const float p = Frac(100 * hash);
  if (p < 0.25f) return 0.8f * (1 - u);
  if (p < 0.5f) return 0.8f * std::sin(kPi * u);
  if (p < 0.75f) return 0.7f * std::sin(3 * kPi * u);
  return std::sin(50 * (0.1f * index + hash)) > 0.5f ? 0.8f : -0.6f;
}

namespace {
// Each pair of end weights, and self plus twice side, must add up to 1, or the row's level would
// shift. Rows under three bars stay unchanged.
void Smooth(std::vector<float>& values, float endSelf, float endNext, float side, float self) {
  const size_t n = values.size();
  if (n < 3) return;
  // The copy lets each bar read its neighbours' unsmoothed values; working in place would carry
  // changes along the row.
  const std::vector<float> old = values;
  values[0] = endSelf * old[0] + endNext * old[1];
  values[n - 1] = endSelf * old[n - 1] + endNext * old[n - 2];
  for (size_t i = 1; i + 1 < n; ++i)
    values[i] = side * old[i - 1] + self * old[i] + side * old[i + 1];
}
}  // namespace

// The lighter of the two filters: 0.2, 0.6, 0.4 becomes 0.28, 0.54, 0.44.
void AudioWaveformExtractor::ApplySmartSmoothing(std::vector<float>& values) {
  Smooth(values, 0.8f, 0.2f, 0.1f, 0.8f);
}

// Blends neighbours more strongly: 0.2, 0.6, 0.4 becomes 0.32, 0.48, 0.46.
void AudioWaveformExtractor::ApplySmoothingFilter(std::vector<float>& values) {
  Smooth(values, 0.7f, 0.3f, 0.2f, 0.6f);
}

// One sine cycle around 0.5 plus noise: four bars start from 0.5, 0.8, 0.5 and 0.2, and the clamp
// cuts the crest to 0.7. A negative count gives an empty row.
std::vector<float> AudioWaveformExtractor::GetDefaultWaveform(int barCount) {
  std::vector<float> values(std::max(0, barCount));
  for (int i = 0; i < barCount; ++i)
    values[i] = std::clamp(
        0.5f + 0.3f * std::sin(2 * kPi * i / barCount) + engine::Random::Range(-0.1f, 0.1f), 0.2f,
        0.7f);
  ApplySmoothingFilter(values);
  return values;
}

void AudioWaveformExtractor::ExtractWaveformAsync(
    std::shared_ptr<engine::AudioClip> clip, int barCount,
    std::function<void(std::vector<float>)> onComplete) {
  if (!clip) {
    // This callback runs before the function returns, so the caller must be ready for it when
    // making the call.
    if (onComplete) onComplete(GetDefaultWaveform(barCount));
    return;
  }
  if (AudioWaveformProcessor* processor = AudioWaveformProcessor::Instance())
    processor->StartExtraction(std::move(clip), barCount, std::move(onComplete));
}

}  // namespace zuvo::pinyin
