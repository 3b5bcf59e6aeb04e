// Engine CPU a frame of the stroke puzzle on its developer scene (人): the board standing idle
// beside the button held down, a long-press event every 7 frames (the button's 0.12 s at 60
// frames a second) filling the stroke under way along its median with the lightning moving
// there; when the last stroke is nearly full the fills start over, so the hold never ends. Run
// them in the same run; the goal is the held puzzle within 1.1 times the idle one.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "core/HZuvo.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingPinBiHuaMono.h"

namespace {

using zuvobench::StudyWorld;

struct StrokePuzzleScreen {
  StrokePuzzleScreen() {
    w.store.SetString("当前字", "人");
    w.Load(u"Z-拼笔画");
    w.Step(5);
  }
  bool Up() { return static_cast<bool>(zuvo::FlowLineGameWriting::Instance().pinBiHua); }
  StudyWorld w;
};

void BM_StrokePuzzleIdle(benchmark::State& state) {
  StrokePuzzleScreen s;
  if (!s.Up()) {
    state.SkipWithError("no stroke puzzle");
    return;
  }
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_StrokePuzzleIdle)->Unit(benchmark::kMicrosecond);

void BM_StrokePuzzleHeld(benchmark::State& state) {
  StrokePuzzleScreen s;
  if (!s.Up()) {
    state.SkipWithError("no stroke puzzle");
    return;
  }
  zuvo::FlowLineGameWriting& writing = zuvo::FlowLineGameWriting::Instance();
  int frame = 0, events = 0;
  for (auto _ : state) {
    if (frame++ % 7 == 0) {
      engine::Image* last = writing.DragableStrokeGOList.back().Get();
      if (last && last->fillAmount > 0.9f) {
        state.PauseTiming();
        for (const auto& stroke : writing.DragableStrokeGOList)
          if (stroke) stroke->SetFillAmount(0);
        state.ResumeTiming();
      }
      writing.OnCall(zuvo::EnumGamePBH::PBH_ButtonDown);
      ++events;
    }
    s.w.Step();
  }
  state.counters["events"] = events;
}
BENCHMARK(BM_StrokePuzzleHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
