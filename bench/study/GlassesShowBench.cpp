// Engine CPU a frame of the glasses show on 03小猫场景 beside the idle review screen in the same
// run: the screen with no link, and the after-lesson glasses show with pairs of glasses flying
// to the three animals and bouncing there with their shine (a wrong option tapped every 40
// frames, a new question when both wrong ones are used, so the game never ends).
// docs/performance.md holds the added costs.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Text.h"
#include "study/13AvatarWearingGlasses/AvatarWearingGlassesRegistration.h"
#include "study/13AvatarWearingGlasses/FlowLineAvatarWearingGlassesMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace {

using zuvobench::StudyWorld;

void EnterGlasses(StudyWorld& w, zuvo::EnumGeneral start) {
  zuvo::RegisterAvatarWearingGlasses();
  zuvo::HZuvo& facade = zuvo::HZuvo::Me();
  facade.Dashboard().SetReviewWords(u"天地人");
  facade.SetStartingLinkForStudyScene(start);
  w.Load(u"03小猫场景");
  w.Step(5);
}

zuvo::FlowLineAvatarWearingGlassesMono* GlassesGame() {
  zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
  engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
  for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i)
    if (auto* g = canvas->Child(i)->GetComponent<zuvo::FlowLineAvatarWearingGlassesMono>())
      return g;
  return nullptr;
}

void BM_GlassesReviewScreenIdle(benchmark::State& state) {
  StudyWorld w;
  // A start value that makes no link: the review screen as the games find it.
  EnterGlasses(w, zuvo::EnumGeneral::PumpkinLamp);
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_GlassesReviewScreenIdle)->Unit(benchmark::kMicrosecond);

void BM_GlassesFlying(benchmark::State& state) {
  StudyWorld w;
  EnterGlasses(w, zuvo::EnumGeneral::Mainline_AvatarWearingGlasses);
  engine::Ref<zuvo::FlowLineAvatarWearingGlassesMono> game(GlassesGame());
  if (!game) {
    state.SkipWithError("no glasses show");
    return;
  }
  int frame = 0, taps = 0;
  for (auto _ : state) {
    if (frame++ % 40 == 0 && game) {
      state.PauseTiming();
      engine::GameObject* next = nullptr;
      const std::u16string answer = game->_reviewWords.substr(0, 1);
      for (auto& label : game->options) {
        engine::GameObject* button = label ? label->gameObject()->Parent() : nullptr;
        if (button && label->text != answer &&
            button->Name().find(u"_clicked") == std::u16string::npos) {
          next = button;
          break;
        }
      }
      if (!next) {
        game->InitNextOne();
      } else {
        game->OnClickOption(next);
        ++taps;
      }
      state.ResumeTiming();
    }
    w.Step();
  }
  state.counters["taps"] = taps;
}
BENCHMARK(BM_GlassesFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
