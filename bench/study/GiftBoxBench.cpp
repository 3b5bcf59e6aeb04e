// Engine CPU a frame of the gift boxes on 03小猫场景, against the idle review screen of the same
// run (BM_ReviewScreenIdle, CatReviewBench.cpp): the after-lesson gift boxes answered right
// whenever a question waits, so the frames measured are the boxes opening (animators, sparks)
// and the gifts flying onto their silhouettes. docs/performance.md holds the added costs.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/study/StudyWorld.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Button.h"
#include "study/13OpenGiftBox/FlowLineOpenGiftBoxMono.h"
#include "study/13OpenGiftBox/OpenGiftBoxRegistration.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace {

using zuvobench::StudyWorld;

struct GiftScreen {
  GiftScreen() {
    zuvo::RegisterOpenGiftBox();
    std::u16string words;
    // More questions than a timed run answers: the game never ends while measured.
    for (int i = 0; i < 400; ++i) words += u"天地人";
    zuvo::HZuvo::Me().Dashboard().SetReviewWords(words);
    zuvo::HZuvo::Me().SetStartingLinkForStudyScene(zuvo::EnumGeneral::Mainline_GiftBox);
    w.Load(u"03小猫场景");
    w.Step(60);
  }
  zuvo::FlowLineOpenGiftBoxMono* Game() {
    zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    engine::GameObject* link = canvas ? canvas->Find(u"惊喜开盲盒") : nullptr;
    return link ? link->GetComponent<zuvo::FlowLineOpenGiftBoxMono>() : nullptr;
  }
  StudyWorld w;
};

void BM_GiftsFlying(benchmark::State& state) {
  GiftScreen s;
  engine::Ref<zuvo::FlowLineOpenGiftBoxMono> game(s.Game());
  if (!game) {
    state.SkipWithError("no gift boxes");
    return;
  }
  int opened = 0;
  for (auto _ : state) {
    if (game && !game->Over()) {
      for (auto& b : game->answerBtns)
        if (b && b->gameObject()->ActiveSelf() && b->gameObject()->Name() == game->currentWord) {
          state.PauseTiming();
          b->Press();
          ++opened;
          state.ResumeTiming();
          break;
        }
    }
    s.w.Step();
  }
  state.counters["opened"] = opened;
}
BENCHMARK(BM_GiftsFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
