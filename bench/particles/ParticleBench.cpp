// The particle goal, beside its baseline in the same run: 10,000 live particles stepped and drawn
// in a 2208x1242 frame through engine::ParticleSystem, the frame renderer and the SDL backend,
// against a plain array drawn with one raw SDL_RenderGeometry (RawParticles.cpp), on the software
// renderer and on OpenGL offscreen; then the CPU share alone (the step and the draw list against
// the array's step and vertices).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "ParticleContent.h"
#include "RawParticles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"

using namespace benchparticles;

namespace {

constexpr float kDt = 1.f / 60;

// The benchmark's particles in an engine scene.
class EngineParticles {
 public:
  EngineParticles() {
    engine::Log::SetEchoToStdout(false);
    engine::RegisterRenderTypes();
    engine::Screen::SetSize(kWidth, kHeight);
    auto* cam = engine::GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = kOrthoSize;
    auto px = DotPixels();
    auto bitmap = engine::Bitmap::Create(kDot, kDot);
    for (int y = 0; y < kDot; ++y)
      for (int x = 0; x < kDot; ++x) bitmap->Row(y)[x] = px[y * kDot + x];
    ps_ = engine::GameObject::Create(u"粒子")->AddComponent<engine::ParticleSystem>();
    ps_->main.maxParticles = kParticles;
    ps_->main.gravityModifier = 0.001f;
    ps_->renderer.sprite = engine::Sprite::Create(bitmap);
    ps_->colorOverLifetime.enabled = true;
    ps_->colorOverLifetime.color.keys = {
        {0.f, engine::Color::White()},
        {1.f, engine::Color{kEndColor[0], kEndColor[1], kEndColor[2], kEndColor[3]}}};
    ps_->sizeOverLifetime.enabled = true;
    ps_->sizeOverLifetime.size.keys = {{0.f, 1.f}, {1.f, kEndSize}};
    std::vector<engine::ParticleSystem::Particle> live;
    for (const Seed& s : Seeds()) {
      engine::ParticleSystem::Particle p;
      p.position = {s.x, s.y};
      p.velocity = {s.vx, s.vy};
      p.startSize = s.size;
      p.rotation = s.rotation;
      p.angularVelocity = s.spin;
      p.startColor = engine::Color::FromBytes(s.r, s.g, s.b, s.a);
      p.startLifetime = p.remainingLifetime = kLife;
      live.push_back(p);
    }
    ps_->SetParticles(live);
  }
  // What the engine does for the particles in a frame: the system's step, then the frame's draw
  // list (sorting, the mesh of quads).
  void Frame() {
    ps_->Advance(kDt);
    renderer_.Build(list_);
  }
  const engine::DrawList& List() const { return list_; }
  int Count() const { return ps_->ParticleCount(); }

 private:
  engine::Engine engine_;
  engine::ParticleSystem* ps_ = nullptr;
  engine::FrameRenderer renderer_;
  engine::DrawList list_;
};

std::unique_ptr<engine::SdlBackend> MakeBackend(bool gl, std::string& error) {
  return gl ? engine::SdlBackend::CreateOffscreenGl(kWidth, kHeight, error)
            : engine::SdlBackend::CreateSoftware(kWidth, kHeight, error);
}

// OpenGL queues work: reading one pixel waits until the frame is really drawn.
void Finish(SDL_Renderer* r) {
  uint32_t px;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
}

void EngineFrame(benchmark::State& state, bool gl) {
  std::string error;
  auto backend = MakeBackend(gl, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  EngineParticles particles;
  engine::Color clear = engine::Color::FromBytes(28, 35, 51);
  particles.Frame();
  backend->Render(particles.List(), clear);  // the texture is made outside the timing
  for (auto _ : state) {
    particles.Frame();
    backend->Render(particles.List(), clear);
    Finish(backend->Renderer());
  }
  state.counters["particles"] = particles.Count();
  state.counters["draws"] = double(backend->DrawCalls());
}

void RawFrame(benchmark::State& state, bool gl) {
  std::string error;
  auto backend = MakeBackend(gl, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  RawParticles raw;
  if (!raw.Attach(backend->Renderer())) {
    state.SkipWithError("raw texture");
    return;
  }
  raw.Step(kDt);
  raw.Draw();
  for (auto _ : state) {
    raw.Step(kDt);
    raw.Draw();
    Finish(backend->Renderer());
  }
  state.counters["particles"] = double(raw.Count());
}

void BM_ParticlesEngineSoftware(benchmark::State& s) {
  EngineFrame(s, false);
}
void BM_ParticlesRawSoftware(benchmark::State& s) {
  RawFrame(s, false);
}
void BM_ParticlesEngineOpenGl(benchmark::State& s) {
  EngineFrame(s, true);
}
void BM_ParticlesRawOpenGl(benchmark::State& s) {
  RawFrame(s, true);
}

void BM_ParticlesEngineCpu(benchmark::State& state) {
  EngineParticles particles;
  for (auto _ : state) {
    particles.Frame();
    benchmark::DoNotOptimize(particles.List().Vertices().data());
  }
  state.counters["particles"] = particles.Count();
}

void BM_ParticlesRawCpu(benchmark::State& state) {
  RawParticles raw;
  for (auto _ : state) {
    raw.Step(kDt);
    raw.BuildVertices();
    benchmark::ClobberMemory();
  }
  state.counters["particles"] = double(raw.Count());
}

}  // namespace

BENCHMARK(BM_ParticlesEngineSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesRawSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesEngineOpenGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesRawOpenGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesEngineCpu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesRawCpu)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
