// The SDL backends' textures: bitmaps of one slot share a texture yet each draws its own
// picture, a slot's texture made ahead holds nothing until drawn and goes with the slot, and the
// OpenGL kinds' shader warm-up leaves nothing in the picture, and a picture found opaque is
// copied unblended; on the software renderer a steady tint is drawn from a tinted copy that
// follows the picture and its tint; its plain fills blend exactly as SDL's own, a plain mesh
// covers each pixel once, and a stretched picture past the edges is drawn as SDL draws it.
#include "engine/render/SdlBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

constexpr int kSide = 8;

std::shared_ptr<Bitmap> Plain(uint32_t argb, std::shared_ptr<const TextureSlot> slot = {}) {
  auto b = Bitmap::Create(kSide, kSide);
  b->Fill(argb);
  b->SetOpaque(true);
  b->SetTextureSlot(std::move(slot));
  return b;
}

// Draws `b` over the whole target and reads the middle pixel back.
uint32_t Draw(SdlBackend& backend, const Bitmap& b) {
  DrawList list;
  list.AddQuad(&b, 0, 0, kSide, kSide, 0, 0, kSide, kSide, Color32{});
  backend.Render(list, Color{0, 0, 0, 1});
  auto frame = backend.ReadPixels();
  return frame ? frame->Pixel(kSide / 2, kSide / 2) & 0xFFFFFF : 0xDEADBEEF;
}

TEST(SdlBackendTest, BitmapsOfASlotShareOneTextureAndEachShowsItsOwnPicture) {
  std::string error;
  auto backend = SdlBackend::CreateSoftware(kSide, kSide, error);
  ASSERT_TRUE(backend) << error;
  auto slot = std::make_shared<TextureSlot>(kSide, kSide);
  backend->PrepareTexture(slot);
  EXPECT_EQ(backend->TextureCount(), 1u) << "made ahead of its first draw";
  auto red = Plain(0xFFFF0000u, slot), green = Plain(0xFF00FF00u, slot);

  struct Step {
    const char* name;
    Bitmap* bitmap;
    uint32_t shown;
  };
  const Step steps[] = {
      {"the first draw uploads over the empty texture", red.get(), 0xFF0000u},
      {"another bitmap of the slot", green.get(), 0x00FF00u},
      {"back to the first, unchanged since its upload", red.get(), 0xFF0000u},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(Draw(*backend, *s.bitmap), s.shown);
    EXPECT_EQ(backend->TextureCount(), 1u);
  }
  // A changed picture in the bitmap the texture holds is uploaded again after Touch.
  red->Fill(0xFF0000FFu);
  red->Touch();
  EXPECT_EQ(Draw(*backend, *red), 0x0000FFu);

  // A bitmap of its own beside them has a texture of its own.
  auto own = Plain(0xFFFFFFFFu);
  EXPECT_EQ(Draw(*backend, *own), 0xFFFFFFu);
  EXPECT_EQ(backend->TextureCount(), 2u);

  // The slot's texture stays while one of its bitmaps lives, and goes after the last.
  slot.reset();
  red.reset();
  for (int i = 0; i < 2; ++i) Draw(*backend, *own);
  EXPECT_EQ(backend->TextureCount(), 2u) << "green still uses it";
  green.reset();
  for (int i = 0; i < 2; ++i) Draw(*backend, *own);
  EXPECT_EQ(backend->TextureCount(), 1u);
}

// Draws `b` tinted over a grey target and reads the middle pixel back; `corner` tints draw it
// first in one corner pixel each, in the same frame.
uint32_t DrawTintedOnce(SdlBackend& backend, const Bitmap& b, Color32 tint,
                        std::initializer_list<Color32> corner = {}) {
  DrawList list;
  for (Color32 c : corner) list.AddQuad(&b, 0, 0, kSide, kSide, 0, 0, 1, 1, c);
  list.AddQuad(&b, 0, 0, kSide, kSide, 0, 0, kSide, kSide, tint);
  backend.Render(list, Color{0.5f, 0.5f, 0.5f, 1});
  auto frame = backend.ReadPixels();
  return frame ? frame->Pixel(kSide / 2, kSide / 2) & 0xFFFFFF : 0xDEADBEEF;
}

// Each channel within `levels` (the plain and the modulated blits round differently).
bool Near(uint32_t a, uint32_t b, int levels = 2) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > levels) return false;
  return true;
}

TEST(SdlBackendTest, APictureOfOneTintAFrameIsDrawnFromATintedCopyThatFollowsPictureAndTint) {
  std::string error;
  auto backend = SdlBackend::CreateSoftware(kSide, kSide, error);
  auto reference = SdlBackend::CreateSoftware(kSide, kSide, error);
  ASSERT_TRUE(backend && reference) << error;
  auto label = Bitmap::Create(kSide, kSide), same = Bitmap::Create(kSide, kSide);
  // White, partly clear, with one clear corner: a picture of one colour would be filled instead.
  auto paint = [](Bitmap& b, uint32_t argb) {
    b.Fill(argb);
    b.SetPixel(0, 0, 0);
  };
  for (auto* b : {label.get(), same.get()}) paint(*b, 0xC8FFFFFFu);

  struct Step {
    const char* name;
    uint32_t picture;  // filled before the step (0: unchanged)
    Color32 tint;
  };
  const Step steps[] = {
      {"a label's colour", 0, Color32{40, 80, 120, 255}},
      {"the picture changes under it", 0xC8FF0000u, Color32{40, 80, 120, 255}},
      {"another colour", 0, Color32{200, 100, 0, 255}},
      {"a colour with alpha: modulated", 0, Color32{40, 80, 120, 128}},
      {"untinted", 0, Color32{}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.picture)
      for (auto* b : {label.get(), same.get()}) {
        paint(*b, s.picture);
        b->Touch();
      }
    uint32_t first = 0;
    for (int frame = 0; frame < 4; ++frame) {
      // More tints a frame: the reference draws `same` modulated, as SDL does.
      const uint8_t k = uint8_t(frame + 1);
      const uint32_t want =
          DrawTintedOnce(*reference, *same, s.tint, {Color32{k, 0, 0, 255}, Color32{0, k, 0, 255}});
      const uint32_t got = DrawTintedOnce(*backend, *label, s.tint);
      EXPECT_TRUE(Near(got, want))
          << "frame " << frame << ": " << std::hex << got << " against " << want;
      if (frame == 0) first = got;
      EXPECT_EQ(got, first) << "a still picture draws the same every frame";
    }
    EXPECT_EQ(backend->TintedCount(), 1u) << "one copy, made over for a new tint or picture";
  }
  EXPECT_EQ(reference->TintedCount(), 0u) << "a picture of several tints a frame has no copy";
  label.reset();
  auto other = Bitmap::Create(kSide, kSide);
  for (int i = 0; i < 2; ++i) Draw(*backend, *other);
  EXPECT_EQ(backend->TintedCount(), 0u) << "the copy goes with its picture";
}

TEST(SdlBackendTest, ABitmapOfAnotherSizeIsRefusedBySlot) {
  auto slot = std::make_shared<TextureSlot>(kSide, kSide);
  auto b = Bitmap::Create(kSide, kSide + 1);
  b->SetTextureSlot(slot);
  EXPECT_FALSE(b->Slot());
}

// A bitmap with no pixel below full alpha is found opaque by its upload, without the promise, and
// its quads are copied with blending off; a translucent pixel, a tint's alpha or a mesh blends.
TEST(SdlBackendTest, APictureFoundOpaqueIsDrawnUnblended) {
  std::string error;
  auto backend = SdlBackend::CreateSoftware(kSide, kSide, error);
  ASSERT_TRUE(backend) << error;
  auto opaque = Bitmap::Create(kSide, kSide), translucent = Bitmap::Create(kSide, kSide);
  opaque->Fill(0xFF336699u);
  opaque->SetPixel(0, 0, 0xFF000000u);  // not one colour: that would be filled
  translucent->Fill(0xFF336699u);
  translucent->SetPixel(1, 1, 0x80336699u);
  ASSERT_FALSE(opaque->Opaque()) << "found by the scan, not promised";
  const DrawVertex tri[3] = {{0, 0, {}, 0, 0}, {kSide, 0, {}, 1, 0}, {0, kSide, {}, 0, 1}};
  const int order[3] = {0, 1, 2};

  enum class Draw { Quad, HalfAlphaQuad, Mesh };
  struct Case {
    const char* name;
    const Bitmap* bitmap;
    Draw draw;
    SDL_BlendMode mode;
  };
  const Case cases[] = {
      {"opaque quad", opaque.get(), Draw::Quad, SDL_BLENDMODE_NONE},
      {"opaque quad at half alpha", opaque.get(), Draw::HalfAlphaQuad, SDL_BLENDMODE_BLEND},
      {"opaque quad again", opaque.get(), Draw::Quad, SDL_BLENDMODE_NONE},
      {"opaque mesh", opaque.get(), Draw::Mesh, SDL_BLENDMODE_BLEND},
      {"opaque quad after the mesh", opaque.get(), Draw::Quad, SDL_BLENDMODE_NONE},
      {"translucent quad", translucent.get(), Draw::Quad, SDL_BLENDMODE_BLEND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    if (c.draw == Draw::Mesh)
      list.AddMesh(c.bitmap, tri, 3, order, 3);
    else
      list.AddQuad(c.bitmap, 0, 0, kSide, kSide, 0, 0, kSide, kSide,
                   Color32{255, 255, 255, uint8_t(c.draw == Draw::Quad ? 255 : 128)});
    backend->Render(list, Color{0, 0, 0, 1});
    SDL_Texture* texture = backend->TextureOf(*c.bitmap);
    ASSERT_TRUE(texture);
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    ASSERT_EQ(SDL_GetTextureBlendMode(texture, &mode), 0);
    EXPECT_EQ(mode, c.mode);
  }
}

// Pixels of `frame` off by more than `levels` a channel from SDL's own drawing in `surface` (the
// first five are reported).
int DifferingFromSdl(const Bitmap& frame, const SDL_Surface* surface, int levels) {
  int differing = 0;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) {
      const uint32_t want =
          static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] | 0xFF000000u;
      if (!Near(frame.Pixel(x, y) | 0xFF000000u, want, levels) && differing++ < 5)
        ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << frame.Pixel(x, y)
                      << " against SDL's " << want;
    }
  return differing;
}

TEST(SdlBackendTest, SoftwarePlainFillsBlendAsSdlDoesAndAPlainMeshCoversEachPixelOnce) {
  constexpr int kW = 37, kH = 23;
  std::string error;
  auto backend = SdlBackend::CreateSoftware(kW, kH, error);
  ASSERT_TRUE(backend) << error;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(sdl);
  const Color clear{0.2f, 0.6f, 0.9f, 1};
  const Color32 c = Color32::From(clear);
  SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
  SDL_RenderClear(sdl);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);

  // Overlapping fills, fractional, partly off the target, one under a clip, alphas 1 to 254.
  const ClipRect clip{5, 4, 20, 9};
  const struct {
    float x, y, w, h;
    Color32 colour;
    bool clipped;
  } fills[] = {
      {0, 0, kW, kH, {200, 10, 90, 77}, false},
      {2.7f, 1.2f, 20.5f, 9.9f, {1, 250, 3, 128}, false},
      {-4, 10, 15, 30, {255, 255, 255, 1}, false},
      {30.5f, -2, 20, 10, {0, 0, 0, 254}, false},
      {3, 3, 30, 15, {90, 90, 255, 200}, true},
      {10.2f, 8.8f, 0.4f, 0.3f, {9, 8, 7, 100}, false},
  };
  DrawList list;
  for (const auto& f : fills) {
    list.SetClip(f.clipped ? &clip : nullptr);
    list.AddFill(f.x, f.y, f.w, f.h, f.colour);
    const SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(sdl, f.clipped ? &r : nullptr);
    SDL_SetRenderDrawColor(sdl, f.colour.r, f.colour.g, f.colour.b, f.colour.a);
    const SDL_FRect fr{f.x, f.y, f.w, f.h};
    SDL_RenderFillRectF(sdl, &fr);
  }
  // A rectangle given as two plain triangles blends each pixel once, as the same rectangle filled.
  list.SetClip(nullptr);
  const Color32 half{250, 40, 10, 128};
  const DrawVertex quad[4] = {
      {4, 5, half, 0, 0}, {33, 5, half, 0, 0}, {33, 19, half, 0, 0}, {4, 19, half, 0, 0}};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  list.AddMesh(nullptr, quad, 4, order, 6);
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_SetRenderDrawColor(sdl, half.r, half.g, half.b, half.a);
  const SDL_Rect same{4, 5, 29, 14};
  SDL_RenderFillRect(sdl, &same);
  SDL_RenderFlush(sdl);

  backend->Render(list, clear);
  auto frame = backend->ReadPixels();
  ASSERT_TRUE(frame);
  EXPECT_EQ(DifferingFromSdl(*frame, surface, 0), 0);

  // A rotated plain quad over black: every pixel is black or blended once, never twice.
  DrawList turned;
  const Color32 grey{255, 255, 255, 128};
  const DrawVertex diamond[4] = {{18.5f, -3, grey, 0, 0},
                                 {40, 11.5f, grey, 0, 0},
                                 {18.5f, 26, grey, 0, 0},
                                 {-3, 11.5f, grey, 0, 0}};
  turned.AddMesh(nullptr, diamond, 4, order, 6);
  backend->Render(turned, Color{0, 0, 0, 1});
  frame = backend->ReadPixels();
  ASSERT_TRUE(frame);
  int covered = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint32_t p = frame->Pixel(x, y) & 0xFFFFFF;
      EXPECT_TRUE(p == 0 || p == 0x808080u) << std::hex << p << " at " << std::dec << x << "," << y;
      covered += p != 0;
    }
  EXPECT_GT(covered, kW * kH / 2);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// A sliced panel's pieces meet at fractional places: on the software renderer they meet on the
// same pixel, leaving no column or row of the background between them.
TEST(SdlBackendTest, SoftwarePicturesThatShareAnEdgeLeaveNoGap) {
  constexpr int kW = 40, kH = 12;
  std::string error;
  auto backend = SdlBackend::CreateSoftware(kW, kH, error);
  ASSERT_TRUE(backend) << error;
  auto piece = Plain(0xFF20A040u);
  for (float edge : {10.6f, 11.4f, 12.5f, 17.95f}) {
    SCOPED_TRACE(edge);
    DrawList list;
    list.AddQuad(piece.get(), 0, 0, kSide, kSide, 2.7f, 1.7f, edge - 2.7f, 8.6f, Color32{});
    list.AddQuad(piece.get(), 0, 0, kSide, kSide, edge, 1.7f, 30.2f - edge, 8.6f, Color32{});
    backend->Render(list, Color{0, 0, 0, 1});
    auto frame = backend->ReadPixels();
    ASSERT_TRUE(frame);
    for (int x = 3; x < 29; ++x)
      EXPECT_EQ(frame->Pixel(x, 5) & 0xFFFFFF, 0x20A040u) << "column " << x;
  }
}

TEST(SdlBackendTest, TheOpenGlWarmUpLeavesNothingInThePicture) {
#ifdef ZUVO_SANITIZED
  GTEST_SKIP() << "Mesa's driver stack leaks at exit under LeakSanitizer";
#endif
  std::string error;
  auto backend = SdlBackend::CreateOffscreenGl(64, 32, error);
  if (!backend) GTEST_SKIP() << "no OpenGL here: " << error;
  auto frame = backend->ReadPixels();
  ASSERT_TRUE(frame);
  for (int y = 0; y < frame->Height(); ++y)
    for (int x = 0; x < frame->Width(); ++x)
      ASSERT_EQ(frame->Pixel(x, y), 0xFF000000u) << "at " << x << "," << y;
}

// Each offscreen OpenGL frame is flushed and the one before it waited for: frames in a row each
// show their own picture, and the last one is what is read back.
TEST(SdlBackendTest, OpenGlFramesInARowEachEndWithTheirOwnPicture) {
#ifdef ZUVO_SANITIZED
  GTEST_SKIP() << "Mesa's driver stack leaks at exit under LeakSanitizer";
#endif
  std::string error;
  auto backend = SdlBackend::CreateOffscreenGl(kSide, kSide, error);
  if (!backend) GTEST_SKIP() << "no OpenGL here: " << error;
  auto red = Plain(0xFFFF0000u), green = Plain(0xFF00FF00u);
  for (int i = 0; i < 6; ++i) {
    const Bitmap& b = i % 2 ? *green : *red;
    EXPECT_EQ(Draw(*backend, b), i % 2 ? 0x00FF00u : 0xFF0000u) << "frame " << i;
  }
  // Read back the right way up: a picture red above and blue below.
  auto halves = Plain(0xFF0000FFu);
  for (int y = 0; y < kSide / 2; ++y)
    for (int x = 0; x < kSide; ++x) halves->SetPixel(x, y, 0xFFFF0000u);
  DrawList list;
  list.AddQuad(halves.get(), 0, 0, kSide, kSide, 0, 0, kSide, kSide, Color32{});
  for (int i = 0; i < 3; ++i) backend->Render(list, Color{0, 0, 0, 1});
  auto frame = backend->ReadPixels();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Pixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(frame->Pixel(1, kSide - 2), 0xFF0000FFu);

  // With a second backend drawn last, the first still reads its own frame.
  auto other = SdlBackend::CreateOffscreenGl(kSide, kSide, error);
  ASSERT_TRUE(other) << error;
  EXPECT_EQ(Draw(*other, *green), 0x00FF00u);
  frame = backend->ReadPixels();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Pixel(1, 1), 0xFFFF0000u);
}

}  // namespace

// A stretched picture reaching past the target's edges (a spotlight grown past the screen) is
// sampled for the pixels that show only: each pixel as SDL's software renderer draws it, through
// flips, tints, a clip, translucent and opaque pictures.
// SDL's own software renderer drawing `b` onto `surface` cleared to (30, 60, 90): the reference
// the backend's own drawing paths are held to.
void SdlDraws(SDL_Surface* surface, const Bitmap& b, bool opaque, Color32 tint, SDL_Rect src,
              SDL_FRect dst, int flip, const ClipRect* clip, bool linear) {
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(sdl);
  SDL_SetRenderDrawColor(sdl, 30, 60, 90, 255);
  SDL_RenderClear(sdl);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, b.Surface());
  SDL_SetTextureBlendMode(texture,
                          opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  if (linear) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_Rect r{};
  if (clip) r = {clip->x, clip->y, clip->w, clip->h};
  SDL_RenderSetClipRect(sdl, clip ? &r : nullptr);
  SDL_RenderCopyExF(sdl, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_RenderFlush(sdl);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(sdl);
}

// One quad drawn by the backend and by SDL alike.
struct Drawn {
  const Bitmap* bitmap;
  int sx, sy, sw, sh;
  float x, y, w, h;
  Color32 tint;
  int flip;
  const ClipRect* clip;
};

void SdlDraws(SDL_Surface* surface, const Drawn& d, bool opaque) {
  SdlDraws(surface, *d.bitmap, opaque, d.tint, {d.sx, d.sy, d.sw, d.sh}, {d.x, d.y, d.w, d.h},
           d.flip, d.clip, true);
}

// The backend's frame of `d` (grown by `grow` each way) over the same clear colour.
std::shared_ptr<Bitmap> Ours(SdlBackend& backend, const Drawn& d, float grow = 0) {
  DrawList list;
  list.SetClip(d.clip);
  list.AddQuad(d.bitmap, float(d.sx), float(d.sy), float(d.sw), float(d.sh), d.x, d.y, d.w + grow,
               d.h + grow, d.tint, uint8_t(d.flip));
  backend.Render(list, Color{30 / 255.f, 60 / 255.f, 90 / 255.f, 1});
  return backend.ReadPixels();
}

TEST(SdlBackendTest, SoftwareStretchedPicturesPastTheEdgesMatchSdl) {
  constexpr int kW = 37, kH = 23;
  std::string error;
  auto backend = SdlBackend::CreateSoftware(kW, kH, error);
  ASSERT_TRUE(backend) << error;
  auto translucent = Bitmap::Create(5, 3), opaque = Bitmap::Create(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      translucent->SetPixel(
          x, y,
          uint32_t(40 + 50 * x) << 24 | uint32_t(30 * x) << 16 | uint32_t(80 * y) << 8 | 0x40u);
      opaque->SetPixel(x, y, 0xFF000000u | uint32_t(50 * x) << 16 | uint32_t(100 * y));
    }
  const ClipRect clip{3, 2, 25, 15};
  const struct {
    const char* name;
    const Bitmap* bitmap;
    float x, y, w, h;
    Color32 tint;
    int flip;
    bool clipped;
  } cases[] = {
      {"translucent, all sides", translucent.get(), -13, -7, 61, 40, {}, 0, false},
      {"translucent, left edge", translucent.get(), -40, 2, 60, 12, {}, 0, false},
      {"opaque, flipped both ways", opaque.get(), -20, -4, 70, 31, {}, 3, false},
      {"tinted and faded", translucent.get(), -9, -9, 50, 45, {200, 100, 255, 128}, 1, false},
      {"clipped", opaque.get(), -11, -5, 55, 36, {255, 255, 255, 200}, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SdlDraws(surface, *c.bitmap, c.bitmap == opaque.get(), c.tint, {0, 0, 5, 3},
             {c.x, c.y, c.w, c.h}, c.flip, c.clipped ? &clip : nullptr, false);

    DrawList list;
    list.SetClip(c.clipped ? &clip : nullptr);
    list.AddQuad(c.bitmap, 0, 0, 5, 3, c.x, c.y, c.w, c.h, c.tint, c.flip);
    backend->Render(list, Color{30 / 255.f, 60 / 255.f, 90 / 255.f, 1});
    auto frame = backend->ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_EQ(DifferingFromSdl(*frame, surface, 2), 0);
    SDL_FreeSurface(surface);
  }
}

// A stretched picture is stretched once and kept from its first frame (mirrored and tinted as
// drawn); every frame still has SDL's own bytes (a level apart for a colour tint at full alpha),
// and a size that changes every frame is not kept while it changes.
TEST(SdlBackendTest, SoftwarePicturesKeptAtTheirDrawnSizeDrawSdlsBytes) {
  constexpr int kW = 37, kH = 23;
  std::string error;
  auto backend = SdlBackend::CreateSoftware(kW, kH, error);
  ASSERT_TRUE(backend) << error;
  auto translucent = Bitmap::Create(6, 4), opaque = Bitmap::Create(6, 4);
  auto paint = [&](int shift) {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) {
        translucent->SetPixel(x, y,
                              uint32_t(30 + 40 * x) << 24 | uint32_t(40 * x + shift) << 16 |
                                  uint32_t(60 * y) << 8 | 0x50u);
        opaque->SetPixel(x, y, 0xFF000000u | uint32_t(40 * x) << 16 | uint32_t(60 * y + shift));
      }
    translucent->Touch();
    opaque->Touch();
  };
  paint(0);
  opaque->SetOpaque(true);
  const ClipRect around{1, 1, 34, 20}, across{10, 4, 12, 10};
  const struct {
    const char* name;
    Drawn d;
    bool kept;
    int levels;
  } cases[] = {
      {"opaque, grown", {opaque.get(), 0, 0, 6, 4, 3, 2, 20, 13, {}, 0, nullptr}, true, 0},
      {"translucent, faded",
       {translucent.get(), 0, 0, 6, 4, 5, 4, 25, 11, {255, 255, 255, 150}, 0, nullptr}, true, 0},
      {"opaque, shrunk", {opaque.get(), 0, 0, 6, 4, 9, 9, 4, 3, {}, 0, nullptr}, true, 0},
      {"a little past the edges",
       {translucent.get(), 0, 0, 6, 4, -3, -2, 40, 24, {}, 0, nullptr}, true, 0},
      {"a sprite of a sheet",
       {translucent.get(), 1, 1, 3, 2, 6, 6, 14, 9, {}, 0, nullptr}, true, 0},
      {"inside its clip",
       {opaque.get(), 0, 0, 6, 4, 4, 3, 18, 12, {255, 255, 255, 200}, 0, &around}, true, 0},
      {"past the edges, clipped",
       {opaque.get(), 0, 0, 6, 4, -4, -3, 44, 27, {}, 0, &across}, true, 0},
      {"across its clip", {translucent.get(), 0, 0, 6, 4, 4, 2, 24, 16, {}, 0, &across}, false, 0},
      {"flipped both ways", {translucent.get(), 0, 0, 6, 4, 4, 2, 24, 16, {}, 3, nullptr}, true, 0},
      {"flipped, tinted and faded",
       {translucent.get(), 0, 0, 6, 4, 4, 2, 24, 16, {250, 140, 0, 217}, 1, nullptr}, true, 0},
      {"a sheet's sprite tinted",
       {translucent.get(), 1, 1, 3, 2, 6, 6, 14, 9, {30, 136, 229, 255}, 0, nullptr}, true, 1},
      // A whole picture with one tint is drawn from its tinted copy (DrawTinted) instead.
      {"opaque, tinted and flipped",
       {opaque.get(), 0, 0, 6, 4, 3, 2, 20, 13, {200, 100, 50, 255}, 2, nullptr}, false, 1},
  };
  auto sdlDraws = [&](const auto& c, SDL_Surface* surface) {
    SdlDraws(surface, c.d, c.d.bitmap == opaque.get());
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    sdlDraws(c, surface);
    for (int frame = 0; frame < 3; ++frame) {
      auto pixels = Ours(*backend, c.d);
      ASSERT_TRUE(pixels);
      EXPECT_EQ(DifferingFromSdl(*pixels, surface, c.levels), 0) << "frame " << frame;
      EXPECT_EQ(backend->StretchedCount(), c.kept ? 1u : 0u) << "kept from its first frame";
    }
    // New pixels in the picture are stretched again.
    paint(7);
    SDL_FillRect(surface, nullptr, 0);
    sdlDraws(c, surface);
    auto pixels = Ours(*backend, c.d);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(DifferingFromSdl(*pixels, surface, c.levels), 0) << "after the picture changed";
    paint(0);
    SDL_FreeSurface(surface);
    // Not drawn for a while: let go.
    DrawList empty;
    for (int frame = 0; frame < 70; ++frame) backend->Render(empty, Color{0, 0, 0, 1});
    EXPECT_EQ(backend->StretchedCount(), 0u);
  }
  // A picture growing a pixel a frame (a tween): each of its first two copies goes the frame after
  // it was made, undrawn, and no more are made while it grows; once it holds still, it is kept.
  for (int frame = 0; frame < 6; ++frame) {
    Ours(*backend, cases[0].d, float(frame));
    EXPECT_EQ(backend->StretchedCount(), frame < 2 ? 1u : 0u) << "frame " << frame;
  }
  Ours(*backend, cases[0].d, 5);
  EXPECT_EQ(backend->StretchedCount(), 1u);
}

// A picture of one colour (a dimming panel's small square) is filled with that colour times its
// tint, to SDL's own bytes, stretched or not, past the edges and in a clip; what it would round
// apart from SDL (untinted and translucent, flipped) is still drawn as a picture.
TEST(SdlBackendTest, SoftwarePicturesOfOneColourAreFilledWithSdlsBytes) {
  constexpr int kW = 37, kH = 23;
  std::string error;
  auto backend = SdlBackend::CreateSoftware(kW, kH, error);
  ASSERT_TRUE(backend) << error;
  auto white = Bitmap::Create(8, 8), glass = Bitmap::Create(8, 8), blue = Bitmap::Create(8, 8);
  white->Fill(0xFFFFFFFFu);
  glass->Fill(0x80FFE0C0u);
  blue->Fill(0xFF3366CCu);
  const ClipRect around{1, 1, 34, 20}, across{10, 4, 12, 10};
  const struct {
    const char* name;
    Drawn d;
    bool filled;
  } cases[] = {
      {"a dim past the edges",
       {white.get(), 0, 0, 8, 8, -3, -2, 44, 28, {11, 26, 20, 160}, 0, nullptr}, true},
      {"translucent, tinted",
       {glass.get(), 0, 0, 8, 8, 5, 4, 20, 11, {200, 100, 50, 255}, 0, nullptr}, true},
      {"opaque, faded",
       {blue.get(), 0, 0, 8, 8, 2, 3, 25, 14, {255, 255, 255, 128}, 0, nullptr}, true},
      {"opaque, tinted",
       {blue.get(), 0, 0, 8, 8, 2, 3, 25, 14, {100, 200, 50, 255}, 0, nullptr}, true},
      {"opaque, shrunk", {blue.get(), 0, 0, 8, 8, 9, 9, 4, 3, {}, 0, nullptr}, true},
      {"at its own size",
       {glass.get(), 0, 0, 8, 8, 9, 9, 8, 8, {255, 255, 255, 90}, 0, nullptr}, true},
      {"a piece of it",
       {white.get(), 2, 2, 3, 3, 6, 6, 14, 9, {30, 136, 229, 200}, 0, nullptr}, true},
      {"inside its clip",
       {white.get(), 0, 0, 8, 8, 4, 3, 18, 12, {0, 0, 0, 100}, 0, &around}, true},
      {"across its clip",
       {glass.get(), 0, 0, 8, 8, 4, 2, 24, 16, {0, 0, 255, 255}, 0, &across}, true},
      {"past the edges, clipped", {blue.get(), 0, 0, 8, 8, -4, -3, 44, 27, {}, 0, &across}, true},
      {"translucent, untinted", {glass.get(), 0, 0, 8, 8, 5, 4, 20, 11, {}, 0, nullptr}, false},
      {"flipped", {blue.get(), 0, 0, 8, 8, 2, 3, 25, 14, {255, 255, 255, 128}, 1, nullptr}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SdlDraws(surface, c.d, c.d.bitmap == blue.get());
    for (int frame = 0; frame < 3; ++frame) {
      auto pixels = Ours(*backend, c.d);
      ASSERT_TRUE(pixels);
      EXPECT_EQ(DifferingFromSdl(*pixels, surface, 0), 0) << "frame " << frame;
    }
    // A fill keeps no stretched copy; a stretched picture drawn three frames running does.
    const bool stretched = c.d.w != float(c.d.sw) || c.d.h != float(c.d.sh);
    EXPECT_EQ(backend->StretchedCount(), !c.filled && stretched ? 1u : 0u);
    SDL_FreeSurface(surface);
    DrawList empty;
    for (int frame = 0; frame < 70; ++frame) backend->Render(empty, Color{0, 0, 0, 1});
  }
}

// Kept copies stay under their bound, four screens' worth: of five full-screen pictures drawn
// each frame, the one past it is stretched by SDL as it is drawn; copies that big are made in the
// frame after their first; and a copy goes with its picture.
TEST(SdlBackendTest, SoftwarePicturesKeptAtTheirDrawnSizeStayUnderTheirBound) {
  std::string error;
  auto backend = SdlBackend::CreateSoftware(1200, 900, error);
  ASSERT_TRUE(backend) << error;
  std::vector<std::shared_ptr<Bitmap>> pictures;
  for (int i = 0; i < 5; ++i) {
    pictures.push_back(Bitmap::Create(4, 4));
    pictures.back()->Fill(0x80FF0000u + uint32_t(i));
    pictures.back()->SetPixel(0, 0, 0xFF00FF00u);  // not one colour: that would be filled
  }
  DrawList list;
  for (int i = 0; i < 5; ++i)
    list.AddQuad(pictures[size_t(i)].get(), 0, 0, 4, 4, 0, 0, 1200, 900, Color32{});
  backend->Render(list, Color{0, 0, 0, 1});
  EXPECT_EQ(backend->StretchedCount(), 0u) << "too many new bytes to make where first drawn";
  for (int frame = 0; frame < 2; ++frame) backend->Render(list, Color{0, 0, 0, 1});
  EXPECT_EQ(backend->StretchedCount(), 4u);
  list.Clear();
  pictures.clear();
  for (int frame = 0; frame < 3; ++frame) backend->Render(list, Color{0, 0, 0, 1});
  EXPECT_EQ(backend->StretchedCount(), 0u);
}
