// One frame of 5,000 running tweens through engine::TweenManager against a plain array of 5,000
// float tweens with an ease function pointer (PlainFloatTweens.cpp, its own file so nothing is
// inlined across the two). Every tween loops for ever, so each measured frame steps all of them.
//   BM_PlainFloatTweens   the baseline
//   BM_TweenManager       the mix the app makes: 1,000 local moves, 1,000 world moves, 1,000
//                         colour fades, 1,000 alpha fades and 250 sequences of four tweens
//   BM_TweenManagerOnly   5,000 of one kind, to see where the time goes
#include <benchmark/benchmark.h>

#include <vector>

#include "PlainFloatTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::LoopType;

constexpr int kTweens = 5000;
constexpr float kFrame = 1.0f / 60;

const engine::Ease kEases[] = {engine::Ease::OutQuad, engine::Ease::InOutSine,
                               engine::Ease::OutBack, engine::Ease::Linear};

void BM_PlainFloatTweens(benchmark::State& state) {
  std::vector<float> values(kTweens);
  PlainFloatTweens tweens;
  for (int i = 0; i < kTweens; ++i)
    tweens.Add(&values[i], 0, 1, 0.5f + (i % 7) * 0.25f, kEases[i % 4]);
  for (auto _ : state) {
    tweens.Step(kFrame);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}

// What a UI image or a canvas group gives the tweens: a colour and an alpha behind members.
struct Swatch : engine::Component {
  engine::Color Tint() const { return tint; }
  void SetTint(engine::Color c) { tint = c; }
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
  engine::Color tint = engine::Color::White();
  float alpha = 1;
};

enum Kind { kLocalMove, kWorldMove, kColourFade, kAlphaFade, kSequence4, kKinds };
const char* const kKindNames[] = {"local moves", "world moves", "colour fades", "alpha fades",
                                  "sequences of 4"};

// Makes `count` tweens of one kind (a sequence counts as its four tweens).
void Populate(Kind kind, int count, int& made) {
  auto ease = [&] { return kEases[made++ % 4]; };
  auto duration = [&] { return 0.5f + (made % 7) * 0.25f; };
  for (int i = 0; i < count; ++i) {
    switch (kind) {
      case kLocalMove: {
        auto* g = engine::GameObject::Create(u"local");
        engine::TweenLocalMove(g, {100, 50, 0}, duration())
            .SetEase(ease())
            .SetLoops(-1, LoopType::Yoyo);
        break;
      }
      case kWorldMove: {
        auto* g = engine::GameObject::Create(u"world");
        engine::TweenMove(g, {-40, 80, 0}, duration()).SetEase(ease()).SetLoops(-1, LoopType::Yoyo);
        break;
      }
      case kColourFade: {
        engine::Ref<Swatch> s(engine::GameObject::Create(u"image")->AddComponent<Swatch>());
        engine::TweenFade(s, &Swatch::Tint, &Swatch::SetTint, 0.f, duration())
            .SetEase(ease())
            .SetLoops(-1, LoopType::Yoyo);
        break;
      }
      case kAlphaFade: {
        engine::Ref<Swatch> s(engine::GameObject::Create(u"group")->AddComponent<Swatch>());
        engine::TweenFade(s, &Swatch::Alpha, &Swatch::SetAlpha, 0.f, duration())
            .SetEase(ease())
            .SetLoops(-1, LoopType::Yoyo);
        break;
      }
      case kSequence4: {
        if (i % 4) break;
        auto* g = engine::GameObject::Create(u"card");
        engine::Ref<Swatch> s(g->AddComponent<Swatch>());
        engine::Sequence seq = engine::Sequence::Create();
        seq.Append(engine::TweenLocalMove(g, {0, 40, 0}, 0.4f).SetEase(ease()))
            .Join(engine::TweenScale(g, 1.2f, 0.4f).SetEase(ease()))
            .Append(engine::TweenFade(s, &Swatch::Tint, &Swatch::SetTint, 0.5f, 0.3f))
            .AppendInterval(0.1f)
            .Append(engine::TweenLocalMove(g, {0, 0, 0}, 0.4f).SetEase(ease()));
        seq.SetLoops(-1);
        break;
      }
      case kKinds:
        break;
    }
  }
}

void RunFrames(benchmark::State& state, engine::TweenManager& manager) {
  manager.Step(kFrame, kFrame);  // start-up reads happen once, outside the timing
  for (auto _ : state) {
    manager.Step(kFrame, kFrame);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_TweenManager(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine engine;
  engine::TweenManager& manager = engine::TweenManager::Of(engine);
  int made = 0;
  for (Kind kind : {kLocalMove, kWorldMove, kColourFade, kAlphaFade, kSequence4})
    Populate(kind, kTweens / 5, made);
  if (manager.ActiveCount() != 4250) state.SkipWithError("unexpected tween count");
  RunFrames(state, manager);
}

void BM_TweenManagerOnly(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine engine;
  engine::TweenManager& manager = engine::TweenManager::Of(engine);
  int made = 0;
  const Kind kind = static_cast<Kind>(state.range(0));
  Populate(kind, kTweens, made);
  state.SetLabel(kKindNames[kind]);
  RunFrames(state, manager);
}

}  // namespace

BENCHMARK(BM_PlainFloatTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenManager)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenManagerOnly)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
