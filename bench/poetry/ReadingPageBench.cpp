// The read-along page over the pack's 读古诗 link template:
//  - 咏鹅's page built again (PlaySong: the lines cleared and laid out, the learned marks set) and
//    one frame, with 3,000 learned characters beside none; the goal is within 1.2 times;
//  - an idle read-along frame (咏鹅 laid out, nothing playing) beside the frame of an empty scene
//    (a canvas alone); the goal is within 0.1 ms of it.
// Everything in the loop is timed, the frame included.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BaseBenchWorld.h"
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Prototype.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"
#include "poetry/OnReadingPageMonoCommon.h"
#include "poetry/OnReadingPoetryPage.h"
#include "poetry/PoetryComponents.h"

namespace {

using zuvo::OnReadingPageMonoCommon;

// 3,000 distinct characters from U+4E00 on, 咏鹅's own characters not among them.
std::u16string PoetryBenchLearned(int count) {
  std::u16string out;
  for (char16_t c = u'\u4E00'; int(out.size()) < count; ++c)
    if (std::u16string_view(u"咏鹅曲项向天歌白毛浮绿水红掌拨清波").find(c) ==
        std::u16string_view::npos)
      out += c;
  return out;
}

struct PoetryBenchWorld {
  explicit PoetryBenchWorld(bool withPage) {
    zuvobench::StartBaseWorld(engine, store, 1104, 621,
                              [] { zuvo::PoetryComponents::Register(); });
    zuvo::HZuvo& facade = zuvo::HZuvo::Me();
    facade.Dashboard();
    zuvo::HPrefs::Me().SetCurrentPoetryTitle_Click(u"咏鹅");
    auto* canvas = engine::GameObject::Create(u"Canvas");
    canvas->SetTag(u"Canvas");
    canvas->SetLayer(5);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {2208, 1242};
    scaler->matchWidthOrHeight = 1;
    Step(3);
    if (!withPage) return;
    auto made =
        facade.MyLoad<engine::Template>(u"02二级菜单之诗/读古诗", zuvo::UserType::CurrentScene);
    if (!made || !made->Root()) return;
    engine::GameObject* link = engine::Instantiate(made->Root(), canvas);
    if (auto* host = link->GetComponent<zuvo::OnReadingPoetryPage>()) page = host->readingCommon;
    Step(30);
  }
  ~PoetryBenchWorld() { zuvobench::StopBaseWorld(); }
  void Step(int frames = 1) { engine.StepFrames(frames, 1.0 / 60); }
  bool Ready() const { return page && page->texts.size() == 5 && page->clips.size() == 9; }

  engine::Engine engine;
  engine::Preferences store;
  engine::Ref<OnReadingPageMonoCommon> page;
};

void BM_ReadingPageBuild(benchmark::State& state) {
  PoetryBenchWorld w(true);
  if (!w.Ready()) {
    state.SkipWithError("no read-along page for 咏鹅");
    return;
  }
  zuvo::HPrefs::Me().SetLearnedWordsInThisRound(PoetryBenchLearned(int(state.range(0))));
  for (auto _ : state) {
    w.page->PlaySong();
    w.Step();
  }
  if (!w.Ready()) state.SkipWithError("the page was not rebuilt");
}
BENCHMARK(BM_ReadingPageBuild)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_ReadingPageIdleFrame(benchmark::State& state) {
  PoetryBenchWorld w(true);
  if (!w.Ready()) {
    state.SkipWithError("no read-along page for 咏鹅");
    return;
  }
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_ReadingPageIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptySceneFrame(benchmark::State& state) {
  PoetryBenchWorld w(false);
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
