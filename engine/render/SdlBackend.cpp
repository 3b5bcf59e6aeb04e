#include "engine/render/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlLibrary.h"

namespace engine {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
bool ValidSize(int w, int h, std::string& error) {
  if (w > 0 && h > 0 && w <= 16384 && h <= 16384) return true;
  error = "bad size " + std::to_string(w) + "x" + std::to_string(h);
  return false;
}
std::string NameOf(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "?";
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::CreateSoftware(int width, int height, std::string& error) {
  if (!ValidSize(width, height, error)) return nullptr;
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->kind_ = BackendKind::Software;
  b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!b->surface_) {
    error = std::string("cannot allocate the frame: ") + SDL_GetError();
    return nullptr;
  }
  b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  if (!b->renderer_) {
    error = std::string("no software renderer: ") + SDL_GetError();
    return nullptr;
  }
  b->rendererName_ = "software";
  return b;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreenGl(int width, int height,
                                                          std::string& error) {
  if (!ValidSize(width, height, error)) return nullptr;
  std::string driver = SdlLibrary::VideoDriver();
  if (!SdlLibrary::EnsureVideo(driver.empty() ? "offscreen" : driver, error)) return nullptr;
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->kind_ = BackendKind::OffscreenGl;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  b->window_ = SDL_CreateWindow("zuvo", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!b->window_) {
    error = std::string("no offscreen window: ") + SDL_GetError();
    return nullptr;
  }
  b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!b->renderer_) {
    error = std::string("no OpenGL renderer: ") + SDL_GetError();
    return nullptr;
  }
  b->rendererName_ = NameOf(b->renderer_);
  if (b->rendererName_ == "software") {
    error = "only the software renderer is available";
    return nullptr;
  }
  b->glContext_ = SDL_GL_GetCurrentContext();  // the renderer's, made current by its creation
  b->WarmUp();
  return b;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateWindow(const std::string& title, int width,
                                                     int height, std::string& error) {
  if (!ValidSize(width, height, error)) return nullptr;
  if (!SdlLibrary::EnsureVideo({}, error)) return nullptr;
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->kind_ = BackendKind::Window;
  b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  b->renderer_ =
      SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!b->renderer_) {
    error = std::string("no renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  b->rendererName_ = NameOf(b->renderer_);
  if (b->rendererName_ != "software") b->WarmUp();
  return b;
}

// GLsync is a pointer; the entry points take the platform's default calling convention.
struct SdlBackend::GlCalls {
  void (*flush)() = nullptr;
  void* (*fenceSync)(unsigned condition, unsigned flags) = nullptr;
  unsigned (*clientWaitSync)(void* sync, unsigned flags, uint64_t timeout) = nullptr;
  void (*deleteSync)(void* sync) = nullptr;
  void (*finish)() = nullptr;
  void (*pixelStorei)(unsigned name, int value) = nullptr;
  void (*readPixels)(int x, int y, int w, int h, unsigned format, unsigned type,
                     void* pixels) = nullptr;
  unsigned (*getError)() = nullptr;
  void* fence = nullptr;  // the end of the frame before the last one flushed
};

SdlBackend::GlCalls& SdlBackend::Gl() {
  // Another backend's context may be current (SDL switches only when it draws or reads).
  if (glContext_ && SDL_GL_GetCurrentContext() != glContext_)
    SDL_GL_MakeCurrent(window_, glContext_);
  if (gl_) return *gl_;
  gl_ = std::make_unique<GlCalls>();
  auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
  gl_->flush = reinterpret_cast<void (*)()>(find("glFlush"));
  gl_->finish = reinterpret_cast<void (*)()>(find("glFinish"));
  gl_->fenceSync = reinterpret_cast<void* (*)(unsigned, unsigned)>(find("glFenceSync"));
  gl_->clientWaitSync =
      reinterpret_cast<unsigned (*)(void*, unsigned, uint64_t)>(find("glClientWaitSync"));
  gl_->deleteSync = reinterpret_cast<void (*)(void*)>(find("glDeleteSync"));
  if (!gl_->fenceSync || !gl_->clientWaitSync || !gl_->deleteSync) {
    gl_->fenceSync = nullptr;
    Log::Info("[SdlBackend] no OpenGL fences: each offscreen frame is finished before the next");
  }
  gl_->pixelStorei = reinterpret_cast<void (*)(unsigned, int)>(find("glPixelStorei"));
  gl_->readPixels = reinterpret_cast<void (*)(int, int, int, int, unsigned, unsigned, void*)>(
      find("glReadPixels"));
  gl_->getError = reinterpret_cast<unsigned (*)()>(find("glGetError"));
  return *gl_;
}

SdlBackend::~SdlBackend() {
  if (gl_ && gl_->fence && gl_->deleteSync) Gl().deleteSync(gl_->fence);
  DropStretched(true);
  for (auto& [id, e] : textures_) {
    SDL_DestroyTexture(e.texture);
    if (e.tinted) SDL_DestroyTexture(e.tinted);
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::string SdlBackend::Describe() const {
  const char* kind = kind_ == BackendKind::Software      ? "software"
                     : kind_ == BackendKind::OffscreenGl ? "offscreen"
                                                         : "window";
  return std::string(kind) + " (" + rendererName_ + ") " + std::to_string(Width()) + "x" +
         std::to_string(Height());
}

int SdlBackend::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlBackend::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

namespace {
bool AllOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < s->h; ++y) {
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// A picture of one colour throughout, small enough that looking costs nothing: true with that
// colour.
bool Uniform(SDL_Surface* s, uint32_t& color) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w * s->h > 64 * 64) return false;
  color = *static_cast<const uint32_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] != color) return false;
  }
  return true;
}
}  // namespace

SDL_Texture* SdlBackend::MakeTexture(int width, int height) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     width, height);
  if (!t) {
    Log::Error(std::string("[SdlBackend] cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

void SdlBackend::PrepareTexture(const std::shared_ptr<const TextureSlot>& slot) {
  if (!slot) return;
  auto [it, added] = textures_.try_emplace(slot->Id());
  if (!added) return;
  it->second.owner = slot;
  it->second.texture = MakeTexture(slot->Width(), slot->Height());
  if (!it->second.texture) textures_.erase(it);
}

SDL_Texture* SdlBackend::TextureOf(const Bitmap& bitmap) const {
  auto it = textures_.find(bitmap.Slot() ? bitmap.Slot()->Id() : bitmap.Id());
  return it == textures_.end() ? nullptr : it->second.texture;
}

SdlBackend::Entry* SdlBackend::TextureFor(const Bitmap* bitmap) {
  const TextureSlot* slot = bitmap->Slot().get();
  auto [it, added] = textures_.try_emplace(slot ? slot->Id() : bitmap->Id());
  Entry& e = it->second;
  if (added) {
    if (slot)
      e.owner = bitmap->Slot();
    else
      e.owner = bitmap->weak_from_this();
    e.texture = MakeTexture(bitmap->Width(), bitmap->Height());
    if (!e.texture) {
      textures_.erase(it);
      return nullptr;
    }
  }
  if (e.holds != bitmap->Id() || e.version != bitmap->Version()) {
    SDL_Surface* s = bitmap->Surface();
    SDL_UpdateTexture(e.texture, nullptr, s->pixels, s->pitch);
    e.holds = bitmap->Id();
    e.version = bitmap->Version();
    // A bitmap that promises opaque pixels (a video frame) is not scanned for them.
    e.opaque = bitmap->Opaque() || AllOpaque(s);
    e.uniform = kind_ == BackendKind::Software && Uniform(s, e.color);
  }
  return &e;
}

void SdlBackend::DropDeadTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      DropTinted(it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  DropStretched(false);
}

namespace {
// The software renderer cuts a picture's place to whole pixels by dropping the fractions of its
// corner and of its size apart, so two pictures that meet at x = 150.6 (a sliced panel's pieces)
// can leave a column between them. Rounding each edge instead makes pictures that share an edge
// meet on the same pixel.
SDL_FRect PixelEdges(const SDL_FRect& r) {
  const float x0 = std::round(r.x), y0 = std::round(r.y);
  return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}
}  // namespace

void SdlBackend::Render(const DrawList& list, Color clear) {
  if ((++frames_ & 1) == 0) DropDeadTextures();
  stretchMissesBefore_.swap(stretchMisses_);
  stretchMisses_.clear();
  std::sort(stretchMissesBefore_.begin(), stretchMissesBefore_.end());
  Color32 c = Color32::From(clear);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!CoveredByFirstQuad(list)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  bool fillBlending = true;
  int clip = -1;
  int calls = 0;
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  for (const DrawCommand& cmd : list.Commands()) {
    if (cmd.clip != clip) {
      clip = cmd.clip;
      if (clip < 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
      } else {
        const ClipRect& r = list.Clips()[clip];
        SDL_Rect rect{r.x, r.y, r.w, r.h};
        SDL_RenderSetClipRect(renderer_, &rect);
      }
    }
    Entry* entry = cmd.bitmap ? TextureFor(cmd.bitmap) : nullptr;
    if (cmd.bitmap && !entry) continue;
    SDL_Texture* tex = entry ? entry->texture : nullptr;
    ++calls;
    const ClipRect* clipRect = clip < 0 ? nullptr : &list.Clips()[clip];
    if (cmd.kind == DrawCommand::Kind::Mesh) {
      if (!tex && kind_ == BackendKind::Software &&
          FillPlainMesh(list, cmd, clipRect, fillBlending))
        continue;
      if (tex && !entry->blending) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        entry->blending = true;
      }
      if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
      }
      SDL_RenderGeometry(renderer_, tex,
                         reinterpret_cast<const SDL_Vertex*>(vertices.data() + cmd.firstVertex),
                         cmd.vertexCount, indices.data() + cmd.firstIndex, cmd.indexCount);
      continue;
    }
    SDL_FRect dst{cmd.dx, cmd.dy, cmd.dw, cmd.dh};
    // Opaque quads are copied, not blended: the software renderer blends every pixel otherwise
    // (an opaque full-screen picture costs several times a plain copy).
    if (!tex) {
      bool blend = cmd.tint.a != 255;
      if (blend && kind_ == BackendKind::Software) {
        // The rectangle SDL's software renderer would fill for this one.
        const SDL_Rect r{int(dst.x), int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
        BlendFill(&r, 1, cmd.tint, clipRect);
        continue;
      }
      if (blend != fillBlending) {
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        fillBlending = blend;
      }
      SDL_SetRenderDrawColor(renderer_, cmd.tint.r, cmd.tint.g, cmd.tint.b, cmd.tint.a);
      SDL_RenderFillRectF(renderer_, &dst);
      continue;
    }
    if (kind_ == BackendKind::Software) {
      dst = PixelEdges(dst);
      if (entry->uniform && FillUniform(*entry, cmd, dst, clipRect, fillBlending)) continue;
      if (StretchPastEdges(*entry, cmd, dst, clipRect)) continue;
      if (DrawTinted(*entry, cmd, dst)) continue;
      const uint64_t id = cmd.bitmap->Slot() ? cmd.bitmap->Slot()->Id() : cmd.bitmap->Id();
      if (DrawStretched(id, *entry, cmd, dst, clipRect)) continue;
    }
    bool blend = !entry->opaque || cmd.tint.a != 255;
    if (blend != entry->blending) {
      SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      entry->blending = blend;
    }
    SDL_SetTextureColorMod(tex, cmd.tint.r, cmd.tint.g, cmd.tint.b);
    SDL_SetTextureAlphaMod(tex, cmd.tint.a);
    SDL_Rect src{static_cast<int>(cmd.sx), static_cast<int>(cmd.sy), static_cast<int>(cmd.sw),
                 static_cast<int>(cmd.sh)};
    if (cmd.flip)
      SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr,
                        static_cast<SDL_RendererFlip>(((cmd.flip & 1) ? SDL_FLIP_HORIZONTAL : 0) |
                                                      ((cmd.flip & 2) ? SDL_FLIP_VERTICAL : 0)));
    else
      SDL_RenderCopyF(renderer_, tex, &src, &dst);
  }
  drawCalls_ = calls;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (kind_ == BackendKind::Software) {
    SDL_RenderFlush(renderer_);
    SettleStretched();
  }
  if (kind_ == BackendKind::OffscreenGl) FinishGlFrame();
}

namespace {
// At most this much memory in tinted copies; past it, tints are modulated as they are drawn.
constexpr size_t kTintedBytes = 16u << 20;

uint32_t Rgba(Color32 c) {
  return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a;
}
}  // namespace

void SdlBackend::DropTinted(Entry& e) {
  if (!e.tinted) return;
  int w = 0, h = 0;
  SDL_QueryTexture(e.tinted, nullptr, nullptr, &w, &h);
  SDL_DestroyTexture(e.tinted);
  e.tinted = nullptr;
  tintedBytes_ -= size_t(w) * size_t(h) * 4;
  --tintedCount_;
}

// SDL's software blit of a colour-modulated picture runs several times slower than its plain
// blended blit. A picture drawn with one tint a frame (a label laid out white and drawn
// in its colour) is drawn from a copy with the tint multiplied in, made again only when the tint
// or the picture changes (a fade pays one pass over the picture a frame, not a layout). A picture
// drawn with several tints in a frame (a sprite many objects share) is modulated as it is drawn,
// from the frame after: the choice follows the frame before, so a still scene draws the same
// bytes every frame.
bool SdlBackend::DrawTinted(Entry& e, const DrawCommand& cmd, const SDL_FRect& dst) {
  // Only colour: with its alpha modulated too, SDL's plain blit would round the edges
  // differently from the modulated one.
  const Color32 t = cmd.tint;
  if ((t.r == 255 && t.g == 255 && t.b == 255) || t.a != 255) return false;
  // A sprite cut from a sheet would pay for tinting the whole sheet.
  const Bitmap& picture = *cmd.bitmap;
  if (2.0 * double(cmd.sw) * double(cmd.sh) < double(picture.Width()) * double(picture.Height()))
    return false;
  const uint32_t tint = Rgba(t);
  if (e.tintFrame != frames_) {
    e.tintsBefore = e.tintFrame + 1 == frames_ ? e.tints : 0;
    e.tintFrame = frames_;
    e.tints = 0;
  }
  if (e.tints == 0) {
    e.firstTint = tint;
    e.tints = 1;
  } else if (tint != e.firstTint) {
    e.tints = 2;
  }
  if (e.tints > 1 || e.tintsBefore > 1) {
    if (e.tintsBefore > 1) DropTinted(e);
    return false;
  }
  const Bitmap& b = *cmd.bitmap;
  const bool fresh = e.tinted && e.tintedHolds == e.holds && e.tintedVersion == e.version;
  if (!(fresh && e.tintedAs == tint)) {
    SDL_Surface* s = b.Surface();
    const size_t bytes = size_t(s->w) * size_t(s->h) * 4;
    int tw = 0, th = 0;
    if (e.tinted) SDL_QueryTexture(e.tinted, nullptr, nullptr, &tw, &th);
    if (e.tinted && (tw != s->w || th != s->h)) DropTinted(e);
    if (!e.tinted) {
      if (tintedBytes_ + bytes > kTintedBytes) return false;
      e.tinted = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   s->w, s->h);
      if (!e.tinted) return false;
      tintedBytes_ += bytes;
      ++tintedCount_;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.tinted, nullptr, &pixels, &pitch) != 0) {
      DropTinted(e);
      return false;
    }
    // The same products SDL's modulated blit takes, channel by channel.
    for (int y = 0; y < s->h; ++y) {
      const uint32_t* in = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
      uint32_t* out =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch));
      for (int x = 0; x < s->w; ++x) {
        const uint32_t p = in[x];
        const uint32_t a = p >> 24, r = ((p >> 16) & 255) * t.r / 255,
                       g = ((p >> 8) & 255) * t.g / 255, bl = (p & 255) * t.b / 255;
        out[x] = a << 24 | r << 16 | g << 8 | bl;
      }
    }
    SDL_UnlockTexture(e.tinted);
    SDL_SetTextureBlendMode(e.tinted, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.tinted, SDL_ScaleModeLinear);
    e.tintedHolds = e.holds;
    e.tintedVersion = e.version;
    e.tintedAs = tint;
  }
  SDL_Rect src{static_cast<int>(cmd.sx), static_cast<int>(cmd.sy), static_cast<int>(cmd.sw),
               static_cast<int>(cmd.sh)};
  if (cmd.flip)
    SDL_RenderCopyExF(renderer_, e.tinted, &src, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(((cmd.flip & 1) ? SDL_FLIP_HORIZONTAL : 0) |
                                                    ((cmd.flip & 2) ? SDL_FLIP_VERTICAL : 0)));
  else
    SDL_RenderCopyF(renderer_, e.tinted, &src, &dst);
  return true;
}

// A picture of one colour (a dimming panel's small white square stretched over the screen) covers
// its rectangle with that colour times the tint, so it is filled: SDL would stretch it pixel by
// pixel first (3-6 ms a frame for a full-screen dim). The colour and blend are the ones SDL's
// modulated blit computes. Left to SDL: a flip, a source rectangle outside the picture, and a
// translucent picture drawn untinted, which SDL blends with other rounding.
bool SdlBackend::FillUniform(const Entry& e, const DrawCommand& cmd, const SDL_FRect& dst,
                             const ClipRect* clip, bool& fillBlending) {
  const Bitmap& b = *cmd.bitmap;
  if (cmd.flip || !(cmd.sw > 0) || !(cmd.sh > 0) || cmd.sx < 0 || cmd.sy < 0 ||
      cmd.sx + cmd.sw > float(b.Width()) || cmd.sy + cmd.sh > float(b.Height()))
    return false;
  const Color32 t = cmd.tint;
  const uint32_t p = e.color, alpha = p >> 24;
  const bool modulated = t.r != 255 || t.g != 255 || t.b != 255 || t.a != 255;
  if (alpha != 255 && !modulated) return false;
  const Color32 c{uint8_t(((p >> 16) & 255) * t.r / 255), uint8_t(((p >> 8) & 255) * t.g / 255),
                  uint8_t((p & 255) * t.b / 255), uint8_t(alpha * t.a / 255)};
  const SDL_Rect r{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
  if (r.w > 0 && r.h > 0) FillRects(&r, 1, c, clip, fillBlending);
  return true;
}

bool SdlBackend::CoveredByFirstQuad(const DrawList& list) {
  // An opaque picture over the whole target (a full-screen background) makes the clear redundant.
  if (list.Commands().empty()) return false;
  const DrawCommand& cmd = list.Commands().front();
  if (cmd.kind != DrawCommand::Kind::Quad || cmd.clip >= 0 || !cmd.bitmap || cmd.tint.a != 255 ||
      cmd.flip)
    return false;
  if (cmd.dx > 0 || cmd.dy > 0 || cmd.dx + cmd.dw < Width() || cmd.dy + cmd.dh < Height())
    return false;
  Entry* e = TextureFor(cmd.bitmap);
  return e && e->opaque && cmd.sx >= 0 && cmd.sy >= 0 && cmd.sx + cmd.sw <= cmd.bitmap->Width() &&
         cmd.sy + cmd.sh <= cmd.bitmap->Height();
}

namespace {
// One row of the software target under a plain colour, by SDL's own blend of a filled rectangle
// (colour premultiplied, each channel inva * d / 255 + c, truncated), so the pixels are the ones
// SDL would write; four pixels at a time where SSE2 is there. x / 255 is (x + 1 + (x >> 8)) >> 8
// for every product of two bytes.
void BlendRow(uint32_t* p, int n, uint32_t premultiplied, unsigned inva) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i factor = _mm_set1_epi16(short(inva));
  const __m128i one = _mm_set1_epi16(1);
  const __m128i zero = _mm_setzero_si128();
  const __m128i src = _mm_set1_epi32(int(premultiplied));
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), factor);
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), factor);
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i),
                     _mm_add_epi8(_mm_packus_epi16(lo, hi), src));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t d = p[i];
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
      out |= ((inva * ((d >> shift) & 0xFF)) / 255 + ((premultiplied >> shift) & 0xFF)) << shift;
    p[i] = out;
  }
}
}  // namespace

bool SdlBackend::DrawableBounds(const ClipRect* clip, SDL_Rect& bounds) const {
  bounds = SDL_Rect{0, 0, surface_->w, surface_->h};
  if (!clip) return true;
  const SDL_Rect cr{clip->x, clip->y, clip->w, clip->h};
  return SDL_IntersectRect(&bounds, &cr, &bounds);
}

// SDL's software renderer blends a filled rectangle pixel by pixel through its generic pixel
// macros: a full-screen dim costs about 4 ms. The same arithmetic on whole rows, after what SDL
// has queued is flushed, costs a fraction of that.
void SdlBackend::FillRects(const SDL_Rect* rects, int count, Color32 c, const ClipRect* clip,
                           bool& fillBlending) {
  if (c.a != 255) {
    BlendFill(rects, count, c, clip);
    return;
  }
  if (count <= 0) return;
  if (fillBlending) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    fillBlending = false;
  }
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderFillRects(renderer_, rects, count);
}

void SdlBackend::BlendFill(const SDL_Rect* rects, int count, Color32 c, const ClipRect* clip) {
  if (c.a == 0 || count <= 0) return;
  SDL_RenderFlush(renderer_);
  SDL_Rect bounds;
  if (!DrawableBounds(clip, bounds)) return;
  const unsigned a = c.a, inva = 255 - a;
  const uint32_t premultiplied =
      a << 24 | (c.r * a / 255) << 16 | (c.g * a / 255) << 8 | (c.b * a / 255);
  const bool locked = SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) == 0;
  auto* base = static_cast<uint8_t*>(surface_->pixels);
  for (int k = 0; k < count; ++k) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&rects[k], &bounds, &r)) continue;
    for (int y = r.y; y < r.y + r.h; ++y)
      BlendRow(reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(surface_->pitch)) + r.x, r.w,
               premultiplied, inva);
  }
  if (locked) SDL_UnlockSurface(surface_);
}

namespace {
// One row of StretchPastEdges: `n` pixels of `out` from `row` at `columns`, tinted by `t` when
// kModulated, blended unless `blend` is false. The cases are split so the loop carries no test
// that is the same for every pixel.
template <bool kModulated>
void StretchRow(const uint32_t* row, const int* columns, uint32_t* out, int n, Color32 t,
                bool blend) {
  auto source = [&](int i) {
    uint32_t s = row[columns[i]];
    if constexpr (kModulated) {
      const uint32_t a = (s >> 24) * t.a / 255, r = ((s >> 16) & 0xff) * t.r / 255,
                     g = ((s >> 8) & 0xff) * t.g / 255, b = (s & 0xff) * t.b / 255;
      s = a << 24 | r << 16 | g << 8 | b;
    }
    return s;
  };
  if (!blend) {
    for (int i = 0; i < n; ++i) out[i] = source(i);
    return;
  }
  // A picture grown past the screen repeats each source pixel over a run of columns: the run's
  // blend has one source colour, a loop without branches.
  for (int i = 0; i < n;) {
    int j = i + 1;
    while (j < n && columns[j] == columns[i]) ++j;
    const uint32_t s = source(i);
    const uint32_t alpha = s >> 24;
    if (alpha == 255) {
      std::fill(out + i, out + j, s);
    } else if (alpha != 0) {
      // SDL's blended ARGB8888 blit, channel pairs at a time.
      const uint32_t s1 = s & 0xff00ff, s2 = s & 0xff00, keep = alpha ^ 0xff;
      for (int k = i; k < j; ++k) {
        const uint32_t d = out[k];
        uint32_t d1 = d & 0xff00ff, d2 = d & 0xff00;
        d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
        d2 = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
        out[k] = d1 | d2 | (alpha + ((d >> 24) * keep >> 8)) << 24;
      }
    }
    i = j;
  }
}
}  // namespace

// SDL's software renderer stretches a picture that reaches past the target's edges into a
// temporary surface of its whole drawn size and blits that: a spotlight grown to 3500 pixels
// allocates, clears and stretches a dozen megabytes a frame (20-28 ms). A picture mostly outside is
// sampled here for the pixels that show only, nearest source pixel to each pixel's centre, and
// blended with SDL's own arithmetic.
bool SdlBackend::StretchPastEdges(const Entry& e, const DrawCommand& cmd, const SDL_FRect& dst,
                                  const ClipRect* clip) {
  const int sw = int(cmd.sw), sh = int(cmd.sh);
  if (sw <= 0 || sh <= 0 || !(dst.w > 0) || !(dst.h > 0)) return false;
  if (int(dst.w) == sw && int(dst.h) == sh) return false;  // not stretched: SDL clips it itself
  if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= float(surface_->w) &&
      dst.y + dst.h <= float(surface_->h))
    return false;  // inside: SDL stretches straight onto the target
  const SDL_Surface* src = cmd.bitmap->Surface();
  const int sx0 = int(cmd.sx), sy0 = int(cmd.sy);
  if (!src || sx0 < 0 || sy0 < 0 || sx0 + sw > src->w || sy0 + sh > src->h) return false;
  // SDL's vectorised blits beat this loop while most of the picture shows (a background with a
  // little bleed); its temporary surface costs more once most of the picture lies outside.
  const double shown = double(std::min(float(surface_->w), dst.x + dst.w) - std::max(0.f, dst.x)) *
                       double(std::min(float(surface_->h), dst.y + dst.h) - std::max(0.f, dst.y));
  if (shown > 0 && double(dst.w) * double(dst.h) < 2.0 * shown) return false;
  SDL_RenderFlush(renderer_);
  SDL_Rect bounds;
  if (!DrawableBounds(clip, bounds)) return true;
  const int x0 = std::max(bounds.x, int(dst.x)),
            x1 = std::min(bounds.x + bounds.w, int(dst.x + dst.w));
  const int y0 = std::max(bounds.y, int(dst.y)),
            y1 = std::min(bounds.y + bounds.h, int(dst.y + dst.h));
  if (x1 <= x0 || y1 <= y0) return true;
  const bool flipX = cmd.flip & 1, flipY = cmd.flip & 2;
  thread_local std::vector<int> columns;  // kept between draws: no allocation a frame
  columns.resize(size_t(x1 - x0));
  for (int x = x0; x < x1; ++x) {
    int u = std::clamp(int((float(x) + 0.5f - dst.x) * float(sw) / dst.w), 0, sw - 1);
    columns[size_t(x - x0)] = sx0 + (flipX ? sw - 1 - u : u);
  }
  const Color32 t = cmd.tint;
  const bool modulated = t.r != 255 || t.g != 255 || t.b != 255 || t.a != 255;
  const bool blend = !e.opaque || t.a != 255;
  const bool locked = SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) == 0;
  auto* base = static_cast<uint8_t*>(surface_->pixels);
  const auto* srcBase = static_cast<const uint8_t*>(src->pixels);
  for (int y = y0; y < y1; ++y) {
    int v = std::clamp(int((float(y) + 0.5f - dst.y) * float(sh) / dst.h), 0, sh - 1);
    const auto* row = reinterpret_cast<const uint32_t*>(
        srcBase + size_t(sy0 + (flipY ? sh - 1 - v : v)) * size_t(src->pitch));
    auto* out = reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(surface_->pitch)) + x0;
    if (modulated)
      StretchRow<true>(row, columns.data(), out, x1 - x0, t, blend);
    else
      StretchRow<false>(row, columns.data(), out, x1 - x0, t, blend);
  }
  if (locked) SDL_UnlockSurface(surface_);
  return true;
}

namespace {
// Stretched copies hold at most four screens' worth of pixels (12 MiB at least); one not drawn for
// this many frames goes.
constexpr uint64_t kStretchedFrames = 60;
// Copies made where a picture is first drawn, at most this much a frame: new memory is slow to
// touch the first time (about 2 ms for a screenful here), so a screen that shows many stretched
// pictures at once makes the rest of them in the frame after, as SDL draws them in this one.
constexpr size_t kFirstSightBytes = 1u << 20;
}  // namespace

// SDL's software renderer stretches a picture drawn at another size than its own every time it
// is drawn (the linear filter into a temporary surface, then the blend): the study screen's
// backgrounds, drawn at twice their size, took a third of its frame. A picture is stretched once
// to the size it is drawn at, the way SDL does it, mirrored and its colour tint multiplied in as
// SDL's flipped and modulated copies do, and kept; each frame after that blits it unscaled with
// the draw's blend and alpha. The copy is made in the frame that first draws the picture, which
// then pays what SDL's own stretch costs, up to kFirstSightBytes a frame; past that, and for a
// picture whose copy was not drawn in the frame after (a size that changes every frame), only
// once it is drawn at one size in two frames running. The bytes are SDL's, but for a colour tint
// at full alpha, which SDL's plain blend rounds a level apart from its modulated one. Left to
// SDL: a picture crossing its clip rectangle inside the target, whose clipped stretch SDL samples
// differently.
namespace {
// A stretched copy turned as a flipped draw shows it and multiplied by a colour tint with the
// products SDL's modulated blit takes.
void MirrorAndTint(SDL_Surface* s, uint8_t flip, Color32 t) {
  auto row = [&](int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                       size_t(y) * size_t(s->pitch));
  };
  if (flip & 2)
    for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
  const bool tinted = t.r != 255 || t.g != 255 || t.b != 255;
  for (int y = 0; y < s->h; ++y) {
    uint32_t* r = row(y);
    if (flip & 1) std::reverse(r, r + s->w);
    if (!tinted) continue;
    for (int x = 0; x < s->w; ++x) {
      const uint32_t p = r[x];
      r[x] = (p & 0xFF000000u) | (((p >> 16) & 255) * t.r / 255) << 16 |
             (((p >> 8) & 255) * t.g / 255) << 8 | ((p & 255) * t.b / 255);
    }
  }
}
}  // namespace

bool SdlBackend::DrawStretched(uint64_t id, const Entry& e, const DrawCommand& cmd,
                               const SDL_FRect& dst, const ClipRect* clip) {
  const Color32 t = cmd.tint;
  const StretchKey key{id,
                       int(cmd.sx),
                       int(cmd.sy),
                       int(cmd.sw),
                       int(cmd.sh),
                       int(dst.w),
                       int(dst.h),
                       uint32_t(t.r) << 16 | uint32_t(t.g) << 8 | t.b,
                       uint8_t(cmd.flip & 3)};
  if (key.sw <= 0 || key.sh <= 0 || key.w <= 0 || key.h <= 0) return false;
  if (key.w == key.sw && key.h == key.sh) return false;  // not stretched
  const size_t bytes = size_t(key.w) * size_t(key.h) * 4;
  const size_t bound = std::max(size_t(12) << 20, size_t(surface_->w) * size_t(surface_->h) * 16);
  if (bytes > bound / 2) return false;
  const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= float(surface_->w) &&
                      dst.y + dst.h <= float(surface_->h);
  if (clip && inside &&
      !(dst.x >= float(clip->x) && dst.y >= float(clip->y) &&
        dst.x + dst.w <= float(clip->x + clip->w) && dst.y + dst.h <= float(clip->y + clip->h)))
    return false;
  SDL_Surface* src = cmd.bitmap->Surface();
  if (!src || src->format->format != SDL_PIXELFORMAT_ARGB8888 || key.sx < 0 || key.sy < 0 ||
      key.sx + key.sw > src->w || key.sy + key.sh > src->h)
    return false;
  auto it = stretched_.find(key);
  if (it == stretched_.end()) {
    const bool seenBefore =
        std::binary_search(stretchMissesBefore_.begin(), stretchMissesBefore_.end(), key);
    if (!seenBefore) {
      if (std::binary_search(stretchChurned_.begin(), stretchChurned_.end(), id) ||
          firstSightBytes_ + bytes > kFirstSightBytes) {
        stretchMisses_.push_back(key);
        return false;
      }
      firstSightBytes_ += bytes;
    }
    if (stretchedBytes_ + bytes > bound) {
      // Make room from the copies drawn longest ago, never from this frame's.
      std::vector<std::pair<uint64_t, StretchKey>> old;
      for (const auto& [k, copy] : stretched_)
        if (copy.lastFrame != frames_) old.emplace_back(copy.lastFrame, k);
      std::sort(old.begin(), old.end());
      for (const auto& [frame, k] : old) {
        if (stretchedBytes_ + bytes <= bound) break;
        EraseStretched(stretched_.find(k));
      }
      if (stretchedBytes_ + bytes > bound) return false;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, key.w, key.h);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    it = stretched_.emplace(key, Stretched{texture}).first;
    stretchedBytes_ += bytes;
    stretchMade_.push_back(key);
  }
  Stretched& copy = it->second;
  if (copy.holds != cmd.bitmap->Id() || copy.version != cmd.bitmap->Version()) {
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* out = nullptr;
    bool done = SDL_LockTexture(copy.texture, nullptr, &pixels, &pitch) == 0;
    if (done) {
      out = SDL_CreateRGBSurfaceWithFormatFrom(pixels, key.w, key.h, 32, pitch,
                                               SDL_PIXELFORMAT_ARGB8888);
      const SDL_Rect from{key.sx, key.sy, key.sw, key.sh};
      done = out && SDL_SoftStretchLinear(src, &from, out, nullptr) == 0;
      if (done) MirrorAndTint(out, key.flip, t);
      SDL_FreeSurface(out);
      SDL_UnlockTexture(copy.texture);
    }
    if (!done) {
      EraseStretched(it);
      return false;
    }
    copy.holds = cmd.bitmap->Id();
    copy.version = cmd.bitmap->Version();
  }
  copy.lastFrame = frames_;
  const bool blend = !e.opaque || t.a != 255;
  if (blend != copy.blending) {
    SDL_SetTextureBlendMode(copy.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    copy.blending = blend;
  }
  SDL_SetTextureAlphaMod(copy.texture, t.a);
  SDL_RenderCopyF(renderer_, copy.texture, nullptr, &dst);
  return true;
}

std::map<SdlBackend::StretchKey, SdlBackend::Stretched>::iterator SdlBackend::EraseStretched(
    std::map<StretchKey, Stretched>::iterator it) {
  SDL_DestroyTexture(it->second.texture);
  stretchedBytes_ -= size_t(it->first.w) * size_t(it->first.h) * 4;
  return stretched_.erase(it);
}

void SdlBackend::SettleStretched() {
  for (const StretchKey& k : stretchMadeBefore_) {
    auto it = stretched_.find(k);
    if (it == stretched_.end() || it->second.lastFrame == frames_) continue;
    EraseStretched(it);
    auto at = std::lower_bound(stretchChurned_.begin(), stretchChurned_.end(), k.id);
    if (at == stretchChurned_.end() || *at != k.id) stretchChurned_.insert(at, k.id);
  }
  stretchMadeBefore_.swap(stretchMade_);
  stretchMade_.clear();
  firstSightBytes_ = 0;
}

void SdlBackend::DropStretched(bool all) {
  std::erase_if(stretchChurned_, [&](uint64_t id) { return all || !textures_.count(id); });
  for (auto it = stretched_.begin(); it != stretched_.end();) {
    if (all || it->second.lastFrame + kStretchedFrames < frames_ ||
        !textures_.count(it->first.id)) {
      it = EraseStretched(it);
    } else {
      ++it;
    }
  }
}

// The software renderer fills a triangle by testing every pixel of its box (a rotated
// full-screen panel, like the ink transition's layers, costs 6 ms). A mesh of one plain colour is
// filled as row spans instead, a pixel taken when its centre lies in the triangle (left edge in,
// right edge out), so triangles that share an edge neither overlap nor leave a seam.
bool SdlBackend::FillPlainMesh(const DrawList& list, const DrawCommand& cmd, const ClipRect* clip,
                               bool& fillBlending) {
  const DrawVertex* v = list.Vertices().data() + cmd.firstVertex;
  const int* idx = list.Indices().data() + cmd.firstIndex;
  if (cmd.indexCount <= 0 || cmd.indexCount % 3 != 0 || cmd.vertexCount <= 0) return false;
  const Color32 c = v[0].color;
  for (int i = 1; i < cmd.vertexCount; ++i)
    if (!(v[i].color == c)) return false;
  for (int i = 0; i < cmd.indexCount; ++i)
    if (idx[i] < 0 || idx[i] >= cmd.vertexCount) return false;
  if (c.a == 0) return true;
  const int height = surface_->h, width = surface_->w;
  thread_local std::vector<SDL_Rect> spans;  // kept between draws: no allocation a frame
  spans.clear();
  for (int t = 0; t < cmd.indexCount; t += 3) {
    const DrawVertex* p[3] = {&v[idx[t]], &v[idx[t + 1]], &v[idx[t + 2]]};
    std::sort(p, p + 3, [](const DrawVertex* a, const DrawVertex* b) { return a->y < b->y; });
    const float y0 = p[0]->y, y1 = p[1]->y, y2 = p[2]->y;
    if (!(y2 > y0)) continue;  // flat, or not a number
    // x on the edge from a to b (a above b) at height y.
    auto at = [](const DrawVertex* a, const DrawVertex* b, float y) {
      return a->x + (b->x - a->x) * ((y - a->y) / (b->y - a->y));
    };
    const int first = std::max(0, int(std::ceil(y0 - 0.5f)));
    const int end = std::min(height, int(std::ceil(y2 - 0.5f)));
    for (int row = first; row < end; ++row) {
      const float yc = float(row) + 0.5f;
      const float xLong = at(p[0], p[2], yc);
      const float xShort = yc < y1 ? at(p[0], p[1], yc) : at(p[1], p[2], yc);
      const float xl = std::min(xLong, xShort), xr = std::max(xLong, xShort);
      const int x0 = int(std::clamp(std::ceil(xl - 0.5f), -1.0f, float(width)));
      const int x1 = int(std::clamp(std::ceil(xr - 0.5f), -1.0f, float(width)));
      if (x1 > x0) spans.push_back(SDL_Rect{x0, row, x1 - x0, 1});
    }
  }
  FillRects(spans.data(), int(spans.size()), c, clip, fillBlending);
  return true;
}

void SdlBackend::WarmUp() {
  // Mesa's llvmpipe builds (or reads from its disk cache) the code for each shader and blend mode
  // at the first draw that needs it: 10 ms in the first frame of the splash. Every kind of draw
  // Render issues, once, in a corner of the target, which is cleared again.
  SDL_Texture* t = MakeTexture(3, 3);
  if (!t) return;
  const uint32_t white[9] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                             0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  SDL_UpdateTexture(t, nullptr, white, 3 * 4);
  const SDL_FRect dst{0, 0, 2, 2};
  const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                           {{2, 0}, {255, 255, 255, 255}, {1, 0}},
                           {{0, 2}, {255, 255, 255, 255}, {0, 1}}};
  for (SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
    SDL_SetTextureBlendMode(t, mode);
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 128);
    SDL_RenderFillRectF(renderer_, &dst);
  }
  SDL_RenderGeometry(renderer_, t, v, 3, nullptr, 0);
  SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderFlush(renderer_);
  SDL_DestroyTexture(t);
}

void SdlBackend::FinishGlFrame() {
  // Nothing presents an offscreen frame, so nothing ends it: without a flush llvmpipe keeps
  // queueing every frame's commands and the process grows without bound. A flush alone does not
  // wait either: a frame built faster than it is rasterised leaves its bins queued, and llvmpipe
  // keeps every set of bins it ever had in flight (tens of MB, more with a larger target). So the
  // frame is flushed, then the one before it waited for: one frame rasterises while the next is
  // built, and no more than two are held.
  SDL_RenderFlush(renderer_);
  GlCalls& gl = Gl();
  constexpr unsigned kGpuCommandsComplete = 0x9117;  // GL_SYNC_GPU_COMMANDS_COMPLETE
  constexpr uint64_t kWaitNs = 2'000'000'000;        // a frame that takes longer is let go
  if (!gl.fenceSync) {
    if (gl.finish) gl.finish();
    return;
  }
  void* done = gl.fenceSync(kGpuCommandsComplete, 0);
  if (gl.flush) gl.flush();
  if (gl.fence) {
    gl.clientWaitSync(gl.fence, 0, kWaitNs);
    gl.deleteSync(gl.fence);
  }
  gl.fence = done;
}

bool SdlBackend::ReadGlFrame(Bitmap& out) {
  // Straight into the bitmap, then its rows turned upright in place: SDL's read-back goes through
  // a second frame-sized buffer (the frame's size again, at every screenshot).
  GlCalls& gl = Gl();
  if (!gl.readPixels || !gl.pixelStorei || !gl.getError) return false;
  SDL_RenderFlush(renderer_);
  constexpr unsigned kPackAlignment = 0x0D05, kPackRowLength = 0x0D02;
  constexpr unsigned kBgra = 0x80E1, kUint8888Rev = 0x8367;  // ARGB8888 in memory
  for (int i = 0; i < 8 && gl.getError() != 0; ++i) {
  }  // errors left by earlier calls are not this read's
  SDL_Surface* s = out.Surface();
  gl.pixelStorei(kPackAlignment, 4);
  gl.pixelStorei(kPackRowLength, s->pitch / 4);
  gl.readPixels(0, 0, s->w, s->h, kBgra, kUint8888Rev, s->pixels);
  gl.pixelStorei(kPackRowLength, 0);
  if (unsigned e = gl.getError(); e != 0) {
    SDL_SetError("glReadPixels failed (0x%x)", e);
    return false;
  }
  for (int top = 0, bottom = s->h - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(out.Row(top), out.Row(top) + s->w, out.Row(bottom));
  return true;
}

void SdlBackend::Present() {
  if (kind_ == BackendKind::Window) SDL_RenderPresent(renderer_);
}

std::shared_ptr<Bitmap> SdlBackend::ReadPixels() {
  std::shared_ptr<Bitmap> out;
  if (kind_ == BackendKind::Software) {
    SDL_RenderFlush(renderer_);
    out = Bitmap::Adopt(SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0));
  } else {
    out = Bitmap::Create(Width(), Height());
    const bool read =
        !out || (kind_ == BackendKind::OffscreenGl
                     ? ReadGlFrame(*out)
                     : SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                            out->Surface()->pixels, out->Surface()->pitch) == 0);
    if (!read) {
      Log::Error(std::string("[SdlBackend] cannot read the frame: ") + SDL_GetError());
      return nullptr;
    }
  }
  if (!out) return nullptr;
  // A frame is opaque; what blending left in the alpha channel is not part of the picture.
  for (int y = 0; y < out->Height(); ++y) {
    uint32_t* row = out->Row(y);
    for (int x = 0; x < out->Width(); ++x) row[x] |= 0xFF000000u;
  }
  return out;
}

}  // namespace engine
