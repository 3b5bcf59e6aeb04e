// Engine CPU a frame of the cat review on 03小猫场景 beside the idle review screen in the same
// run: the screen with its ground scrolling and no link (the cat review removed), the cat
// running (cards, walls and obstacles coming and going, no catch), and catches one after the
// other (a card put on the cat whenever none is shown: the freeze, the ghost trail, the pinyin
// and the poem slots, the drop into the bar; the count is kept below the total so the game never
// ends). docs/performance.md holds the added costs.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Text.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/GameCat/FlowLineGameCat.h"
#include "study/GameCat/FlowLineGameCatMono.h"
#include "study/GameCat/FlowLineGameCatObstacleGenerator.h"
#include "study/GameCat/FlowLineGameCatOnCat.h"
#include "study/ReviewGround.h"

namespace {

using zuvobench::StudyWorld;

struct CatScreen {
  CatScreen() {
    w.store.SetString("本节课已学字", "天地人");
    w.Load(u"03小猫场景");
    w.Step(240);  // the cat on the ground, the first cards and obstacles on their way
  }
  zuvo::FlowLineGameCatMono* Game() {
    if (!zuvo::FlowLineGameCat::HasInstance()) return nullptr;
    return zuvo::FlowLineGameCat::Instance().myMono.Get();
  }
  StudyWorld w;
};

void BM_ReviewScreenIdle(benchmark::State& state) {
  CatScreen s;
  zuvo::FlowLineGameCat::Uninstall();
  zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
  if (zuvo::GroundLoopOnParent* g = scene ? scene->catGround.Get() : nullptr) g->ContinueMoving();
  s.w.Step(2);
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_ReviewScreenIdle)->Unit(benchmark::kMicrosecond);

void BM_CatReviewRunning(benchmark::State& state) {
  CatScreen s;
  if (!s.Game()) {
    state.SkipWithError("no cat review");
    return;
  }
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_CatReviewRunning)->Unit(benchmark::kMicrosecond);

void BM_CatReviewCatch(benchmark::State& state) {
  CatScreen s;
  zuvo::FlowLineGameCatMono* game = s.Game();
  if (!game) {
    state.SkipWithError("no cat review");
    return;
  }
  engine::Ref<zuvo::FlowLineGameCatMono> ref(game);
  int catches = 0;
  for (auto _ : state) {
    if (ref && !ref->_isPlaying && !ref->IsCatching()) {
      state.PauseTiming();
      if (engine::Text* score = ref->score.Get()) score->text = u"0";
      if (engine::GameObject* card = ref->generator->CreateCard(false)) {
        card->SetPosition(ref->cat->gameObject()->Position());
        ++catches;
      }
      state.ResumeTiming();
    }
    s.w.Step();
  }
  state.counters["catches"] = catches;
}
BENCHMARK(BM_CatReviewCatch)->Unit(benchmark::kMicrosecond);

}  // namespace
