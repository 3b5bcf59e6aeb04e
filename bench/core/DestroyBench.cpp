// Destroying many siblings one by one against destroying their parent, queued (Destroy, then
// the end of the frame) and at once (DestroyImmediate). One by one must stay linear: each destroy
// leaves a hole in its parent's list that the next look compacts, instead of shifting the rest.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/core/BenchComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

constexpr int kSiblings = 40000;

// A parent with 40,000 children, each with one component (two hook-list entries: all, Update).
engine::GameObject* MakeFamily(std::vector<engine::GameObject*>& children) {
  auto* parent = engine::GameObject::Create(u"parent");
  children.clear();
  children.reserve(kSiblings);
  for (int i = 0; i < kSiblings; ++i) {
    auto* g = engine::GameObject::Create(u"child", parent);
    g->AddComponent<bench::Spinner>();
    children.push_back(g);
  }
  return parent;
}

// mode 0: Destroy each, then the frame's destroy pass; mode 1: DestroyImmediate each.
void BM_DestroySiblings_OneByOne(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine e;
  const bool immediate = state.range(0) == 1;
  std::vector<engine::GameObject*> children;
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject* parent = MakeFamily(children);
    state.ResumeTiming();
    for (engine::GameObject* child : children) {
      if (immediate)
        engine::DestroyImmediate(child);
      else
        engine::Destroy(child);
    }
    e.World().ProcessDestroyQueue(e.Time().TimeSeconds());
    benchmark::DoNotOptimize(parent->ChildCount());
    state.PauseTiming();
    engine::DestroyImmediate(parent);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DestroySiblings_OneByOne)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DestroySiblings_Parent(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine e;
  const bool immediate = state.range(0) == 1;
  std::vector<engine::GameObject*> children;
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject* parent = MakeFamily(children);
    state.ResumeTiming();
    if (immediate)
      engine::DestroyImmediate(parent);
    else
      engine::Destroy(parent);
    e.World().ProcessDestroyQueue(e.Time().TimeSeconds());
  }
}
BENCHMARK(BM_DestroySiblings_Parent)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
