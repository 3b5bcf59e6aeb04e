// One fixed physics step of 1,000 boxes in contact and 100 trigger zones through the engine,
// beside raw Box2D stepping the same world, in one run so the ratio is what counts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "bench/physics/BenchCounters.h"
#include "bench/physics/PileLayout.h"
#include "bench/physics/RawBox2DWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using benchphysics::PileLayout;
constexpr float kStep = 0.02f;
constexpr int kSettle = 150;  // steps before timing: the pile has landed and is in contact

struct EngineWorld {
  engine::Engine e;
  engine::Physics2D* physics;
  benchphysics::Counts counts;
  explicit EngineWorld(const PileLayout& layout) {
    engine::Log::SetEchoToStdout(false);
    physics = &engine::Physics2D::For(e);
    // Each object is made inactive and switched on once complete, so it reaches Box2D in one go
    // and the two worlds receive the same calls in the same order.
    auto add = [&](const benchphysics::Rect& r, bool dynamic, bool trigger) {
      auto* g = engine::GameObject::Create(u"box");
      g->SetActive(false);
      g->SetPosition({r.x, r.y, 0});
      if (dynamic)
        g->AddComponent<engine::Rigidbody2D>()->SetSleepMode(
            engine::RigidbodySleepMode2D::NeverSleep);
      auto* c = g->AddComponent<engine::BoxCollider2D>();
      c->size = {r.w, r.h};
      c->isTrigger = trigger;
      if (dynamic) g->AddComponent<benchphysics::BodyCounter>()->counts = &counts;
      if (trigger) g->AddComponent<benchphysics::ZoneCounter>()->counts = &counts;
      g->SetActive(true);
    };
    for (const auto& r : layout.statics) add(r, false, false);
    for (const auto& r : layout.boxes) add(r, true, false);
    for (const auto& r : layout.zones) add(r, false, true);
  }
};

void Report(benchmark::State& state, const benchphysics::Counts& before,
            const benchphysics::Counts& after, int64_t steps, size_t pairs, size_t bodies) {
  state.counters["stays_per_step"] =
      static_cast<double>(after.triggerStay - before.triggerStay) / steps;
  state.counters["events_per_step"] = static_cast<double>(after.Total() - before.Total()) / steps;
  state.counters["touching_pairs"] = static_cast<double>(pairs);
  state.counters["bodies"] = static_cast<double>(bodies);
}

void BM_PhysicsStep_Engine(benchmark::State& state) {
  PileLayout layout;
  EngineWorld world(layout);
  for (int i = 0; i < kSettle; ++i) world.physics->Simulate(kStep);
  benchphysics::Counts before = world.counts;
  int64_t steps = 0;
  for (auto _ : state) {
    world.physics->Simulate(kStep);
    ++steps;
  }
  Report(state, before, world.counts, steps, world.physics->ContactPairCount(),
         static_cast<size_t>(world.physics->Box2D().GetBodyCount()));
}
BENCHMARK(BM_PhysicsStep_Engine)->Unit(benchmark::kMillisecond);

void BM_PhysicsStep_RawBox2D(benchmark::State& state) {
  PileLayout layout;
  benchphysics::RawBox2DWorld world(layout);
  for (int i = 0; i < kSettle; ++i) world.Step(kStep);
  benchphysics::Counts before = world.counts;
  int64_t steps = 0;
  for (auto _ : state) {
    world.Step(kStep);
    ++steps;
  }
  Report(state, before, world.counts, steps, world.TouchingPairs(), world.BodyCount());
}
BENCHMARK(BM_PhysicsStep_RawBox2D)->Unit(benchmark::kMillisecond);

// Both worlds stepped in turn within one loop, each step timed on its own, so load on the shared
// machine falls on both alike: the ratio counter is the figure to record.
void BM_PhysicsStep_Alternating(benchmark::State& state) {
  PileLayout layout;
  EngineWorld engineWorld(layout);
  benchphysics::RawBox2DWorld rawWorld(layout);
  for (int i = 0; i < kSettle; ++i) {
    engineWorld.physics->Simulate(kStep);
    rawWorld.Step(kStep);
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, rawTime{};
  int64_t steps = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    engineWorld.physics->Simulate(kStep);
    auto t1 = Clock::now();
    rawWorld.Step(kStep);
    auto t2 = Clock::now();
    engineTime += t1 - t0;
    rawTime += t2 - t1;
    ++steps;
  }
  double e = std::chrono::duration<double, std::milli>(engineTime).count() / steps;
  double r = std::chrono::duration<double, std::milli>(rawTime).count() / steps;
  state.counters["engine_ms"] = e;
  state.counters["raw_ms"] = r;
  state.counters["ratio"] = e / r;
}
BENCHMARK(BM_PhysicsStep_Alternating)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
