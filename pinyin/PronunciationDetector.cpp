/*
 * Judges a recording with simple signal measurements rather than real speech recognition.
 * CheckPronunciation takes the volume, the length of the loud part, a main frequency from zero
 * crossings and a set of frequencies found present, turns them into four pass flags and combines
 * these leniently. The target letter matters only through an upper frequency limit. The methods
 * keep no state between calls, and the log output does not affect the result.
 */
#include "pinyin/PronunciationDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

namespace {

constexpr int kDominantWindow = 1024;
constexpr int kAnalysisWindow = 2048;
constexpr float kBinEnergy = 0.0001f;

// Compares the whole text, not its letters: "ǎ" has the limit 2000, while "ma" or "zh" matches no
// set and gets the widest limit, 4000. Lower-casing first lets "A" count as "a".
float UpperLimit(std::u16string_view letter) {
  const std::u16string l = text::ToLower(letter);
  auto in = [&](std::initializer_list<std::u16string_view> set) {
    return std::find(set.begin(), set.end(), l) != set.end();
  };
  if (in({u"a", u"ā", u"á", u"ǎ", u"à"})) return 2000;
  if (in({u"o", u"ō", u"ó", u"ǒ", u"ò"})) return 1500;
  if (in({u"e", u"ē", u"é", u"ě", u"è"})) return 2500;
  if (in({u"i", u"ī", u"í", u"ǐ", u"ì"})) return 3500;
  if (in({u"u", u"ū", u"ú", u"ǔ", u"ù"})) return 1200;
  if (in({u"ü", u"ǖ", u"ǘ", u"ǚ", u"ǜ"})) return 800;
  return 4000;
}

const char16_t* Mark(bool pass) {
  return pass ? u"✅" : u"❌";
}

}  // namespace

const std::vector<float>& PronunciationDetector::FrequencyBins() {
  // Kept in ascending order, so the frequencies AnalyzeFrequencies reports are ascending too.
  // Built once and shared by reference.
  static const std::vector<float> bins = {85,  120, 150,  200,  250,  300,  400,  500,  600, 700,
                                          800, 900, 1000, 1200, 1500, 1800, 2000, 2500, 3000};
  return bins;
}

bool PronunciationDetector::Measurable(const SoundSamples& clip) {
  // Two samples are the least the frequency analysis accepts, and the rate is a divisor in the
  // duration.
  return clip.sampleRate > 0 && clip.samples.size() >= 2;
}

// The mean of the absolute values. Signed samples would largely cancel out, since sound swings
// around zero.
float PronunciationDetector::CalculateVolume(const SoundSamples& clip) {
  if (clip.samples.empty()) return 0;
  double sum = 0;
  for (float s : clip.samples) sum += std::fabs(s);
  return static_cast<float>(sum / clip.samples.size());
}

// Measures from the first loud sample to the last, so pauses between them count. At 16000 samples
// a second, loud samples at 8000 and 24000 give 1 second; a single loud sample gives 0.
float PronunciationDetector::CalculateSpeechDuration(const SoundSamples& clip) {
  if (clip.sampleRate <= 0) return 0;
  long first = -1, last = -1;
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    if (std::fabs(clip.samples[i]) > kLoudSample) {
      if (first < 0) first = static_cast<long>(i);
      last = static_cast<long>(i);
    }
  }
  if (first < 0) return 0;
  return static_cast<float>(last - first) / clip.sampleRate;
}

// Estimates the pitch by counting sign changes in a window that begins at the middle of the clip,
// away from the silence a recording may start with.
float PronunciationDetector::GetDominantFrequency(const SoundSamples& clip) {
  const size_t n = clip.samples.size();
  if (n == 0 || clip.sampleRate <= 0) return 0;
  // A read past the end continues from the start, as the engine reads clips.
  const size_t start = n / 2;
  int crossings = 0;
  float previous = clip.samples[start % n];
  for (int k = 1; k < kDominantWindow; ++k) {
    float current = clip.samples[(start + k) % n];
    // Zero counts as positive, so a silent stretch has no crossings and yields 0.
    if ((previous >= 0) != (current >= 0)) ++crossings;
    previous = current;
  }
  // A wave crosses zero twice per cycle, hence the 2. With 64 crossings at 16000 samples a second
  // the result is 64 * 16000 / 2048 = 500 Hz.
  return static_cast<float>(crossings) * clip.sampleRate / (2.0f * kDominantWindow);
}

// Correlates the samples with a sine and a cosine of the given frequency. Using both makes the
// result independent of where in its cycle the wave starts. Dividing by the count gives a mean, so
// windows of different length compare: a pure tone of amplitude A at that frequency comes out near
// A / 2.
float PronunciationDetector::CalculateEnergyAtFrequency(const std::vector<float>& samples,
                                                        float frequency, int sampleRate) {
  if (samples.empty() || sampleRate <= 0) return 0;
  double s = 0, c = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    double x = 2 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate;
    s += samples[i] * std::sin(x);
    c += samples[i] * std::cos(x);
  }
  const double m = static_cast<double>(samples.size());
  return static_cast<float>(std::sqrt((s / m) * (s / m) + (c / m) * (c / m)));
}

std::vector<float> PronunciationDetector::AnalyzeFrequencies(const SoundSamples& clip) {
  std::vector<float> found;
  const long n = static_cast<long>(clip.samples.size());
  // The window below divides by m - 1: two samples are the least it can weigh.
  if (n < 2 || clip.sampleRate <= 0) return found;
  const long m = std::min<long>(kAnalysisWindow, n);
  // Centres the window: for 16000 samples it starts at 8000 - 1024 = 6976. A clip shorter than the
  // window is used whole, from 0.
  const long start = std::max<long>(0, n / 2 - m / 2);
  std::vector<float> window(m);
  for (long i = 0; i < m; ++i) {
    // The weight rises from 0 at the edges to 1 in the middle. Cutting the sound off sharply would
    // spread energy into frequencies that are not in it.
    double hann = 0.5 * (1 - std::cos(2 * std::numbers::pi * i / static_cast<double>(m - 1)));
    window[i] = static_cast<float>(clip.samples[start + i] * hann);
  }
  for (float bin : FrequencyBins()) {
    if (CalculateEnergyAtFrequency(window, bin, clip.sampleRate) > kBinEnergy) found.push_back(bin);
  }
  return found;
}

// Only the upper limit depends on the letter; 50 is the floor for all. At 1800 Hz "a" matches with
// its limit of 2000 and "o" does not with 1500.
bool PronunciationDetector::CheckFrequencyMatch(float frequency, std::u16string_view letter) {
  if (frequency < 50) return false;
  return frequency <= UpperLimit(letter);
}

// Returns a descriptive label, or empty text for silence. Past the silence test every path returns
// some text, which is what contentPass relies on.
std::u16string PronunciationDetector::RecognizeSpeechContent(const SoundSamples& clip,
                                                             std::u16string_view targetLetter) {
  if (clip.samples.empty()) return {};
  double energy = 0;
  // A sum of squares over the whole clip, not a mean, so it grows with the length of the
  // recording.
  for (float s : clip.samples) energy += static_cast<double>(s) * s;
  if (energy < kSilenceThreshold) return {};
  const float dominant = GetDominantFrequency(clip);
  const auto bins = AnalyzeFrequencies(clip);
  // The target has the first say, before the general bands. At 900 Hz the target "a" is reported
  // as possibly heard, while "ü", limited to 800, goes on to the middle band if any bin was found.
  if (CheckFrequencyMatch(dominant, targetLetter)) {
    return u"[可能是 " + std::u16string(targetLetter) + u"]";
  }
  if (bins.empty()) return u"[有声音，但无法识别]";
  if (dominant >= 70 && dominant < 400) return u"[低频音素，可能是 a/o/u]";
  if (dominant >= 400 && dominant < 1000) return u"[中频音素，可能是 e/i]";
  if (dominant >= 1000) return u"[高频音素，可能是 i/ü]";
  // Left for a main frequency below 50, which matches no letter, when some bin was still found.
  return u"[检测到语音]";
}

std::pair<bool, DetectionDetails> PronunciationDetector::CheckPronunciation(
    const SoundSamples* clip, std::u16string_view targetLetter, bool verbose) {
  DetectionDetails details;
  // A missing clip and one without usable data both end here early with only an error text filled
  // in, so the measurements below can rely on a valid rate and at least two samples.
  if (!clip) {
    details.errorMessage = u"音频片段为空";
    return {false, details};
  }
  if (!Measurable(*clip)) {
    details.errorMessage = u"录音没有可用的声音数据";
    if (verbose) {
      engine::Log::Warning(u"[PronunciationDetector] " + details.errorMessage + u": " + clip->name);
    }
    return {false, details};
  }
  if (verbose) {
    engine::Log::Info("=== [PronunciationDetector] 开始检测 ===");
    engine::Log::Info(u"目标: " + std::u16string(targetLetter) + u", 音频: " +
                      text::Fixed(clip->LengthSeconds(), 2) + u"s");
  }
  details.volume = CalculateVolume(*clip);
  details.speechDuration = CalculateSpeechDuration(*clip);
  details.dominantFrequency = GetDominantFrequency(*clip);
  details.detectedFrequencies = AnalyzeFrequencies(*clip);
  // Works from the clip and not from the values stored above, so it does not depend on the order
  // of these lines.
  details.recognizedContent = RecognizeSpeechContent(*clip, targetLetter);

  details.volumePass = details.volume > kVolumeThreshold;
  details.durationPass =
      details.speechDuration >= kMinSpeechSeconds && details.speechDuration <= kMaxSpeechSeconds;
  // Any bin found is enough, even when the main frequency is outside the letter's range.
  details.frequencyPass = CheckFrequencyMatch(details.dominantFrequency, targetLetter) ||
                          !details.detectedFrequencies.empty();
  details.contentPass = !details.recognizedContent.empty();
  const int passes =
      details.volumePass + details.durationPass + details.frequencyPass + details.contentPass;
  // The flags add up as 0 or 1 each. Two of the four are enough, and a mean volume above
  // kSilenceThreshold is enough alone, so a clip can pass with a wrong frequency or length.
  const bool passed = passes >= 2 || details.volume > kSilenceThreshold;
  if (verbose) LogDetectionDetails(details, targetLetter, passed);
  return {passed, details};
}

// Prints the values next to the flag each one decided. The frequency mark may be a pass although
// the printed main frequency misses the range, because found bins count as well.
void PronunciationDetector::LogDetectionDetails(const DetectionDetails& d,
                                                std::u16string_view targetLetter, bool passed) {
  using engine::Log;
  std::vector<std::u16string> bins;
  for (float f : d.detectedFrequencies) bins.push_back(text::Fixed(f, 0));
  Log::Info("=== 检测详情 ===");
  Log::Info(u"目标字母: " + std::u16string(targetLetter));
  Log::Info(u"识别内容: " + d.recognizedContent);
  Log::Info(u"音量: " + text::Fixed(d.volume, 4) + u" (" + Mark(d.volumePass) + u")");
  Log::Info(u"发音时长: " + text::Fixed(d.speechDuration, 2) + u"s (" + Mark(d.durationPass) +
            u")");
  Log::Info(u"主导频率: " + text::Fixed(d.dominantFrequency, 0) + u"Hz (" + Mark(d.frequencyPass) +
            u")");
  Log::Info(u"内容识别: " + std::u16string(Mark(d.contentPass)));
  Log::Info(u"检测到的频率: " + text::Join(bins, u", ") + u"Hz");
  Log::Info(u"最终结果: " + std::u16string(passed ? u"🎉 发音正确!" : u"🔄 需要改进"));
  Log::Info("=== 检测完成 ===");
}

}  // namespace zuvo::pinyin
