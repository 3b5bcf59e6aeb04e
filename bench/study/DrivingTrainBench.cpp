// Engine CPU a frame of the train quiz on 03小猫场景 beside the idle review screen in the same
// run: the screen with no link on it, and the after-lesson train on five characters moving (its
// roll-in, each pull onto the next carriage, its drive-off) with every wheel turning and the
// engine's animator running. The frames where the train stands waiting for a tap are not
// measured: there the bench taps the right button; a train that has left is made again.
// docs/performance.md holds the added cost.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "engine/core/GameObject.h"
#include "study/13DrivingTrain/DrivingTrainBase.h"
#include "study/13DrivingTrain/DrivingTrainRegistration.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace {

using zuvobench::StudyWorld;

zuvo::DrivingTrainBase* LiveTrainOnScreen() {
  zuvo::FlowLineStudySceneMono* scene = zuvo::FlowLineGeneral::Instance().studySceneMono.Get();
  engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
  for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i) {
    engine::GameObject* c = canvas->Child(i);
    if (c->IsDestroyPending()) continue;
    if (auto* t = c->GetComponent<zuvo::DrivingTrainBase>()) return t;
  }
  return nullptr;
}

void EnterTrainScreen(StudyWorld& w, zuvo::EnumGeneral start) {
  zuvo::RegisterDrivingTrain();
  w.store.SetString("本节课已学字", "天地人");
  zuvo::HZuvo::Me().Dashboard().SetReviewWords(u"天地人你我");
  zuvo::HZuvo::Me().SetStartingLinkForStudyScene(start);
  w.Load(u"03小猫场景");
  w.Step(5);
}

void BM_TrainReviewScreenIdle(benchmark::State& state) {
  StudyWorld w;
  // A start value that makes no link: the review screen as the games find it.
  EnterTrainScreen(w, zuvo::EnumGeneral::PumpkinLamp);
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_TrainReviewScreenIdle)->Unit(benchmark::kMicrosecond);

void BM_TrainPullingFiveCarriages(benchmark::State& state) {
  StudyWorld w;
  EnterTrainScreen(w, zuvo::EnumGeneral::Mainline_DrivingTrain);
  if (!LiveTrainOnScreen()) {
    state.SkipWithError("no train");
    return;
  }
  int taps = 0;
  for (auto _ : state) {
    zuvo::DrivingTrainBase* t = LiveTrainOnScreen();
    if (!t || !t->_isRunning) {
      state.PauseTiming();
      for (int i = 0; i < 600; ++i) {
        t = LiveTrainOnScreen();
        if (!t) {
          zuvo::FlowLineGeneral::Instance().CallBackToGeneral(
              zuvo::EnumGeneral::Mainline_DrivingTrain);
          w.Step();
          continue;
        }
        if (t->_isRunning) break;
        if (!t->Answered() && !t->CurrentWord().empty())
          for (const auto& b : t->answerButtons)
            if (b && b->Name() == t->CurrentWord()) {
              t->OnAnswerButtonClicked(b.Get());
              ++taps;
              break;
            }
        w.Step();
      }
      state.ResumeTiming();
    }
    w.Step();
  }
  state.counters["taps"] = taps;
}
BENCHMARK(BM_TrainPullingFiveCarriages)->Unit(benchmark::kMicrosecond);

}  // namespace
