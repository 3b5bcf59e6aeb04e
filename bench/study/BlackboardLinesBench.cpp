// Engine CPU per frame of 天's white board while its five flowing lines run (the wheel turning
// at 5 degrees a physics step: the dotted images scroll 2.5 units a second along their strips
// and jump back after their picture's length), beside the same board with the lines stopped and
// a plain loop here moving the same dotted images as far, by the same rule. Both step the whole
// study screen; the difference is what the lines cost over a loop that does only the moving.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/study/StudyWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAnimation.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "study/02BlackBoard/OnEveryPoint.h"
#include "study/02BlackBoard/OnPointParent.h"
#include "study/02BlackBoard/OnRudderP.h"

namespace {

using zuvobench::StudyWorld;

constexpr int kFrames = 300;         // five seconds of a turning wheel
constexpr float kWheelSpeed = 5.0f;  // degrees a physics step; the lines scroll half of it a second

struct WhiteBoardLines {
  WhiteBoardLines() {
    engine::TweenAnimation::Register();
    zuvo::RegisterBlackboards();
    w.Load(u"03识字模块");
    // The board comes a second after the word entry, its lines once the spotlights' backdrop
    // has faded.
    for (int i = 0; i < 600 && !Ready(); ++i) {
      w.Step();
      if (!rudder) Find();
    }
  }
  void Find() {
    for (engine::Scene* s : w.engine.World().LoadedScenes())
      for (engine::GameObject* root : s->RootObjects())
        root->Walk([&](engine::GameObject& g) {
          if (auto* r = g.GetComponent<zuvo::OnRudderP>()) rudder.Reset(r);
          return !rudder;
        });
  }
  bool Ready() const {
    if (!rudder) return false;
    int lines = 0;
    for (const auto& l : rudder->allParents) lines += l ? 1 : 0;
    return lines == 5;
  }
  bool Check(benchmark::State& state) const {
    if (!Ready()) state.SkipWithError("no white board with five lines");
    return Ready();
  }

  StudyWorld w;
  engine::Ref<zuvo::OnRudderP> rudder;
};

void BM_BlackboardFlowingLines(benchmark::State& state) {
  WhiteBoardLines board;
  if (!board.Check(state)) return;
  engine::Ref<engine::GameObject> first;
  for (auto& l : board.rudder->allParents)
    if (zuvo::OnPointParent* line = l.Get()) {
      line->isRunning = true;
      if (!first && line->gameObject()->ChildCount() > 0) first.Reset(line->gameObject()->Child(0));
    }
  int moved = 0;
  for (auto _ : state) {
    board.rudder->runningSpeed = kWheelSpeed;
    const engine::Vec3 before = first ? first->Position() : engine::Vec3{};
    board.w.Step();
    if (first && !(first->Position() == before)) ++moved;
  }
  state.counters["frames_moved"] = moved;
}
BENCHMARK(BM_BlackboardFlowingLines)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The same dotted images moved by a loop of their own: along their line's first direction (in
// their own axes), 2.5 units a second, back to where they started after their picture's length.
void BM_BlackboardPlainDotLoop(benchmark::State& state) {
  WhiteBoardLines board;
  if (!board.Check(state)) return;
  struct Dot {
    engine::Ref<engine::GameObject> g;
    engine::Vec3 start, dir;
    float unit;
  };
  std::vector<Dot> dots;
  for (auto& l : board.rudder->allParents) {
    zuvo::OnPointParent* line = l.Get();
    if (!line) continue;
    line->isRunning = false;
    const engine::Vec3 d = zuvo::OnPointParent::Directions(line->isHorizontal, line->isF)[0];
    engine::GameObject* strip = line->gameObject();
    for (size_t i = 0; i < strip->ChildCount(); ++i) {
      engine::GameObject* child = strip->Child(i);
      auto* point = child->GetComponent<zuvo::OnEveryPoint>();
      const float unit = point ? point->_unit : 0;
      if (point) point->SetEnabled(false);
      const float rad = child->RotationZ() * 3.14159265358979f / 180.f;
      const float c = std::cos(rad), s = std::sin(rad);
      dots.push_back({engine::Ref<engine::GameObject>(child), child->Position(),
                      {d.x * c - d.y * s, d.x * s + d.y * c, 0}, unit});
    }
  }
  const float speed = kWheelSpeed * 0.5f;
  for (auto _ : state) {
    board.rudder->runningSpeed = 0;
    const float step = speed * static_cast<float>(board.w.engine.Time().DeltaTime());
    for (Dot& dot : dots) {
      engine::GameObject* g = dot.g.Get();
      if (!g) continue;
      engine::Vec3 p = g->Position() + dot.dir * step;
      const float dx = p.x - dot.start.x, dy = p.y - dot.start.y;
      if (dot.unit > 0 && std::sqrt(dx * dx + dy * dy) >= dot.unit) p = dot.start;
      g->SetPosition(p);
    }
    board.w.Step();
  }
  state.counters["dots"] = static_cast<double>(dots.size());
}
BENCHMARK(BM_BlackboardPlainDotLoop)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
