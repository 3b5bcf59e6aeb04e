// Engine CPU per frame of the study road while a roadside poem is met, beside the standing road
// in the same run: "03识字模块" with the move button shown and the word entry waiting for its
// tap, so the spawner's poem stone stands ahead. The met case fills the stone with a seven
// character line and has the character meet it at the first frame: seven silver coins fly into
// the score bar, the line is read and shown. Both cases step the same three seconds of frames.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "core/HZuvo.h"
#include "data/MyLastingFlags.h"
#include "study/FeiHuaLingOnRoad.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineNewWordEnter.h"
#include "study/FlowLineNewWordEnterMono.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"

namespace {

using zuvobench::StudyWorld;

constexpr int kFrames = 180;  // three seconds: the coins' flight and the reveal

struct PoemRoad {
  PoemRoad() {
    // The entry waits for its tap with the move button shown, as when the parents' setting asks.
    zuvo::HZuvo::Me().SetFlagIntoDict(zuvo::MyLastingFlags::NeedWaitingForUserClickInWordEnter, true);
    w.Load(u"03识字模块");
    w.Step(30);  // the character settles, the stone is placed
    if (zuvo::FlowLineStudySceneMono* scene =
            zuvo::FlowLineGeneral::Instance().studySceneMono.Get())
      player = scene->player;
    if (zuvo::FlowLineNewWordEnter::HasInstance())
      entry = zuvo::FlowLineNewWordEnter::Instance().myMono;
    for (engine::Scene* s : w.engine.World().LoadedScenes())
      for (engine::GameObject* root : s->RootObjects())
        root->Walk([&](engine::GameObject& g) {
          if (auto* poem = g.GetComponent<zuvo::FeiHuaLingOnRoad>()) stone.Reset(poem);
          return !stone;
        });
  }
  bool Ready(benchmark::State& state) const {
    if (!player || !stone) {
      state.SkipWithError("no character or no poem stone on the road");
      return false;
    }
    if (!entry || !entry->IsWaitingForTap()) {
      state.SkipWithError("the word entry does not wait: a link would cover the road");
      return false;
    }
    return true;
  }
  void Run(benchmark::State& state) {
    for (auto _ : state) w.Step();
  }

  StudyWorld w;
  engine::Ref<zuvo::Player> player;
  engine::Ref<zuvo::FlowLineNewWordEnterMono> entry;
  engine::Ref<zuvo::FeiHuaLingOnRoad> stone;
};

void BM_PoemRoadStanding(benchmark::State& state) {
  PoemRoad road;
  if (!road.Ready(state)) return;
  road.Run(state);
}
BENCHMARK(BM_PoemRoadStanding)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_PoemRoadMet(benchmark::State& state) {
  PoemRoad road;
  if (!road.Ready(state)) return;
  zuvo::FeiHuaLingOnRoad* stone = road.stone.Get();
  stone->CreateObjects(u"疑{yí}是{shì}银{yín}河{hé}落{luò}九{jiǔ}天{tiān}。", u"望庐山瀑布=3");
  stone->HitByOther(road.player->gameObject());
  road.Run(state);
  state.counters["met"] = road.stone && road.stone->_isHit ? 1 : 0;
  state.counters["tiles"] = road.stone ? static_cast<double>(road.stone->gobs.size()) : 0;
}
BENCHMARK(BM_PoemRoadMet)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
