// Engine CPU per frame on the null display, the study screen beside an empty scene in the same
// run: idle on a placeholder link (the poem-line game's, 06飞花令) with the road HUD, a finished character's card flying into the
// bar, and the transition scene typing its story over the study screen.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "core/HZuvo.h"
#include "data/UserType.h"
#include "engine/core/GameObject.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace {

using zuvobench::StudyWorld;

void BM_EmptyScene(benchmark::State& state) {
  StudyWorld w;
  // A screen of a camera and a canvas with a title (a stand-in scene), the state object beside.
  w.engine.Scenes().LoadNow(u"02游乐场");
  w.Step(5);
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_EmptyScene)->Unit(benchmark::kMicrosecond);

void BM_PlaceholderIdleWithHud(benchmark::State& state) {
  StudyWorld w;
  w.store.SetString("识字断点", "天|GameFeiHuaLing");
  w.Load(u"03识字模块");
  w.Step(5);
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_PlaceholderIdleWithHud)->Unit(benchmark::kMicrosecond);

void BM_CardFlight(benchmark::State& state) {
  StudyWorld w;
  w.store.SetString("识字断点", "天|GameFeiHuaLing");
  w.Load(u"03识字模块");
  zuvo::FlowLineGeneral& driver = zuvo::FlowLineGeneral::Instance();
  zuvo::FlowLineStudySceneMono* scene = driver.studySceneMono.Get();
  auto running = std::make_shared<bool>(false);
  auto fly = [&] {
    engine::GameObject* card = engine::GameObject::Create(u"卡片", scene->studyCanvas.Get());
    *running = true;
    scene->StartCoroutine(driver.WordCardJumpIntoProgress(engine::Ref<engine::GameObject>(card),
                                                          [running] { *running = false; }),
                          "bench flight");
  };
  fly();
  for (auto _ : state) {
    if (!*running) {
      state.PauseTiming();
      fly();
      state.ResumeTiming();
    }
    w.Step();
  }
}
BENCHMARK(BM_CardFlight)->Unit(benchmark::kMicrosecond);

void BM_TransitionTyping(benchmark::State& state) {
  StudyWorld w;
  w.store.SetString("识字断点", "天|GameFeiHuaLing");
  w.Load(u"03识字模块");
  auto add = [&] {
    zuvo::HZuvo::Me().MyLoadSceneAddictive(u"03进度条");
    w.Step(35);  // past its first 0.5 s: the narration and the typing run
  };
  add();
  int frames = 0;
  for (auto _ : state) {
    if (++frames > 500) {
      state.PauseTiming();
      w.engine.Scenes().UnloadScene(u"03进度条");
      w.Step();
      add();
      frames = 0;
      state.ResumeTiming();
    }
    w.Step();
  }
}
BENCHMARK(BM_TransitionTyping)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
