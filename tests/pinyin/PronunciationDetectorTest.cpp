/*
 * Checks the recording test of the pinyin course with a spoken fixture and with clips made in
 * memory. ReadWav and Tone supply the samples, CheckPronunciation returns the overall result
 * together with its details, and further tests call the single measures directly. The overall
 * result is not simply all checks joined: a recording can pass while its volume or duration check
 * fails. Clips that cannot be measured must fail with an error message.
 */
#include "pinyin/PronunciationDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>

#include "PinyinTestSupport.h"

namespace zuvo::pinyin {
namespace {

// Reads a 16-bit PCM WAV file into mono float samples (channels averaged); empty on failure.
SoundSamples ReadWav(const std::string& path) {
  SoundSamples clip;
  clip.samples.clear();
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // WAV numbers are little-endian. The cast to uint8_t comes first because char may be signed, and
  // a byte such as 0x80 would otherwise fill the upper bits with ones.
  auto u16 = [&](size_t at) { return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
  auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE")) return clip;
  int channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    size_t size = u32(at + 4), body = at + 8;
    if (id == "fmt ") {
      channels = u16(body + 2);
      clip.sampleRate = static_cast<int>(u32(body + 4));
      bits = u16(body + 14);
    } else if (id == "data" && bits == 16 && channels > 0) {
      // Uses no more than the bytes really present, so a truncated file gives a shorter clip. One
      // frame is two bytes per channel: 44100 bytes of mono data make 22050 frames.
      size_t frames = std::min(size, bytes.size() - body) / (2 * channels);
      for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
          // The cast to int16_t brings the sign back before scaling to -1..1: 0xC000 becomes
          // -16384 and then -0.5.
          sum += static_cast<int16_t>(u16(body + 2 * (f * channels + c))) / 32768.f;
        }
        clip.samples.push_back(sum / channels);
      }
    }
    // RIFF chunks start at even offsets, so an odd size is followed by one padding byte: a body of
    // 5 bytes advances by 6.
    at = body + size + (size & 1);
  }
  return clip;
}

// Makes a mono sine wave. The sample count is seconds times rate, cut to a whole number: 8 seconds
// at 8000 give 64000 samples.
SoundSamples Tone(float seconds, float frequency, float amplitude, int rate = 44100) {
  SoundSamples clip;
  clip.sampleRate = rate;
  const int n = static_cast<int>(seconds * rate);
  for (int i = 0; i < n; ++i) {
    clip.samples.push_back(
        amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / rate)));
  }
  return clip;
}

TEST(PronunciationDetectorTest, SpokenRecordingPasses) {
  // "ni3 hao3" spoken by espeak-ng, padded to one second.
  SoundSamples clip = ReadWav(std::string(ZUVO_SOURCE_DIR) + "/tests/fixtures/pinyin/nihao-1s.wav");
  // ReadWav reports failure only through an empty clip, so these two checks stop the test before a
  // missing or unread fixture can look like a detector error.
  ASSERT_EQ(clip.sampleRate, 22050);
  ASSERT_EQ(clip.samples.size(), 22050u);
  auto [passed, details] = PronunciationDetector::CheckPronunciation(&clip, u"a", true);
  EXPECT_TRUE(passed);
  EXPECT_TRUE(details.volumePass);
  EXPECT_TRUE(details.durationPass);
  EXPECT_GT(details.speechDuration, 0.3f);
  EXPECT_LT(details.speechDuration, 1.0f);
  EXPECT_FALSE(details.detectedFrequencies.empty());
  EXPECT_FALSE(details.recognizedContent.empty());
  EXPECT_TRUE(details.errorMessage.empty());
}

TEST(PronunciationDetectorTest, SilenceFails) {
  SoundSamples silence;
  silence.sampleRate = 44100;
  silence.samples.assign(44100, 0.f);
  auto [passed, details] = PronunciationDetector::CheckPronunciation(&silence, u"a", false);
  EXPECT_FALSE(passed);
  EXPECT_EQ(details.volume, 0.f);
  EXPECT_EQ(details.speechDuration, 0.f);
  EXPECT_TRUE(details.detectedFrequencies.empty());
  EXPECT_TRUE(details.recognizedContent.empty());
  EXPECT_FALSE(details.volumePass || details.durationPass || details.frequencyPass ||
               details.contentPass);
}

TEST(PronunciationDetectorTest, NothingToMeasureFailsCleanly) {
  struct Row {
    const char* name;
    std::vector<float> samples;
    int rate;
  };
  const Row rows[] = {
      {"empty recording", {}, 44100},
      {"one loud sample", {0.9f}, 44100},
      {"no sample rate", {0.5f, -0.5f, 0.5f}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SoundSamples clip;
    clip.samples = row.samples;
    clip.sampleRate = row.rate;
    auto [passed, details] = PronunciationDetector::CheckPronunciation(&clip, u"a", true);
    EXPECT_FALSE(passed);
    EXPECT_FALSE(details.errorMessage.empty());
    // A mean over no samples would divide zero by zero, so the reported volume must still be a
    // number when there is nothing to average.
    EXPECT_FALSE(std::isnan(details.volume));
  }
  auto [passed, details] = PronunciationDetector::CheckPronunciation(nullptr, u"a", false);
  EXPECT_FALSE(passed);
  EXPECT_EQ(details.errorMessage, u"音频片段为空");
  // The measures themselves tolerate an empty clip.
  SoundSamples empty;
  EXPECT_EQ(PronunciationDetector::CalculateVolume(empty), 0.f);
  EXPECT_EQ(PronunciationDetector::GetDominantFrequency(empty), 0.f);
  EXPECT_TRUE(PronunciationDetector::AnalyzeFrequencies(empty).empty());
  EXPECT_EQ(PronunciationDetector::CalculateEnergyAtFrequency({}, 440, 44100), 0.f);
}

TEST(PronunciationDetectorTest, ChecksAsTheCardReadsThem) {
  // Barely audible: volume check fails, yet not silent, so the recording passes.
  SoundSamples faint;
  faint.sampleRate = 44100;
  faint.samples.assign(44100, 0.0002f);
  auto [faintPassed, faintDetails] = PronunciationDetector::CheckPronunciation(&faint, u"a", false);
  EXPECT_TRUE(faintPassed);
  EXPECT_FALSE(faintDetails.volumePass);

  // Eight loud seconds: too long for the duration check, passes on the rest.
  SoundSamples eight = Tone(8, 300, 0.5f, 8000);
  auto [longPassed, longDetails] = PronunciationDetector::CheckPronunciation(&eight, u"a", false);
  EXPECT_TRUE(longPassed);
  EXPECT_FALSE(longDetails.durationPass);
  EXPECT_TRUE(longDetails.volumePass);
}

TEST(PronunciationDetectorTest, FrequencyMeasures) {
  SoundSamples tone = Tone(1, 900, 0.5f);
  // The estimate may be off by 45 Hz, which is 5% of 900.
  EXPECT_NEAR(PronunciationDetector::GetDominantFrequency(tone), 900, 45);
  auto bins = PronunciationDetector::AnalyzeFrequencies(tone);
  // The comparison is exact, so 900 itself has to be among the returned frequencies, not just a
  // close value.
  EXPECT_NE(std::find(bins.begin(), bins.end(), 900.f), bins.end());
  EXPECT_FALSE(PronunciationDetector::CheckFrequencyMatch(900, u"ü"));
  EXPECT_TRUE(PronunciationDetector::CheckFrequencyMatch(700, u"Ǖ"));  // lower-cased first: ǖ
  EXPECT_FALSE(PronunciationDetector::CheckFrequencyMatch(900, u"Ǖ"));
  // The accepted range depends on the expected text: ba accepts 3900, while Ǖ already refuses 900.
  EXPECT_TRUE(PronunciationDetector::CheckFrequencyMatch(3900, u"ba"));
  EXPECT_FALSE(PronunciationDetector::CheckFrequencyMatch(49, u"ba"));
  // The same tone is described differently for each expected text: for ü it gets the general
  // mid-frequency wording, for a it is reported as a possible a.
  EXPECT_EQ(PronunciationDetector::RecognizeSpeechContent(tone, u"ü"), u"[中频音素，可能是 e/i]");
  EXPECT_EQ(PronunciationDetector::RecognizeSpeechContent(tone, u"a"), u"[可能是 a]");
}

}  // namespace
}  // namespace zuvo::pinyin
