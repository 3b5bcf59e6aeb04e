// Engine CPU a frame of the bubble shooter on 03小猫场景, against the idle review screen of the
// same run (CatReviewBench.cpp): the quiz waiting for a tap, and a row of eight bubbles bursting
// one after the other again and again (the effects, the pop clip, the shrinking), whose dearest
// frame is kept as a counter. docs/performance.md holds the added costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/study/StudyWorld.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "engine/core/GameObject.h"
#include "study/13BubbleShooter/BubbleShooterRegistration.h"
#include "study/13BubbleShooter/FlowLineBubbleShooterMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace {

using zuvobench::StudyWorld;

struct BubbleScreen {
  BubbleScreen() {
    w.store.SetString("本节课已学字", "天地人");
    zuvo::RegisterBubbleShooter();
    w.Load(u"03小猫场景");
    zuvo::HZuvo::Me().Dashboard().SetReviewWords(u"天地人");
    zuvo::FlowLineGeneral::Instance().CallBackToGeneral(zuvo::EnumGeneral::Mainline_BubbleShooter);
    w.Step(30);
    zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i)
      if (auto* g = canvas->Child(i)->GetComponent<zuvo::FlowLineBubbleShooterMono>())
        game.Reset(g);
  }
  StudyWorld w;
  engine::Ref<zuvo::FlowLineBubbleShooterMono> game;
};

void BM_BubbleShooterWaiting(benchmark::State& state) {
  BubbleScreen s;
  if (!s.game) {
    state.SkipWithError("no bubble shooter");
    return;
  }
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_BubbleShooterWaiting)->Unit(benchmark::kMicrosecond);

void BM_BubbleShooterEightBursting(benchmark::State& state) {
  BubbleScreen s;
  if (!s.game) {
    state.SkipWithError("no bubble shooter");
    return;
  }
  // A row's bursts take 0.02 x 8 x 7 = 1.12 s; a new row every 90 frames.
  int frame = 0;
  double dearest = 0;
  for (auto _ : state) {
    if (frame++ % 90 == 0) {
      state.PauseTiming();
      zuvo::FlowLineBubbleShooterMono* g = s.game.Get();
      // The game never reaches its end here: it has characters enough for every row.
      if (g->_reviewingWords.size() < 1000) g->_reviewingWords.assign(100000, u'天');
      g->wordCombinations = u"天空蓝天天上天下";
      g->CreateQuestionArea();
      s.w.Step();
      g->ExplodeAllBubbles();
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    s.w.Step();
    dearest = std::max(
        dearest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                     .count());
  }
  state.counters["dearest_us"] = dearest;
}
BENCHMARK(BM_BubbleShooterEightBursting)->Unit(benchmark::kMicrosecond);

}  // namespace
