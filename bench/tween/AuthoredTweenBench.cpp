// Authored tweens (TweenAnimation components) against the same tweens made in code, in one run:
//   BM_CodeTweens / BM_AuthoredTweens   one engine frame of 1,000 endless local moves on 1,000
//                                       objects, made by TweenLocalMove or by the component
//   BM_InstantiatePlain / BM_InstantiateAuthored   Instantiate of a 200-object UI template, bare
//                                       or with 50 authored tweens made and set playing on enable
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kObjects = 1000;
constexpr double kFrame = 1.0 / 60;

// Picked by i % 4 in both ways of making the tweens, so the two runs ease the same mix.
const engine::Ease kEases[] = {engine::Ease::OutQuad, engine::Ease::InOutSine,
                               engine::Ease::OutBack, engine::Ease::Linear};

// Spreads the lengths from 0.5 s to 2 s in steps of 0.25 s, so the tweens do not all turn round in
// the same frame: i = 6 gives 2 s and i = 7 is back at 0.5 s. With four eases and seven lengths, a
// pairing repeats only after 28 tweens.
float DurationOf(int i) {
  return 0.5f + (i % 7) * 0.25f;
}

// Expects the caller to have made exactly kObjects tweens that loop for ever. None may end during
// the run, because the item count takes it that each frame steps all of them.
void RunFrames(benchmark::State& state, engine::Engine& engine) {
  if (engine::TweenManager::Current().ActiveCount() != kObjects)
    state.SkipWithError("unexpected tween count");
  engine.Step(kFrame);  // start-up reads happen once, outside the timing
  for (auto _ : state) {
    engine.Step(kFrame);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_CodeTweens(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine engine;
  for (int i = 0; i < kObjects; ++i) {
    auto* g = engine::GameObject::Create(u"local");
    engine::TweenLocalMove(g, {100, 50, 0}, DurationOf(i))
        .SetEase(kEases[i % 4])
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  RunFrames(state, engine);
}

void BM_AuthoredTweens(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine engine;
  engine::TweenAnimation::Register();
  for (int i = 0; i < kObjects; ++i) {
    auto* g = engine::GameObject::Create(u"local");
    // Kept inactive while the fields are filled in, because the component makes its tween on
    // enable and would otherwise start from its default values.
    g->SetActive(false);
    auto* a = g->AddComponent<engine::TweenAnimation>();
    a->animationType.value = engine::TweenKind::LocalMove;
    a->endValueV3 = {100, 50, 0};
    a->duration = DurationOf(i);
    a->ease.value = kEases[i % 4];
    a->loops = -1;
    a->loopType.value = engine::LoopType::Yoyo;
    // Enables the component, which makes the tween and sets it playing, so all the tweens exist
    // when RunFrames counts them.
    g->SetActive(true);
  }
  RunFrames(state, engine);
}

// A card sheet: a root and 199 image children; every fourth carries a tween (50 in all).
nlohmann::json SheetTemplate(bool tweens) {
  static const char* kinds[] = {"localMove", "fade", "scale", "anchorPos"};
  nlohmann::json children = nlohmann::json::array();
  int made = 0;
  for (int i = 1; i < 200; ++i) {
    // Lays the children out 20 to a row, 50 apart. The division is on integers and comes before
    // the multiplication: i = 45 lands in column 5, row 2, at (250, 100).
    nlohmann::json components = {{{"type", "RectTransform"},
                                  {"anchoredPosition", {i % 20 * 50, i / 20 * 50}},
                                  {"sizeDelta", {40, 40}}},
                                 {{"type", "Image"}, {"color", "#F4A6C0"}}};
    // Matches i = 1, 5, 9 and so on up to 197, which is 50 children, so the cap on made is reached
    // just as the matches run out.
    if (tweens && i % 4 == 1 && made < 50) {
      // Cycles on made and not on i, since i % 4 is always 1 here and would give one kind alone.
      // The 50 tweens split into 13, 13, 12 and 12, and only the localMove ones are relative.
      const char* kind = kinds[made % 4];
      components.push_back({{"type", "TweenAnimation"},
                            {"animationType", kind},
                            {"endValueV3", {0, 20, 0}},
                            {"endValueV2", {10, 10}},
                            {"endValueFloat", 0.2},
                            {"relative", made % 4 == 0},
                            {"duration", DurationOf(made)},
                            {"ease", "OutBack"},
                            {"loops", -1},
                            {"loopType", "yoyo"}});
      ++made;
    }
    children.push_back({{"name", "item"}, {"components", components}});
  }
  return {{"name", "sheet"}, {"components", {{{"type", "RectTransform"}}}}, {"children", children}};
}

void Instantiating(benchmark::State& state, bool tweens) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine engine;
  engine::RegisterRenderTypes();
  engine::TweenAnimation::Register();
  std::string error;
  // Parsed once, outside the loop, so the timing holds the copying and not the reading of JSON.
  // The registrations come first because the template names its components by strings.
  auto proto = engine::Prototype::Parse(SheetTemplate(tweens), "sheet.json", error);
  // A warning counts as failure too, so a sheet is timed only if it was read without complaint.
  if (!proto || !proto->Warnings().empty()) {
    state.SkipWithError("bad template");
    return;
  }
  int made = 0;
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(proto->Root());
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    // Read while the copy is still alive, since destroying it kills its tweens. The counter
    // therefore shows the tweens of one copy.
    made = engine::TweenManager::Current().ActiveCount();
    engine::DestroyImmediate(copy);
    engine.Step(kFrame);  // frees the killed tweens
    // Timing resumes only after the teardown, so each round starts without the last copy and its
    // tweens.
    state.ResumeTiming();
  }
  state.counters["tweens"] = made;
}

void BM_InstantiatePlain(benchmark::State& state) {
  Instantiating(state, false);
}
void BM_InstantiateAuthored(benchmark::State& state) {
  Instantiating(state, true);
}

}  // namespace

BENCHMARK(BM_CodeTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AuthoredTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiatePlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateAuthored)->Unit(benchmark::kMicrosecond);
