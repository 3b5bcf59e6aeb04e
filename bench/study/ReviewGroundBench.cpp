// The review scene's ground a frame against its baseline in the same run: a bare world with the
// main camera and the ground's ten blocks (3 x 1.2 boxes) scrolling and recycling; the same
// world with ten plain boxes moved and tested raw (ten moves and ten
// HZuvoExtension::Zuvo_IsVisible tests of their collider bounds, from one hook); and the world
// without either (the frame's fixed cost). docs/performance.md holds the ground's ratio to the
// raw line.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/study/StudyWorld.h"
#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "study/ReviewGround.h"

namespace {

using zuvobench::StudyWorld;

struct World {
  explicit World(bool withGround) {
    auto* camera = engine::GameObject::Create(u"Main Camera");
    camera->SetTag(u"MainCamera");
    camera->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(6.21f);
    if (withGround) {
      engine::GameObject* model = Block(u"地面块模板");
      model->SetActive(false);
      auto* g = engine::GameObject::Create(u"猫的地面");
      g->SetPosition({-12.5f, -5.01f, 0});
      g->AddComponent<zuvo::GroundLoopOnParent>()->blockModel.Reset(model);
    }
    w.Step(60);  // set up, and every block seen once
  }
  static engine::GameObject* Block(std::u16string name) {
    auto* g = engine::GameObject::Create(std::move(name));
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->size = {3, 1.2f};
    box->offset = {0, -0.6f};
    return g;
  }
  StudyWorld w;
};

void BM_ReviewGroundFrame(benchmark::State& state) {
  World world(true);
  for (auto _ : state) world.w.Step();
}
BENCHMARK(BM_ReviewGroundFrame)->Unit(benchmark::kMicrosecond);

void BM_ReviewGroundEmptyFrame(benchmark::State& state) {
  World world(false);
  for (auto _ : state) world.w.Step();
}
BENCHMARK(BM_ReviewGroundEmptyFrame)->Unit(benchmark::kMicrosecond);

// The same world with ten plain blocks (the same boxes, so the physics world syncs the same moved
// colliders) that one late-frame hook moves and tests as the ground does, with no component in
// between: the raw baseline.
void BM_ReviewGroundRawTenVisibleAndMoves(benchmark::State& state) {
  World world(false);
  std::vector<engine::Ref<engine::BoxCollider2D>> boxes;
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* g = World::Block(u"块");
    g->SetPosition({-12.5f + 3.0f * i, -5.01f, 0});
    boxes.emplace_back(g->GetComponent<engine::BoxCollider2D>());
  }
  int frame = 0;
  world.w.engine.AddHook(engine::Phase::LateUpdate, [&] {
    // Back and forth, so the blocks stay about the view.
    const float dx = (frame++ / 60) % 2 == 0 ? -0.1f : 0.1f;
    for (auto& ref : boxes) {
      engine::BoxCollider2D* box = ref.Get();
      box->gameObject()->Translate({dx, 0, 0});
      const engine::Bounds2D b = box->Bounds();
      benchmark::DoNotOptimize(zuvo::HZuvoExtension::Zuvo_IsVisible(
          {{b.center.x, b.center.y, 0}, {b.size.x * 0.5f, b.size.y * 0.5f, 0}}));
    }
  });
  for (auto _ : state) world.w.Step();
}
BENCHMARK(BM_ReviewGroundRawTenVisibleAndMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
