// The video goal, beside its baseline in the same run: (c) a 10 s 720p60 clip (made here with
// scripts/make-video.sh) played a frame at a time through the engine (VideoPlayer on its decode
// thread, the frame copied into its bitmap, the far-plane frame built and drawn: the backend's
// SDL_UpdateTexture and one full-target copy) against raw libav + SDL_UpdateTexture + the same
// copy on the calling thread (RawVideoDecode.cpp), on SDL's OpenGL renderer offscreen and on the
// software renderer. Wall time and the whole process's CPU time a frame; one iteration is one
// frame and a run plays the whole clip once. Counters: frames dropped (passed over) and held
// (shown twice) against one new frame a step.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "RawVideoDecode.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/video/VideoPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1280, kHeight = 720, kFrames = 600;

// The 10 s clip, made once per run and removed at exit (ZUVO_BENCH_CLIP names one made before,
// to profile without the encoder in the picture).
const std::string& Clip() {
  static std::string path = [] {
    if (const char* given = std::getenv("ZUVO_BENCH_CLIP"); given && *given)
      return std::string(given);
    fs::path file =
        fs::temp_directory_path() / ("zuvo-bench-" + std::to_string(getpid()) + ".webm");
    std::string cmd = std::string(ZUVO_SOURCE_DIR "/scripts/make-video.sh ") + file.string() +
                      " 1280 720 60 10 bench > /dev/null";
    if (std::system(cmd.c_str()) != 0) return std::string();
    std::atexit([] { fs::remove(Clip()); });
    return file.string();
  }();
  return path;
}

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

void EnginePlayback(benchmark::State& state, bool gl) {
  std::string error;
  auto backend = MakeBackend(gl, error);
  if (Clip().empty() || !backend) {
    state.SkipWithError(Clip().empty() ? "no clip (ffmpeg?)" : error.c_str());
    return;
  }
  engine::Log::SetEchoToStdout(false);
  engine::Screen::SetSize(kWidth, kHeight);
  engine::Engine engine;
  auto* cam = engine::GameObject::Create(u"Main Camera");
  cam->SetTag(u"MainCamera");
  cam->AddComponent<engine::Camera>();
  std::string why;
  auto clip = engine::VideoClip::Open(Clip(), why);
  auto* g = engine::GameObject::Create(u"video");
  g->SetActive(false);
  auto* player = g->AddComponent<engine::VideoPlayer>();
  player->clip = clip;
  player->isLooping = true;
  g->SetActive(true);
  engine::FrameRenderer renderer;
  engine::DrawList list;
  engine.Step(1.0 / 60);  // prepared, the first frame shown
  // A step of 1/60 s should show the clip's next frame: frames passed over are dropped, a step
  // that shows the same frame again holds it.
  int64_t shown = player->Frame();
  int64_t dropped = 0, held = 0;
  for (auto _ : state) {
    engine.Step(1.0 / 60);
    renderer.Build(list);
    backend->Render(list, engine::Color::Black());
    Finish(backend->Renderer());
    const int64_t now = player->Frame();
    const int64_t step = now >= shown ? now - shown : now + kFrames - shown;  // past the loop
    if (step == 0) ++held;
    if (step > 1) dropped += step - 1;
    shown = now;
  }
  state.counters["frame"] = double(player->Frame());
  state.counters["draws"] = double(backend->DrawCalls());
  state.counters["dropped"] = double(dropped);
  state.counters["held"] = double(held);
}

void RawPlayback(benchmark::State& state, bool gl) {
  std::string error;
  auto backend = MakeBackend(gl, error);
  if (Clip().empty() || !backend) {
    state.SkipWithError(Clip().empty() ? "no clip (ffmpeg?)" : error.c_str());
    return;
  }
  benchvideo::RawVideoDecode raw(Clip(), backend->Renderer());
  if (!raw.Ok() || !raw.Frame()) {
    state.SkipWithError(raw.Error().c_str());
    return;
  }
  int64_t dropped = 0;  // frames it could not decode or draw
  for (auto _ : state) {
    if (!raw.Frame()) ++dropped;
    Finish(backend->Renderer());
  }
  state.counters["dropped"] = double(dropped);
  state.counters["held"] = 0;
}

void BM_VideoEngineOpenGl(benchmark::State& s) {
  EnginePlayback(s, true);
}
void BM_VideoRawOpenGl(benchmark::State& s) {
  RawPlayback(s, true);
}
void BM_VideoEngineSoftware(benchmark::State& s) {
  EnginePlayback(s, false);
}
void BM_VideoRawSoftware(benchmark::State& s) {
  RawPlayback(s, false);
}

#define VIDEO_BENCH(name)                                                             \
  BENCHMARK(name)->Iterations(kFrames)->UseRealTime()->MeasureProcessCPUTime()->Unit( \
      benchmark::kMillisecond)
VIDEO_BENCH(BM_VideoEngineOpenGl);
VIDEO_BENCH(BM_VideoRawOpenGl);
VIDEO_BENCH(BM_VideoEngineSoftware);
VIDEO_BENCH(BM_VideoRawSoftware);

}  // namespace

BENCHMARK_MAIN();
