// The mini player on the new home page (01首页面): a frame with a player playing a long clip
// (its clock stepping the slider and the time text on every fixed step) beside the home's frame
// without a player, in the same run. The goal is the playing frame within 0.05 ms of the home's.
// Everything in the loop is timed, the frame included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BaseBenchWorld.h"
#include "core/HZuvo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Prototype.h"
#include "home/HomeComponents.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "poetry/PoetryComponents.h"

namespace {

struct PlayerBenchWorld {
  explicit PlayerBenchWorld(bool withPlayer) {
    zuvobench::StartBaseWorld(engine, store, 1104, 621, [] {
      zuvo::HomeComponents::Register();
      zuvo::PoetryComponents::Register();
    });
    zuvo::HZuvo& facade = zuvo::HZuvo::Me();
    facade.Dashboard();
    facade.MyLoadScene(u"01首页面");
    Step(30);
    if (!withPlayer) return;
    engine::GameObject* canvas = engine::GameObject::FindWithTag(u"Canvas");
    auto made = facade.MyLoad<engine::Template>(u"跨场景的资源/预制体-播放器模板",
                                                zuvo::UserType::CurrentLink);
    if (!canvas || !made || !made->Root()) return;
    engine::GameObject* object = engine::Instantiate(made->Root(), canvas);
    object->SetName(u"听成语");
    player = object->GetComponent<zuvo::MiniAudioPlayerMono>();
    if (!player) return;
    // An hour of silence: the player stays in one clip however long the bench runs.
    auto clip = engine::AudioClip::FromSamples(u"bench", std::vector<float>(3600 * 1000), 1, 1000);
    engine::Ref<zuvo::MiniAudioPlayerMono> ref = player;
    player->onClickBtnPlay = [ref, clip] {
      if (ref) ref->musicClips = {clip};
    };
    player->updateShowingText = [ref](int, int, int current) {
      if (ref) ref->clipTitleText->SetText(u"00" + engine::ToUtf16(std::to_string(current + 1)));
    };
    Step(3);
    player->togglePlay->SetIsOn(true);
    Step(30);
  }
  ~PlayerBenchWorld() { zuvobench::StopBaseWorld(); }
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }
  bool Playing() const { return player && player->Source() && player->Source()->IsPlaying(); }

  engine::Engine engine;
  engine::Preferences store;
  engine::Ref<zuvo::MiniAudioPlayerMono> player;
};

void BM_HomeWithPlayingPlayerFrame(benchmark::State& state) {
  PlayerBenchWorld w(true);
  if (!w.Playing()) {
    state.SkipWithError("no playing player on the home");
    return;
  }
  for (auto _ : state) w.Step();
  if (!w.Playing()) state.SkipWithError("the player stopped");
  state.counters["clock_s"] = w.player->Clock();
}
BENCHMARK(BM_HomeWithPlayingPlayerFrame)->Unit(benchmark::kMicrosecond);

void BM_HomeFrame(benchmark::State& state) {
  PlayerBenchWorld w(false);
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
