// The render goals, each beside its baseline in the same run:
//  (a) a 2208x1242 frame of 1,000 tinted alpha-blended 64-px sprites and 200 labels through the
//      engine vs raw SDL calls (RawSdlFrame.cpp), on the software renderer and on OpenGL offscreen;
//  (b) the engine's CPU share of that frame (layout, hit-test data, draw list) on the null backend
//      vs filling the same draw list from a flat array;
//  (c) labels: unchanged labels over 100 frames (cache hit rate), and one changed 35-character
//      label laid out and rasterised vs raw SDL_ttf rendering of it at 28 and 40 px (a text whose
//      glyphs SDL_ttf's cache holds together, and one whose glyphs evict each other there); the
//      same label with glyphs the faces have not rasterised yet.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BenchCanvas.h"
#include "BenchContent.h"
#include "RawSdlFrame.h"
#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/LabelCache.h"

using namespace benchrender;

namespace {

BenchCanvas& Canvas() {
  static BenchCanvas canvas;
  return canvas;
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

void EngineFrame(benchmark::State& state, bool gl) {
  std::string error;
  auto backend = MakeBackend(gl, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  BenchCanvas& canvas = Canvas();
  engine::Color clear = engine::Color::FromBytes(32, 40, 48);
  canvas.BuildFrame();
  backend->Render(canvas.List(), clear);  // textures made outside the timing
  for (auto _ : state) {
    canvas.BuildFrame();
    backend->Render(canvas.List(), clear);
    Finish(backend->Renderer());
  }
  state.counters["draws"] = double(backend->DrawCalls());
}

void RawFrame(benchmark::State& state, bool gl) {
  std::string error;
  auto backend = MakeBackend(gl, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  RawSdlFrame raw(backend->Renderer());
  if (!raw.Ok()) {
    state.SkipWithError("raw frame set-up failed");
    return;
  }
  raw.Draw();
  for (auto _ : state) {
    raw.Draw();
    Finish(backend->Renderer());
  }
}

void BM_FrameEngineSoftware(benchmark::State& s) {
  EngineFrame(s, false);
}
void BM_FrameRawSdlSoftware(benchmark::State& s) {
  RawFrame(s, false);
}
void BM_FrameEngineOpenGl(benchmark::State& s) {
  EngineFrame(s, true);
}
void BM_FrameRawSdlOpenGl(benchmark::State& s) {
  RawFrame(s, true);
}

// A full-size software backend, or null with the benchmark skipped and why.
std::unique_ptr<engine::SdlBackend> SoftwareBackend(benchmark::State& state) {
  std::string error;
  auto backend = engine::SdlBackend::CreateSoftware(kWidth, kHeight, error);
  if (!backend) state.SkipWithError(error.c_str());
  return backend;
}

// Draws `list` once outside the timing (its textures are made there), then once an iteration.
void TimeRender(benchmark::State& state, engine::SdlBackend& backend, const engine::DrawList& list,
                engine::Color clear) {
  backend.Render(list, clear);
  for (auto _ : state) {
    backend.Render(list, clear);
    Finish(backend.Renderer());
  }
}

// (d) One opaque full-screen picture through the engine's software backend (no blending for an
// opaque quad) against a raw SDL_RenderFillRect of the screen with blending off.
void BM_OpaqueImageEngineSoftware(benchmark::State& state) {
  auto backend = SoftwareBackend(state);
  if (!backend) return;
  auto picture = engine::Bitmap::Create(kWidth, kHeight);
  if (!picture) {
    state.SkipWithError("no picture");
    return;
  }
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) picture->Row(y)[x] = 0xFF000000u | uint32_t(x * 7 + y);
  engine::DrawList list;
  list.AddQuad(picture.get(), 0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, {});
  engine::Color clear = engine::Color::FromBytes(0, 0, 0);
  TimeRender(state, *backend, list, clear);
}

void BM_OpaqueFillRawSdlSoftware(benchmark::State& state) {
  auto backend = SoftwareBackend(state);
  if (!backend) return;
  SDL_Renderer* r = backend->Renderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_Rect all{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 30, 60, 90, 255);
    SDL_RenderFillRect(r, &all);
    Finish(r);
  }
}

// (d2) Five translucent full-screen plain fills (a dim, the ink transition's layers) on the
// software renderer: the engine's row blend against SDL's own blended fill, each after a clear.
constexpr uint8_t kLayerAlphas[5] = {26, 46, 77, 128, 217};

void BM_TranslucentFillsEngineSoftware(benchmark::State& state) {
  auto backend = SoftwareBackend(state);
  if (!backend) return;
  engine::DrawList list;
  for (uint8_t a : kLayerAlphas) list.AddFill(0, 0, kWidth, kHeight, {40, 30, 20, a});
  const engine::Color clear = engine::Color::FromBytes(200, 220, 240);
  for (auto _ : state) {
    backend->Render(list, clear);
    Finish(backend->Renderer());
  }
}

void BM_TranslucentFillsRawSdlSoftware(benchmark::State& state) {
  auto backend = SoftwareBackend(state);
  if (!backend) return;
  SDL_Renderer* r = backend->Renderer();
  SDL_Rect all{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 200, 220, 240, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (uint8_t a : kLayerAlphas) {
      SDL_SetRenderDrawColor(r, 40, 30, 20, a);
      SDL_RenderFillRect(r, &all);
    }
    Finish(r);
  }
}

// (d3) A translucent glow grown to twice the screen each way, most of it outside (a spotlight, a
// halo): the engine samples the pixels that show; SDL stretches the whole picture into a
// temporary surface first.
std::shared_ptr<engine::Bitmap> Glow() {
  constexpr int kSide = 256;
  auto glow = engine::Bitmap::Create(kSide, kSide);
  if (!glow) return nullptr;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int dx = x - kSide / 2, dy = y - kSide / 2;
      const int a = std::max(0, 255 - (dx * dx + dy * dy) * 255 / (kSide * kSide / 4));
      glow->Row(y)[x] = uint32_t(a) << 24 | 0xFFE080u;
    }
  return glow;
}

void BM_StretchedPastEdgesEngineSoftware(benchmark::State& state) {
  auto backend = SoftwareBackend(state);
  auto glow = Glow();
  if (!backend || !glow) return;
  engine::DrawList list;
  list.AddQuad(glow.get(), 0, 0, float(glow->Width()), float(glow->Height()), -kWidth / 2.f,
               -kHeight / 2.f, 2.f * kWidth, 2.f * kHeight, {});
  const engine::Color clear = engine::Color::FromBytes(20, 40, 60);
  TimeRender(state, *backend, list, clear);
}

void BM_StretchedPastEdgesRawSdlSoftware(benchmark::State& state) {
  auto backend = SoftwareBackend(state);
  auto glow = Glow();
  if (!backend || !glow) return;
  SDL_Renderer* r = backend->Renderer();
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, glow->Surface());
  if (!t) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  const SDL_Rect dst{-kWidth / 2, -kHeight / 2, 2 * kWidth, 2 * kHeight};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 20, 40, 60, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, t, nullptr, &dst);
    Finish(r);
  }
  SDL_DestroyTexture(t);
}

// (d4) A road frame's stretched pictures, still from frame to frame: an opaque background of half
// the screen's size drawn at twice its size a little past the edges, a translucent band grown
// across the top, four cards shrunk to half. The engine stretches each once and keeps it; SDL
// stretches each as it is drawn (linear filter, as the engine's textures are).
struct RoadPicture {
  std::shared_ptr<engine::Bitmap> bitmap;
  SDL_FRect dst;
};

std::vector<RoadPicture> RoadPictures() {
  auto make = [](int w, int h, uint32_t alpha) {
    auto b = engine::Bitmap::Create(w, h);
    for (int y = 0; y < h && b; ++y)
      for (int x = 0; x < w; ++x)
        b->Row(y)[x] = alpha << 24 | uint32_t(x * 5 % 256) << 16 | uint32_t(y * 3 % 256) << 8 | 90u;
    return b;
  };
  const float w = kWidth, h = kHeight;
  std::vector<RoadPicture> pictures{
      {make(kWidth / 2, kHeight / 2, 255), {-0.06f * w, -0.01f * h, 1.27f * w, 1.01f * h}},
      {make(480, 80, 200), {-0.07f * w, -0.06f * h, 1.07f * w, 0.34f * h}}};
  auto card = make(800, 1120, 230);
  for (int i = 0; i < 4; ++i)
    pictures.push_back({card, {(0.14f + 0.18f * float(i)) * w, 0.55f * h, 0.18f * w, 0.45f * h}});
  return pictures;
}

void BM_StillStretchedEngineSoftware(benchmark::State& state) {
  auto backend = SoftwareBackend(state);
  if (!backend) return;
  const auto pictures = RoadPictures();
  engine::DrawList list;
  for (const auto& p : pictures)
    list.AddQuad(p.bitmap.get(), 0, 0, float(p.bitmap->Width()), float(p.bitmap->Height()),
                 p.dst.x, p.dst.y, p.dst.w, p.dst.h, {});
  const engine::Color clear = engine::Color::FromBytes(20, 40, 60);
  backend->Render(list, clear);  // the second frame at these sizes keeps them
  TimeRender(state, *backend, list, clear);
  state.counters["kept"] = double(backend->StretchedCount());
}

void BM_StillStretchedRawSdlSoftware(benchmark::State& state) {
  auto backend = SoftwareBackend(state);
  if (!backend) return;
  const auto pictures = RoadPictures();
  SDL_Renderer* r = backend->Renderer();
  std::vector<SDL_Texture*> textures;
  for (const auto& p : pictures) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, p.bitmap->Surface());
    if (!t) {
      state.SkipWithError(SDL_GetError());
      break;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, &p == &pictures.front() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    textures.push_back(t);
  }
  if (textures.size() == pictures.size())
    for (auto _ : state) {
      SDL_SetRenderDrawColor(r, 20, 40, 60, 255);
      SDL_RenderClear(r);
      for (size_t i = 0; i < pictures.size(); ++i)
        SDL_RenderCopyF(r, textures[i], nullptr, &pictures[i].dst);
      Finish(r);
    }
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
}

void BM_EngineCpuNullBackend(benchmark::State& state) {
  BenchCanvas& canvas = Canvas();
  for (auto _ : state) {
    canvas.BuildFrame();
    benchmark::DoNotOptimize(canvas.List().Size());
  }
  state.counters["commands"] = double(canvas.List().Size());
}

void BM_DrawListFromFlatArray(benchmark::State& state) {
  const auto sprites = SpriteSpots();
  const auto labels = LabelSpots();
  engine::DrawList list;
  for (auto _ : state) {
    list.Clear();
    for (const auto& s : sprites)
      list.AddQuad(nullptr, 0, 0, kSpriteSize, kSpriteSize, s.x, s.y, kSpriteSize, kSpriteSize,
                   {s.r, s.g, s.b, s.a});
    for (const auto& l : labels) list.AddQuad(nullptr, 0, 0, 200, 30, l.x, l.y, 200, 30, {});
    benchmark::DoNotOptimize(list.Size());
  }
}

void BM_UnchangedLabels100Frames(benchmark::State& state) {
  BenchCanvas& canvas = Canvas();
  auto& cache = engine::LabelCache::Shared();
  uint64_t hits = 0, misses = 0;
  for (auto _ : state) {
    auto before = cache.GetStats();
    for (int f = 0; f < 100; ++f) canvas.BuildFrame();
    auto after = cache.GetStats();
    hits += after.hits - before.hits;
    misses += after.misses - before.misses;
  }
  state.counters["hit_rate"] = hits + misses ? double(hits) / double(hits + misses) : 0;
  state.counters["rasterised"] = double(misses) / double(state.iterations());
}

// 35 UTF-16 units of Chinese and pinyin, different every round. SDL_ttf keeps 256 glyphs keyed by
// the low byte of the glyph index: in AR PL UKai no two glyphs of this text (nor any of its
// digits and first letters) share it, so the baseline renders from its cache as the engine does.
std::u16string Label35(int64_t round) {
  std::u16string t = u"白日山河入海，春眠花落。bái rì shān chūn mí ";
  // Never the same text twice in a run (labels showing the same glyphs share a picture): the
  // number changes every round, the first pinyin letter every 900 rounds.
  t[12] = char16_t(u'a' + (round / 900) % 26);
  return t.substr(0, 32) + engine::ToUtf16(std::to_string(100 + round % 900));
}

// The same length with glyphs that evict each other from SDL_ttf's cache (前/是, 床/ū, n/ǎ, ǐ/p
// share low bytes): every render of it rasterises those again.
std::u16string Label35Colliding(int64_t round) {
  std::u16string t = u"床前明月光，疑是地上霜。nǐ hǎo lǜ sè chūn tiān ";
  t[12] = char16_t(u'a' + (round / 900) % 26);
  return t.substr(0, 32) + engine::ToUtf16(std::to_string(100 + round % 900));
}

using LabelText = std::u16string (*)(int64_t);

void ChangedLabelEngine(benchmark::State& state, LabelText label35) {
  engine::TextSettings s;
  s.font = "FangZheng_Kaiti_SDF";
  s.size = float(state.range(0));
  s.width = 2000;
  s.height = 100;
  auto& cache = engine::LabelCache::Shared();
  int64_t round = 0;
  cache.Get("warm", label35(0), s);
  for (auto _ : state) {
    std::u16string text = label35(++round);
    // A new key every time: laid out and rasterised, as a changed label is.
    auto label = cache.Get(std::to_string(round) + "|label", text, s);
    benchmark::DoNotOptimize(label.get());
    label.reset();
    // The label it replaced is let go, as the cache's trim lets go of one nobody shows (SDL_ttf's
    // side frees its surface too).
    cache.Trim(uint64_t(round) * 120, 0);
  }
  cache.Clear();
  state.counters["units"] = double(label35(0).size());
}

void ChangedLabelRawTtf(benchmark::State& state, LabelText label35) {
  RawTtfLabel raw("/usr/share/fonts/truetype/arphic/ukai.ttc", 0, int(state.range(0)));
  if (!raw.Ok()) {
    state.SkipWithError("font");
    return;
  }
  int64_t round = 0;
  raw.Render(engine::ToUtf8(label35(0)));
  for (auto _ : state) benchmark::DoNotOptimize(raw.Render(engine::ToUtf8(label35(++round))));
}

void BM_ChangedLabel35Engine(benchmark::State& state) {
  ChangedLabelEngine(state, Label35);
}
void BM_ChangedLabel35RawTtf(benchmark::State& state) {
  ChangedLabelRawTtf(state, Label35);
}
void BM_ChangedLabel35CollidingEngine(benchmark::State& state) {
  ChangedLabelEngine(state, Label35Colliding);
}
void BM_ChangedLabel35CollidingRawTtf(benchmark::State& state) {
  ChangedLabelRawTtf(state, Label35Colliding);
}

// (c') The same label with none of its glyphs rasterised yet: the faces are closed and opened
// again outside the timing, so what is timed is layout, the glyphs' rasterising and composing.
void BM_NewGlyphsLabel35Engine(benchmark::State& state) {
  engine::TextSettings s;
  s.font = "FangZheng_Kaiti_SDF";
  s.size = 40;
  s.width = 2000;
  s.height = 100;
  auto& lib = engine::FontLibrary::Shared();
  int64_t round = 0;
  size_t glyphs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    lib.CloseFaces();
    for (const auto& name : lib.Fallback()) lib.Face(name, 40, false);
    std::u16string text = Label35(++round);
    state.ResumeTiming();
    auto label = engine::LabelCache::Rasterize(text, s);
    benchmark::DoNotOptimize(label.get());
    glyphs = label->layout.glyphs.size();
  }
  state.counters["glyphs"] = double(glyphs);
}

}  // namespace

BENCHMARK(BM_FrameEngineSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRawSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameEngineOpenGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRawSdlOpenGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpaqueImageEngineSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpaqueFillRawSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslucentFillsEngineSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslucentFillsRawSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchedPastEdgesEngineSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchedPastEdgesRawSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillStretchedEngineSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillStretchedRawSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineCpuNullBackend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawListFromFlatArray)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnchangedLabels100Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangedLabel35Engine)->Arg(28)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangedLabel35RawTtf)->Arg(28)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangedLabel35CollidingEngine)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangedLabel35CollidingRawTtf)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewGlyphsLabel35Engine)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
