// Engine CPU a frame of the claw machine on its scene 抓娃娃机: the empty machine (its twenty
// balls taken away after they were dropped, the claw idle, the question shown), against twenty
// balls falling and settling (every 180 frames they are put back at random places in the pool and
// fall again, so the frames measured are the fall, the heap's contacts and its settling). Run
// them in the same run; the goal is the falling balls within 1.5 times the empty machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/study/StudyWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "study/GameClaw/ClawRegistration.h"
#include "study/GameClaw/GameOfClaw.h"

namespace {

using zuvobench::StudyWorld;

struct ClawMachine {
  ClawMachine() {
    zuvo::RegisterClawGame();
    w.Load(u"抓娃娃机");
    w.Step(2);
    for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag(u"Ball"))
      if (g->ActiveInHierarchy()) balls.emplace_back(g);
    if (engine::GameObject* pool = engine::GameObject::FindWithTag(u"BallPool"))
      if (auto* box = pool->GetComponent<engine::BoxCollider2D>()) bounds = box->Bounds();
  }
  void Drop() {
    for (auto& b : balls)
      if (engine::GameObject* g = b.Get()) {
        g->SetPosition(zuvo::GameOfClawManager::GetRandomPosition(bounds.Min(), bounds.Max()));
        if (auto* body = g->GetComponent<engine::Rigidbody2D>()) {
          body->SetVelocity({0, 0});
          body->WakeUp();
        }
      }
  }
  StudyWorld w;
  std::vector<engine::Ref<engine::GameObject>> balls;
  engine::Bounds2D bounds;
};

void BM_ClawEmptyMachine(benchmark::State& state) {
  ClawMachine s;
  for (auto& b : s.balls)
    if (engine::GameObject* g = b.Get()) engine::Destroy(g);
  s.w.Step(2);
  for (auto _ : state) s.w.Step();
}
BENCHMARK(BM_ClawEmptyMachine)->Unit(benchmark::kMicrosecond);

void BM_ClawTwentyBallsFallingAndSettling(benchmark::State& state) {
  ClawMachine s;
  if (s.balls.size() != 20) {
    state.SkipWithError("not twenty balls");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 180 == 0) s.Drop();
    s.w.Step();
  }
  state.counters["balls"] = static_cast<double>(s.balls.size());
}
BENCHMARK(BM_ClawTwentyBallsFallingAndSettling)->Unit(benchmark::kMicrosecond);

}  // namespace
