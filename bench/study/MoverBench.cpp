// The road's ray-cast mover against the bare physics rays it casts, in the same run and the same
// road: a ground row of tiles, bricks, a one-way platform, walls and pickups (triggers). The
// character walks right and back with gravity, as the road's character does each frame. The
// baselines replay the very rays the mover cast (recorded from the same moves): with
// Physics2D::Raycast as any caller casts them (each query syncs the world first), under one sync
// (the rays alone), and under one sync after the same translation (all the move does but its own
// arithmetic).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "study/Controller2D.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using zuvo::Controller2D;

constexpr int kRoad = 0;
constexpr int kPlayer = 8;
constexpr int kPickups = 9;

struct Road {
  Road() {
    engine::Log::SetEchoToStdout(false);
    Controller2D::Register();
    engine::Physics2D::For(engine);
    for (int i = 0; i < 24; ++i) Box({-12.f + i, -0.5f, 0}, {1, 1}, kRoad);
    for (int i = 0; i < 8; ++i) Box({-9.f + 2.5f * i, 3, 0}, {1, 1}, kRoad);
    Box({0, 1.6f, 0}, {4, 0.2f}, kRoad)->SetTag(u"Through");
    Box({-12.5f, 3, 0}, {1, 6}, kRoad);
    Box({12.5f, 3, 0}, {1, 6}, kRoad);
    for (int i = 0; i < 6; ++i) Box({-7.f + 3 * i, 0.8f, 0}, {0.6f, 0.6f}, kPickups)->
        GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    GameObject* g = GameObject::Create(u"Player");
    g->SetPosition({0, 0.5f, 0});
    g->SetLayer(kPlayer);
    auto* body = g->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    g->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 1.2f};
    mover = g->AddComponent<Controller2D>();
    mover->collisionMask = 1 << kRoad;
    engine.StepFrames(1);
    mover->gameObject()->SetPosition({0, 0.6f, 0});
  }
  GameObject* Box(Vec3 at, engine::Vec2 size, int layer) {
    GameObject* g = GameObject::Create(u"块");
    g->SetPosition(at);
    g->SetLayer(layer);
    g->AddComponent<engine::BoxCollider2D>()->size = size;
    return g;
  }
  // One frame's walk: 0.1 right (or left) and a gravity step down onto the ground.
  void Walk(int i) {
    const float dx = (i / 20) % 2 == 0 ? 0.1f : -0.1f;
    mover->Move({dx, -0.02f, 0}, {dx > 0 ? 1.f : -1.f, 0});
  }

  // The rays of 40 moves (20 right, 20 back), in order, each move's rays one batch.
  std::vector<std::vector<Controller2D::CastRecord>> Record() {
    std::vector<std::vector<Controller2D::CastRecord>> moves(40);
    for (int i = 0; i < 40; ++i) {
      mover->castLog = &moves[i];
      Walk(i);
    }
    mover->castLog = nullptr;
    return moves;
  }

  engine::Engine engine;
  Controller2D* mover = nullptr;
};

void BM_Controller2DMove(benchmark::State& state) {
  Road road;
  int i = 0;
  int rays = 0;
  for (auto _ : state) {
    road.Walk(i++);
    rays += road.mover->LastRayCount();
  }
  state.counters["rays/move"] = benchmark::Counter(rays, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Controller2DMove);

void BM_Controller2DMoveRawRays(benchmark::State& state) {
  Road road;
  const auto moves = road.Record();
  engine::Physics2D& physics = engine::Physics2D::Current();
  const int mask = road.mover->collisionMask;
  int i = 0;
  int rays = 0;
  for (auto _ : state) {
    for (const Controller2D::CastRecord& r : moves[i++ % 40]) {
      benchmark::DoNotOptimize(physics.Raycast(r.origin, r.direction, r.length, mask));
      ++rays;
    }
  }
  state.counters["rays/move"] = benchmark::Counter(rays, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Controller2DMoveRawRays);

// The same rays under one sync, as the mover casts them: the cost of the rays alone.
void BM_Controller2DMoveRawRaysOneSync(benchmark::State& state) {
  Road road;
  const auto moves = road.Record();
  engine::Physics2D& physics = engine::Physics2D::Current();
  const int mask = road.mover->collisionMask;
  int i = 0;
  for (auto _ : state) {
    engine::Physics2D::QueryBatch batch(physics);
    for (const Controller2D::CastRecord& r : moves[i++ % 40])
      benchmark::DoNotOptimize(physics.Raycast(r.origin, r.direction, r.length, mask));
  }
}
BENCHMARK(BM_Controller2DMoveRawRaysOneSync);

// The same rays under one sync after the same translation of the character: everything the move
// does but its own arithmetic.
void BM_Controller2DMoveRawRaysOneSyncTranslated(benchmark::State& state) {
  Road road;
  const auto moves = road.Record();
  engine::Physics2D& physics = engine::Physics2D::Current();
  const int mask = road.mover->collisionMask;
  GameObject* g = road.mover->gameObject();
  int i = 0;
  for (auto _ : state) {
    g->SetPosition(g->Position() + Vec3{(i / 20) % 2 == 0 ? 0.1f : -0.1f, 0, 0});
    engine::Physics2D::QueryBatch batch(physics);
    for (const Controller2D::CastRecord& r : moves[i++ % 40])
      benchmark::DoNotOptimize(physics.Raycast(r.origin, r.direction, r.length, mask));
  }
}
BENCHMARK(BM_Controller2DMoveRawRaysOneSyncTranslated);

}  // namespace
