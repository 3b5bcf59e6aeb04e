// Engine CPU per frame of a pumpkin-lamp row rolling in, beside the idle review screen in the
// same run: "03小猫场景" with nothing on it (its ground, backdrops and HUD), and the same screen
// entered from the character library on the lamps (shown at once), at the second question: the
// four new lamps' bodies driven left every physics step along the ground while the answered row
// rolls off, the hat bobbing, the words subtitle, the rumble on the timer channel.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "engine/physics/BoxCollider2D.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLamp.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampMono.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampOnEveryLamp.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace {

using zuvobench::StudyWorld;

void Enter(StudyWorld& w, zuvo::EnumGeneral start) {
  zuvo::HZuvo& facade = zuvo::HZuvo::Me();
  facade.Dashboard().SetReviewWords(u"天地人");
  facade.SetPlayingLink(start == zuvo::EnumGeneral::Click_GameLamp ? u"点击进入的南瓜灯游戏" : u"");
  facade.SetStartingLinkForStudyScene(start);
  w.Load(u"03小猫场景");
  // A scene without its ground yet: a plain floor where the road would be, so lamps rest.
  zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
  if (scene && !scene->catGround) {
    auto* floor = engine::GameObject::Create(u"路面");
    floor->SetPosition({0, -4.1f, 0});
    floor->AddComponent<engine::BoxCollider2D>()->size = {200, 1};
  }
}

void BM_LampReviewScreenIdle(benchmark::State& state) {
  StudyWorld w;
  // A start value that makes no link: the review screen as the games find it.
  Enter(w, zuvo::EnumGeneral::PumpkinLamp);
  w.Step(5);
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_LampReviewScreenIdle)->Unit(benchmark::kMicrosecond);

zuvo::FlowLinePumpkinLampMono* Game() {
  return zuvo::FlowLinePumpkinLamp::HasInstance()
             ? zuvo::FlowLinePumpkinLamp::Instance().myMono.Get()
             : nullptr;
}
zuvo::FlowLinePumpkinLampOnEveryLamp* FirstLamp() {
  zuvo::FlowLinePumpkinLampMono* game = Game();
  return game && !game->bricks.empty() ? game->bricks.front().Get() : nullptr;
}

// From the row's making to its stop takes about 32 frames; 24 of them are measured.
constexpr int kRollFrames = 24;

// The second question's row: the first row (the game's first lamps, which open the fonts and
// pictures) answered right, its lamps rolling off as the new ones roll in.
void BM_LampRowRolling(benchmark::State& state) {
  StudyWorld w;
  Enter(w, zuvo::EnumGeneral::Click_GameLamp);
  for (int i = 0; i < 10 && !FirstLamp(); ++i) w.Step();
  for (int i = 0; i < 120 && FirstLamp() && FirstLamp()->IsMoving(); ++i) w.Step();
  w.Step(2);  // the question task takes the stop
  zuvo::FlowLinePumpkinLampMono* game = Game();
  zuvo::FlowLinePumpkinLampOnEveryLamp* right = nullptr;
  if (game)
    for (auto& b : game->bricks)
      if (b && b->gameObject()->Name() == game->hat->Name()) right = b.Get();
  if (!right || !right->canClick) {
    state.SkipWithError("the first row did not stop");
    return;
  }
  engine::Ref<zuvo::FlowLinePumpkinLampOnEveryLamp> first(FirstLamp());
  right->Press();
  right->Release();
  for (int i = 0; i < 240 && FirstLamp() == first.Get(); ++i) w.Step();
  if (!FirstLamp() || !FirstLamp()->IsFirstMoving()) {
    state.SkipWithError("no second row rolling");
    return;
  }
  for (auto _ : state) w.Step();
  state.counters["rolling_at_end"] = FirstLamp() && FirstLamp()->IsMoving() ? 1 : 0;
}
BENCHMARK(BM_LampRowRolling)->Iterations(kRollFrames)->Unit(benchmark::kMicrosecond);

// The game's first row, for the record: its lamps open the fonts at their sizes and draw
// their first glyphs.
void BM_LampFirstRowRolling(benchmark::State& state) {
  StudyWorld w;
  Enter(w, zuvo::EnumGeneral::Click_GameLamp);
  for (int i = 0; i < 10 && !FirstLamp(); ++i) w.Step();
  if (!FirstLamp() || !FirstLamp()->IsMoving()) {
    state.SkipWithError("no lamp row rolling");
    return;
  }
  for (auto _ : state) w.Step();
  state.counters["rolling_at_end"] = FirstLamp() && FirstLamp()->IsMoving() ? 1 : 0;
}
BENCHMARK(BM_LampFirstRowRolling)->Iterations(kRollFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
