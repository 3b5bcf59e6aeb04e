// One second of 44.1 kHz stereo: 5 looping sources (stereo, through mixer groups) and 10 one-shots
// (mono), mixed by engine::AudioSystem, beside a plain loop summing the same samples with a gain.
// Goal: the engine within 3x of the plain loop. The resampled case (22,050 Hz clips, as espeak-ng
// writes them) shows what interpolation costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/audio/PlainMix.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSources = 5;
constexpr int kOneShots = 10;

// Builds an interleaved sine clip. Each channel is shifted by one radian, so the two stereo
// channels differ. For 2.0 s at 44,100 Hz in stereo this makes 88,200 frames, or 176,400 floats.
std::shared_ptr<engine::AudioClip> Tone(double seconds, int rate, int channels, double hz) {
  int frames = static_cast<int>(seconds * rate);
  std::vector<float> data(size_t(frames) * channels);
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      data[size_t(f) * channels + c] = 0.3f * float(std::sin(6.2831853 * hz * f / rate + c));
  return engine::AudioClip::FromSamples(u"tone", std::move(data), channels, rate);
}

// Holds the engine and all the sounds for one benchmark. The engine is declared first and so is
// destroyed last, after the mixer and the clips. The clips last 2.0 s and 1.5 s, longer than the
// one second mixed, so no voice runs out within a pass.
struct Scene {
  explicit Scene(int clipRate) {
    engine::Log::SetEchoToStdout(false);
    system = &engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    mixer = engine::AudioMixer::Create();
    const char16_t* names[] = {u"配音", u"计时器", u"背景音", u"音效"};
    for (auto* n : names) mixer->AddGroup(n)->SetVolumeDb(-3);
    for (int i = 0; i < kSources; ++i) {
      music.push_back(Tone(2.0, clipRate, 2, 220 + 40 * i));
      auto* s = engine::GameObject::Create(u"s")->AddComponent<engine::AudioSource>();
      s->SetPlayOnAwake(false);
      s->SetLoop(true);
      s->SetVolume(0.8f);
      s->SetClip(music.back());
      // Uses groups 1 to 4 and leaves out group 0. With five sources the last one wraps round: i =
      // 4 gives group 1 again.
      s->SetOutputAudioMixerGroup(mixer->Groups()[1 + i % 4]);
      sources.push_back(s);
    }
    for (int i = 0; i < kOneShots; ++i) shots.push_back(Tone(1.5, clipRate, 1, 600 + 50 * i));
    out.resize(size_t(kRate) * 2);
  }
  void Start() {
    for (auto* s : sources) {
      // Stopping first makes every pass begin the loops anew instead of carrying on from where the
      // last pass ended.
      s->Stop();
      s->Play();
    }
    // Ten shots over five sources give each source two, on top of its own loop.
    for (int i = 0; i < kOneShots; ++i) sources[i % kSources]->PlayOneShot(shots[i], 0.5f);
  }
  engine::Engine engine;
  engine::AudioSystem* system = nullptr;
  std::shared_ptr<engine::AudioMixer> mixer;
  std::vector<std::shared_ptr<engine::AudioClip>> music, shots;
  std::vector<engine::AudioSource*> sources;
  std::vector<float> out;
};

void MixOneSecond(benchmark::State& state, int clipRate) {
  // Built outside the timed loop, so making the clips is not measured. The restart in Start is
  // inside it and does count.
  Scene scene(clipRate);
  for (auto _ : state) {
    scene.Start();
    scene.system->Mix(scene.out.data(), kRate);
    // These two calls keep the compiler from dropping the mix, whose output nothing else reads.
    benchmark::DoNotOptimize(scene.out.data());
    benchmark::ClobberMemory();
  }
  // An item is one output frame, not one sample, so the rate compares directly with the plain
  // loop's.
  state.SetItemsProcessed(state.iterations() * kRate);
}

void BM_EngineMix_5Sources10OneShots(benchmark::State& state) {
  MixOneSecond(state, kRate);
}
BENCHMARK(BM_EngineMix_5Sources10OneShots)->Unit(benchmark::kMicrosecond);

void BM_EngineMix_Resampled22050(benchmark::State& state) {
  // At half the output rate, each clip frame has to cover two output frames.
  MixOneSecond(state, 22050);
}
BENCHMARK(BM_EngineMix_Resampled22050)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop_SameSamples(benchmark::State& state) {
  Scene scene(kRate);  // the same clips, summed by hand
  std::vector<bench::PlainVoice> voices;
  // The source volume times the group's -3 dB, about 0.8 * 0.708 = 0.57.
  const float gain = 0.8f * engine::AudioMixerGroup::DbToLinear(-3);
  // The voices point into the clips' own sample data, so scene must outlive them.
  for (auto& clip : scene.music) voices.push_back({clip->Data().data(), 2, gain});
  for (auto& clip : scene.shots) voices.push_back({clip->Data().data(), 1, 0.8f * 0.5f * gain});
  for (auto _ : state) {
    bench::PlainMix(scene.out.data(), kRate, voices);
    benchmark::DoNotOptimize(scene.out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRate);
}
BENCHMARK(BM_PlainLoop_SameSamples)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
