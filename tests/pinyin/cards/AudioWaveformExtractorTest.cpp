// The waveform tools: a silent clip still gives a lively row of values, the visualiser takes
// fewer values than bars and clamps them, bar counts of 0 and 1, and the analyser's cache.
#include "pinyin/cards/AudioWaveformExtractor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../LessonTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ui/Image.h"
#include "pinyin/cards/AudioWaveformAnalyzer.h"
#include "pinyin/cards/WaveformVisualizer.h"

namespace zuvo::pinyin {
namespace {

class AudioWaveformExtractorTest : public testing::LessonTest {};

std::shared_ptr<engine::AudioClip> Tone(double seconds, float amplitude, int rate = 16000) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(i * 0.05f);
  return engine::AudioClip::FromSamples(u"tone", std::move(s), 1, rate);
}

TEST_F(AudioWaveformExtractorTest, BarCountsAndClips) {
  struct Row {
    const char* name;
    std::shared_ptr<engine::AudioClip> clip;
    int bars;
    size_t values;
    float low, high;  // the range of every value
  };
  const Row rows[] = {
      // Silence has no features: random heights, never a flat row.
      {"silence", engine::AudioClip::Create(u"silence", 8000, 1, 16000), 14, 14, 0.1f, 0.7f},
      {"tone", Tone(0.5, 0.5f), 14, 14, 0.05f, 0.95f},
      {"no clip: the default row", nullptr, 14, 14, 0.2f, 0.7f},
      {"one bar", Tone(0.5, 0.5f), 1, 1, 0.05f, 0.95f},
      {"no bars", Tone(0.5, 0.5f), 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<float> v =
        AudioWaveformExtractor::ExtractWaveform(row.clip.get(), row.bars, 1024);
    ASSERT_EQ(v.size(), row.values);
    for (float x : v) {
      EXPECT_FALSE(std::isnan(x));
      EXPECT_GE(x, row.low - 1e-4f);
      EXPECT_LE(x, row.high + 1e-4f);
    }
  }
}

TEST_F(AudioWaveformExtractorTest, TheVisualiserTakesFewerValuesThanBarsAndClampsThem) {
  auto* canvas = testing::MakeCanvas();
  auto* row = testing::MakeUi(u"Wave", canvas, {300, 100});
  auto* viz = row->AddComponent<WaveformVisualizer>();
  for (int i = 0; i < 16; ++i)
    viz->waveformBars.emplace_back(
        testing::MakeUi(u"Bar", row, {10, 20})->AddComponent<engine::Image>());
  viz->ResetWaveform();
  std::vector<float> values(14, 0.5f);
  values[0] = -1;
  values[1] = 3;
  viz->SetWaveformData(values, false);
  auto height = [&](int i) {
    return viz->waveformBars[i]->GetComponent<engine::RectTransform>()->Size().y;
  };
  EXPECT_NEAR(height(0), 10, 0.01);   // clamped to 0: minHeight of the row's height
  EXPECT_NEAR(height(1), 100, 0.01);  // clamped to 1: maxHeight
  EXPECT_NEAR(height(2), 55, 0.01);   // lerp(0.1, 1, 0.5)
  EXPECT_NEAR(height(14), 10, 0.01);  // no value: at rest
  EXPECT_NEAR(height(15), 10, 0.01);
}

// A full cache (50) drops its 25 oldest entries before it takes the next.
TEST_F(AudioWaveformExtractorTest, TheAnalysersCacheHoldsAtMostFiftyEntries) {
  AudioWaveformAnalyzer::ClearCache();
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (int i = 0; i < 51; ++i) {
    clips.push_back(Tone(0.2 + i * 0.01, 0.4f));
    EXPECT_TRUE(AudioWaveformAnalyzer::LoadWaveformData(clips.back().get()).isValid);
    if (i == 49) EXPECT_EQ(AudioWaveformAnalyzer::CacheSize(), 50u);
  }
  EXPECT_EQ(AudioWaveformAnalyzer::CacheSize(), 26u);
  EXPECT_FALSE(AudioWaveformAnalyzer::LoadWaveformData(Tone(0.05, 0.4f).get()).isValid);
  AudioWaveformAnalyzer::ClearCache();
}

}  // namespace
}  // namespace zuvo::pinyin
