// Engine CPU per frame of the pinyin keyboard on the study screen, beside the placeholder idle
// with the HUD (StudyBench.cpp) in the same run: "03识字模块" resumed at 天's pinyin link, the
// keyboard waiting for a key after the first reading (the bee on its row, the initials shown),
// and the ending's fall: the three parts pressed, then the frames from the ending's start
// through the keys' shake and their fall with rigid bodies to the tone panel. And the word game
// resumed at 天's words: the three options bobbing and the marquee scrolling its sentence.
#include <benchmark/benchmark.h>

#include "bench/study/StudyWorld.h"
#include "services/MyButton.h"
#include "study/04PinYin/FlowLineGamePinYin.h"
#include "study/04PinYin/FlowLineGamePinYinOnMono.h"
#include "study/04ZuCi/FlowLineGameZuCi.h"
#include "study/04ZuCi/FlowLineGameZuCiMono.h"

namespace {

using zuvobench::StudyWorld;

struct Keyboard {
  Keyboard() {
    w.store.SetString("识字断点", "天|GamePinYin");
    w.Load(u"03识字模块");
    w.Step(300);  // the first reading ends; the keys have turned to their faces
  }
  zuvo::FlowLineGamePinYinOnMono* Game() {
    if (!zuvo::FlowLineGamePinYin::HasInstance()) return nullptr;
    return zuvo::FlowLineGamePinYin::Instance().myMono.Get();
  }
  StudyWorld w;
};

void BM_PinYinKeyboardWaiting(benchmark::State& state) {
  Keyboard k;
  if (!k.Game() || !k.Game()->GetTheRightOne()) {
    state.SkipWithError("no keyboard waiting for its key");
    return;
  }
  for (auto _ : state) k.w.Step();
}
BENCHMARK(BM_PinYinKeyboardWaiting)->Unit(benchmark::kMicrosecond);

// 0.7 s of shrinking, 0.9 s of shaking, 1 s of falling: 156 frames from the ending's start.
constexpr int kFallFrames = 156;

void BM_PinYinEndingFall(benchmark::State& state) {
  Keyboard k;
  for (int part = 0; part < 3; ++part) {
    zuvo::FlowLineGamePinYinOnMono* game = k.Game();
    if (!game || !game->GetTheRightOne()) break;
    zuvo::FlowLineGamePinYin::Instance().OnCall(zuvo::EnumPinYin::KeyDown, game->GetTheRightOne());
    if (!game->GameOver()) k.w.Step(60);  // the hammer lands, the next group turns in
  }
  if (!k.Game() || !k.Game()->GameOver()) {
    state.SkipWithError("the syllable was not completed");
    return;
  }
  state.counters["falling"] = static_cast<double>(k.Game()->GroupKeys().size() - 1);
  for (auto _ : state) k.w.Step();
}
BENCHMARK(BM_PinYinEndingFall)->Iterations(kFallFrames)->Unit(benchmark::kMicrosecond);

void BM_WordGameBobbing(benchmark::State& state) {
  StudyWorld w;
  w.store.SetString("识字断点", "天|GameZuCi");
  w.Load(u"03识字模块");
  w.Step(120);  // the options are dealt and bob; the marquee runs
  if (!zuvo::FlowLineGameZuCi::HasInstance() || !zuvo::FlowLineGameZuCi::Instance().myMono) {
    state.SkipWithError("no word game");
    return;
  }
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_WordGameBobbing)->Unit(benchmark::kMicrosecond);

}  // namespace
