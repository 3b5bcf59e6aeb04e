// Engine CPU per frame of the word exit against the idle study screen in the same run:
// "03识字模块" with the move button shown and the word entry waiting for its tap (the road, the
// HUD and the character standing). The exit case makes the link "字退场" for 棋 (12 strokes)
// turning into 桌 (10): the strokes drop in, ten jump, two fade into its place. Both cases step
// the same 3.5 s of frames (to just before the word clip).
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "core/HZuvo.h"
#include "data/MyLastingFlags.h"
#include "study/08WordExit/FlowLineWordExit.h"
#include "study/08WordExit/FlowLineWordExitMono.h"
#include "study/08WordExit/WordExitRegistration.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineNewWordEnter.h"
#include "study/FlowLineNewWordEnterMono.h"
#include "study/FlowLineStudySceneMono.h"

namespace {

using zuvobench::StudyWorld;

constexpr int kFrames = 210;

struct ExitScreen {
  ExitScreen() {
    zuvo::RegisterWordExit();
    zuvo::HZuvo::Me().SetFlagIntoDict(zuvo::MyLastingFlags::NeedWaitingForUserClickInWordEnter,
                                      true);
    w.Load(u"03识字模块");
    w.Step(30);
    scene.Reset(zuvo::FlowLineGeneral::Instance().studySceneMono.Get());
    if (zuvo::FlowLineNewWordEnter::HasInstance())
      entry = zuvo::FlowLineNewWordEnter::Instance().myMono;
  }
  bool Ready(benchmark::State& state) const {
    if (!scene || !entry || !entry->IsWaitingForTap()) {
      state.SkipWithError("no study screen, or the word entry does not wait");
      return false;
    }
    return true;
  }
  void Run(benchmark::State& state) {
    for (auto _ : state) w.Step();
  }

  StudyWorld w;
  engine::Ref<zuvo::FlowLineStudySceneMono> scene;
  engine::Ref<zuvo::FlowLineNewWordEnterMono> entry;
};

void BM_WordExitIdle(benchmark::State& state) {
  ExitScreen s;
  if (!s.Ready(state)) return;
  s.Run(state);
}
BENCHMARK(BM_WordExitIdle)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_WordExitTwelveStrokes(benchmark::State& state) {
  ExitScreen s;
  if (!s.Ready(state)) return;
  s.scene->currentAndNextWord = u"棋+桌";
  s.scene->CreateLink(u"字退场", nullptr);
  s.Run(state);
  zuvo::FlowLineWordExitMono* mono = zuvo::FlowLineWordExit::HasInstance()
                                         ? zuvo::FlowLineWordExit::Instance().myMono.Get()
                                         : nullptr;
  state.counters["strokes"] =
      mono && mono->_leftParent ? static_cast<double>(mono->_leftParent->ChildCount()) : 0;
}
BENCHMARK(BM_WordExitTwelveStrokes)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
