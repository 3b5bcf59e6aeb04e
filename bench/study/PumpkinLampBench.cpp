// Engine CPU per frame of a pumpkin-lamp row rolling in, beside the idle review screen in the
// same run: "03小猫场景" with nothing on it (its ground, backdrops and HUD), and the same screen
// entered from the character library on the lamps (shown at once): the four lamps' bodies
// driven left every physics step along the ground, the hat bobbing, the rumble on the timer
// channel, until the row stops at the stop line.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLamp.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampMono.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampOnEveryLamp.h"

namespace {

using zuvobench::StudyWorld;

void Enter(StudyWorld& w, zuvo::EnumGeneral start) {
  zuvo::HZuvo& facade = zuvo::HZuvo::Me();
  facade.Dashboard().SetReviewWords(u"天地人");
  facade.SetPlayingLink(start == zuvo::EnumGeneral::Click_GameLamp ? u"点击进入的南瓜灯游戏" : u"");
  facade.SetStartingLinkForStudyScene(start);
  w.Load(u"03小猫场景");
}

void BM_LampReviewScreenIdle(benchmark::State& state) {
  StudyWorld w;
  // A start value that makes no link: the review screen as the games find it.
  Enter(w, zuvo::EnumGeneral::PumpkinLamp);
  w.Step(5);
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_LampReviewScreenIdle)->Unit(benchmark::kMicrosecond);

// From the row's making to its stop takes about 32 frames; 24 of them are measured.
constexpr int kRollFrames = 24;

void BM_LampRowRolling(benchmark::State& state) {
  StudyWorld w;
  Enter(w, zuvo::EnumGeneral::Click_GameLamp);
  w.Step(2);
  auto* game = zuvo::FlowLinePumpkinLamp::HasInstance()
                   ? zuvo::FlowLinePumpkinLamp::Instance().myMono.Get()
                   : nullptr;
  if (!game || game->bricks.size() != zuvo::FlowLinePumpkinLampMono::kLamps ||
      !game->bricks.front() || !game->bricks.front()->IsMoving()) {
    state.SkipWithError("no lamp row rolling");
    return;
  }
  for (auto _ : state) w.Step();
  const bool rolling = game->bricks.front() && game->bricks.front()->IsMoving();
  state.counters["rolling_at_end"] = rolling ? 1 : 0;
}
BENCHMARK(BM_LampRowRolling)->Iterations(kRollFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
