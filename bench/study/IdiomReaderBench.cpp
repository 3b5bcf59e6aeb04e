// Engine CPU a frame of the idiom story page on 03成语场景 (its picture background, so the camera
// stays): the still page (a 39-character line shown in the 40 cells, the reader waiting for 继续)
// against the page lighting its 40 cells (the same line read over ten seconds, a cell jumping and
// turning yellow as each character is said, node after node). Run both in the same run; the goal
// is the lighting frame within 1.5 times the still one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/study/StudyWorld.h"
#include "data/DataIdiom.h"
#include "engine/core/GameObject.h"
#include "services/AudioVisualEffectOnEveryChild.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/GameIdiom/GameIdiomIdiomMono.h"
#include "study/GameIdiom/GameIdiomStandInList.h"
#include "study/GameIdiom/IdiomRegistration.h"

namespace {

using zuvobench::StudyWorld;

constexpr const char* kIdiomBenchLine =
    "一只乌鸦口渴了它飞呀飞到处找水喝它看见一个瓶子可是瓶子里的水太少了乌鸦想出办法";

struct IdiomPageScreen {
  // `lighting`: twenty nodes of the line read over ten seconds, auto-play on; otherwise the
  // first of two nodes read in half a second, then the wait for 继续 (auto-play off).
  explicit IdiomPageScreen(bool lighting) {
    w.store.SetString("成语自动播放_bool", lighting ? "True" : "False");
    engine::ComponentType::Register<zuvo::AudioVisualEffectOnEveryChild>(
        "AudioVisualEffectOnEveryChild");
    zuvo::RegisterGameIdiom();
    const std::string timed =
        std::string(lighting ? "[00:00.00=00:10.00]" : "[00:00.00=00:00.50]") + kIdiomBenchLine;
    nlohmann::json nodes = nlohmann::json::array();
    for (int i = 0; i < (lighting ? 20 : 2); ++i)
      nodes.push_back({{"currentType", "MainLine"},
                       {"content", timed},
                       {"audioClip", "成语SO/乌鸦喝水音频/5"}});
    story = std::make_shared<zuvo::DataIdiom>();
    std::string error;
    story->ReadJson({{"type", "DataIdiom"}, {"bg", "成语图/乌鸦喝水"}, {"allData", nodes}}, error);
    w.Load(u"03成语场景");
    w.engine.Assets().Adopt<zuvo::DataIdiom>("成语SO/测一测", story, "");
    zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i)
      if (auto* l = canvas->Child(i)->GetComponent<zuvo::GameIdiomStandInList>()) list.Reset(l);
    if (!list) return;
    list->Play(u"测一测");
    page.Reset(list->Page());
    w.Step(lighting ? 10 : 120);
  }
  StudyWorld w;
  std::shared_ptr<zuvo::DataIdiom> story;
  engine::Ref<zuvo::GameIdiomStandInList> list;
  engine::Ref<zuvo::GameIdiomIdiomMono> page;
};

void BM_IdiomPageStill(benchmark::State& state) {
  IdiomPageScreen s(false);
  if (!s.page) {
    state.SkipWithError("no idiom page");
    return;
  }
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_IdiomPageStill)->Unit(benchmark::kMicrosecond);

void BM_IdiomPage40CellsLighting(benchmark::State& state) {
  auto s = std::make_unique<IdiomPageScreen>(true);
  if (!s->page) {
    state.SkipWithError("no idiom page");
    return;
  }
  int pages = 1;
  for (auto _ : state) {
    if (!s->page) {
      // Twenty nodes read to the end: a new page.
      state.PauseTiming();
      s.reset();
      s = std::make_unique<IdiomPageScreen>(true);
      ++pages;
      state.ResumeTiming();
    }
    s->w.Step();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_IdiomPage40CellsLighting)->Unit(benchmark::kMicrosecond);

}  // namespace
