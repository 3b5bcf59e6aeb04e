// Engine CPU per frame of the generated study road, standing and walking, in the same run: the
// lesson's start on "03识字模块" with the move button hidden, the word entry waiting for its tap,
// so the road is live (ground pieces, the two doors and their marquees, the brick groups, plants,
// clouds, weather). Each case runs one minute of frames (3600 at 60 a second). The walk is the
// character's own (the entry's tap); each door it walks into starts a link (a placeholder), which
// is ended at once as a link that waits for the next door (OnLinkEnd with waitNextGroup): the
// road shows again and the character walks on, so the road goes on generating, recycling and
// pooling for the whole minute. The object count is read after 10 s and after 60 s: a road
// that recycles holds it steady.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineNewWordEnter.h"
#include "study/FlowLineNewWordEnterMono.h"
#include "study/FlowLinePlaceholder.h"
#include "study/FlowLinePlaceholderMono.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"

namespace {

using zuvobench::StudyWorld;

constexpr int kFramesAMinute = 3600;
constexpr int kFramesTenSeconds = 600;

int LiveObjects(engine::Engine& engine) {
  int n = 0;
  for (engine::Scene* s : engine.World().LoadedScenes())
    for (engine::GameObject* root : s->RootObjects())
      root->Walk([&](engine::GameObject& g) {
        if (!g.IsDestroyPending()) ++n;
        return true;
      });
  return n;
}

struct GeneratedRoad {
  GeneratedRoad() {
    w.store.SetString("路面上显示前进按钮_bool", "False");
    w.Load(u"03识字模块");
    w.Step(30);  // the character settles, the doors' marquees start
    if (zuvo::FlowLineStudySceneMono* scene =
            zuvo::FlowLineGeneral::Instance().studySceneMono.Get())
      player = scene->player;
    if (zuvo::FlowLineNewWordEnter::HasInstance())
      entry = zuvo::FlowLineNewWordEnter::Instance().myMono;
  }
  bool Ready(benchmark::State& state) const {
    if (!player) {
      state.SkipWithError("no character on the road");
      return false;
    }
    if (!entry || !entry->IsWaitingForTap()) {
      state.SkipWithError("the word entry does not wait: a link would cover the road");
      return false;
    }
    return true;
  }
  void Walk() {
    walking = true;
    entry->OnTap();
  }
  // A door's link, ended to wait for the next door: the road between two links.
  void EndDoorLink() {
    if (!walking || !zuvo::FlowLinePlaceholder::HasInstance()) return;
    if (!zuvo::FlowLinePlaceholder::Instance().myMono) return;
    zuvo::FlowLinePlaceholder::Uninstall();
    ++links;
    zuvo::FlowLineGeneral::Instance().OnLinkEnd(zuvo::HZuvo::Me().Dashboard().playingLink, true);
  }
  // Steps the minute, reading the object count after 10 s and at the end.
  void Run(benchmark::State& state) {
    int frame = 0;
    for (auto _ : state) {
      w.Step();
      EndDoorLink();
      if (++frame == kFramesTenSeconds) state.counters["objects 10 s"] = LiveObjects(w.engine);
    }
    state.counters["objects 60 s"] = LiveObjects(w.engine);
    if (zuvo::Player* p = player.Get()) state.counters["x"] = p->gameObject()->Position().x;
    state.counters["doors"] = links;
  }

  StudyWorld w;
  engine::Ref<zuvo::Player> player;
  engine::Ref<zuvo::FlowLineNewWordEnterMono> entry;
  bool walking = false;
  int links = 0;
};

void BM_GeneratedRoadStanding(benchmark::State& state) {
  GeneratedRoad road;
  if (!road.Ready(state)) return;
  road.Run(state);
}
BENCHMARK(BM_GeneratedRoadStanding)->Iterations(kFramesAMinute)->Unit(benchmark::kMicrosecond);

void BM_GeneratedRoadWalking(benchmark::State& state) {
  GeneratedRoad road;
  if (!road.Ready(state)) return;
  road.Walk();
  road.Run(state);
}
BENCHMARK(BM_GeneratedRoadWalking)->Iterations(kFramesAMinute)->Unit(benchmark::kMicrosecond);

}  // namespace
