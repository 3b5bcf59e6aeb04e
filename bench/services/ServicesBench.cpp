// The shared components' per-frame and memory costs beside plain baselines, in one run:
//   30 sound bars a frame (one spectrum read, 8 bands, 30 eased heights) vs one raw spectrum read
//   plus 30 height writes;
//   60 six-second recordings through the recorder (its store bounded to 50 clips and 64 MB) vs 60
//   raw microphone starts of the same length, with the store's entries and bytes as counters.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/HZuvo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSpectrum.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Permissions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/ui/RectTransform.h"
#include "services/AudioVisualEffect.h"
#include "services/AudioVisualEffectOnEveryChild.h"
#include "core/DashboardMono.h"
#include "services/EnhancedVoiceRecorder.h"

namespace {

// Sets up the engine, an app preference store and the virtual audio backend for one benchmark. The
// store is unregistered in the destructor body, before the member itself goes away.
struct World {
  World() {
    engine::Log::SetEchoToStdout(false);
    engine::Preferences::SetApp(&store);
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
  }
  ~World() { engine::Preferences::SetApp(nullptr); }
  // A source playing a second of noise-like sound, stepped into its middle.
  engine::AudioSource* PlayingSource() {
    std::vector<float> s(44100);
    // A fixed formula instead of a random generator, so each run gets the same signal. Values stay
    // from -1 to 0.999: i = 1 gives 7919 % 2000 = 1919, hence 0.919, and i = 2 gives 1838, hence
    // 0.838.
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>((i * 7919 % 2000) / 1000.0 - 1);
    auto* source = engine::GameObject::Create(u"音乐")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::FromSamples(u"噪声", std::move(s), 1, 44100));
    source->SetLoop(true);
    source->Play();
    // Ten frames of 1/60 s advance the engine by about 0.17 s; the two spectrum benchmarks do not
    // step it again in their timed loops.
    engine.StepFrames(10, 1.0 / 60);
    return source;
  }
  engine::Engine engine;
  engine::Preferences store;
};

constexpr int kBars = 30;

// The engine is not stepped while timing: Sample and Follow are called directly, so only their
// work is measured and not a whole frame. Sample comes first, so the bars follow the spectrum read
// in the same iteration.
void BM_SoundBars(benchmark::State& state) {
  World w;
  engine::AudioSource* source = w.PlayingSource();
  auto* effect = source->gameObject()->AddComponent<zuvo::AudioVisualEffect>();
  effect->audioSource.Reset(source);
  std::vector<zuvo::AudioVisualEffectOnEveryChild*> bars;
  for (int i = 0; i < kBars; ++i) {
    engine::GameObject* g = engine::GameObject::Create(u"条");
    g->AddComponent<engine::RectTransform>();
    bars.push_back(g->AddComponent<zuvo::AudioVisualEffectOnEveryChild>());
  }
  for (auto _ : state) {
    effect->Sample();
    for (auto* bar : bars) bar->Follow(1.f / 60);
  }
}
BENCHMARK(BM_SoundBars);

void BM_RawSpectrumAnd30Writes(benchmark::State& state) {
  World w;
  engine::AudioSource* source = w.PlayingSource();
  std::array<float, 512> samples{};
  std::vector<engine::RectTransform*> rects;
  for (int i = 0; i < kBars; ++i)
    rects.push_back(engine::GameObject::Create(u"条")->AddComponent<engine::RectTransform>());
  for (auto _ : state) {
    source->GetSpectrumData(samples, 0, engine::FftWindow::Blackman);
    // The height comes from the spectrum just read, so the 30 writes depend on that read.
    float h = samples[3] * 100;
    for (auto* r : rects) r->SetSizeDelta({60, h});
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_RawSpectrumAnd30Writes);

constexpr int kRecordings = 60;
constexpr int kSeconds = 6;

// A new World is made in every iteration, so its set-up and teardown are part of the time, as in
// the raw microphone benchmark. The counters show the store as the last iteration left it.
void BM_SixtyRecordings(benchmark::State& state) {
  size_t entries = 0, bytes = 0;
  for (auto _ : state) {
    World w;
    // Permission is granted before the first StartRecording.
    engine::AudioSystem::Current().Permissions().SetState(engine::Permissions::kMicrophone,
                                                          engine::PermissionState::Granted);
    auto* recorder =
        engine::GameObject::Create(u"声波")->AddComponent<zuvo::EnhancedVoiceRecorder>();
    for (int i = 0; i < kRecordings; ++i) {
      // The index makes every name different (字0 to 字59), so no recording replaces another by name
      // and 60 of them go past the 50-clip bound.
      recorder->StartRecording(kSeconds, u"字" + engine::ToUtf16(std::to_string(i)));
      recorder->StopRecording();
    }
    auto& store = zuvo::HZuvo::Me().Dashboard().recordings;
    entries = store.size();
    bytes = 0;
    // An entry without a clip adds nothing to the bytes, though it still counts in entries.
    for (const auto& [name, clip] : store) bytes += clip ? clip->MemoryBytes() : 0;
  }
  state.counters["entries"] = static_cast<double>(entries);
  // Divides by 1 << 20 = 1,048,576, the binary megabyte.
  state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_SixtyRecordings)->Unit(benchmark::kMillisecond);

void BM_SixtyRawMicrophoneStarts(benchmark::State& state) {
  for (auto _ : state) {
    World w;
    engine::Microphone& mic = engine::AudioSystem::Current().Microphone();
    std::vector<std::shared_ptr<engine::AudioClip>> kept;
    for (int i = 0; i < kRecordings; ++i) {
      kept.push_back(mic.Start("", false, kSeconds, 44100));
      mic.End("");
      // Drops the oldest clip once there are more than 50, matching the recorder's count bound but
      // not its byte bound. After 60 starts the clips of i = 10 to 59 remain.
      if (kept.size() > 50) kept.erase(kept.begin());
    }
    benchmark::DoNotOptimize(kept.data());
  }
}
BENCHMARK(BM_SixtyRawMicrophoneStarts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
