// The visibility pass of one frame over 1,000 world sprites (a third outside the camera) against
// the same 1,000 box-against-view tests from a flat array: what telling objects that they came
// into sight or left it costs a frame when nothing changes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RendererVisibility.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kSprites = 1000;

engine::Vec3 Spot(int i) {
  return {float(i % 40) - 20.0f + 0.3f * float(i % 7), float(i / 40) * 0.5f - 6.0f, 0};
}

void BM_VisibilityPassEngine(benchmark::State& state) {
  engine::Log::SetEchoToStdout(false);
  engine::Engine engine;
  engine::RegisterRenderTypes();
  auto* cam = engine::GameObject::Create(u"Main Camera");
  cam->SetTag(u"MainCamera");
  cam->SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->SetOrthographicSize(5);
  auto sprite = engine::Sprite::Create(engine::Bitmap::Create(64, 64));
  auto* road = engine::GameObject::Create(u"路");
  for (int i = 0; i < kSprites; ++i) {
    auto* g = engine::GameObject::Create(u"片", road);
    g->SetPosition(Spot(i));
    g->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
  }
  auto& pass = engine::RendererVisibility::Of(engine);
  pass.Pass();  // the first pass tells everyone; the measured ones see no change
  for (auto _ : state) pass.Pass();
}

void BM_VisibilityFlatArray(benchmark::State& state) {
  struct Box {
    float x, y, w, h;
  };
  std::vector<Box> boxes;
  for (int i = 0; i < kSprites; ++i) {
    const engine::Vec3 p = Spot(i);
    boxes.push_back({p.x - 0.32f, p.y - 0.32f, 0.64f, 0.64f});
  }
  std::vector<char> seen(kSprites, 0);
  const float vx = -8.9f, vy = -5, vw = 17.8f, vh = 10;
  for (auto _ : state) {
    for (int i = 0; i < kSprites; ++i) {
      const Box& b = boxes[i];
      seen[i] = b.x <= vx + vw && vx <= b.x + b.w && b.y <= vy + vh && vy <= b.y + b.h;
    }
    benchmark::DoNotOptimize(seen.data());
  }
}

}  // namespace

BENCHMARK(BM_VisibilityPassEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VisibilityFlatArray)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
