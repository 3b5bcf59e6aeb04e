#pragma once
// The SDL_Renderer backends. Software draws into a surface in memory: no video driver needed, and
// the same input gives the same bytes on every run (golden images). OffscreenGl uses SDL's OpenGL
// renderer in a hidden window of the "offscreen" video driver (Mesa's llvmpipe through EGL), which
// is several times faster but differs by a few levels at text edges. Window shows a real window.
// Textures are made from bitmaps on first use and re-uploaded when a bitmap's version changes;
// bitmaps of one TextureSlot share a texture, uploaded over whenever another of them is drawn.
// Textures of dead bitmaps and slots are dropped every second frame or so. An offscreen OpenGL
// frame is flushed at its end and the one before it waited for, so at most two frames' worth of
// the rasteriser's command bins exist at a time. The OpenGL kinds draw
// each kind of quad once when they are made, so that the rasteriser prepares its shaders then and
// not in the first frame.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

struct DrawCommand;
struct ClipRect;
struct Color32;

class SdlBackend : public RenderBackend {
 public:
  static std::unique_ptr<SdlBackend> CreateSoftware(int width, int height, std::string& error);
  // Starts the "offscreen" video driver when no video driver runs yet.
  static std::unique_ptr<SdlBackend> CreateOffscreenGl(int width, int height, std::string& error);
  static std::unique_ptr<SdlBackend> CreateWindow(const std::string& title, int width, int height,
                                                  std::string& error);
  ~SdlBackend() override;

  BackendKind Kind() const override { return kind_; }
  std::string Describe() const override;
  int Width() const override;
  int Height() const override;
  void Render(const DrawList& list, Color clear) override;
  void Present() override;
  std::shared_ptr<Bitmap> ReadPixels() override;
  void PrepareTexture(const std::shared_ptr<const TextureSlot>& slot) override;

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  size_t TextureCount() const { return textures_.size(); }
  // The texture `bitmap` is drawn through, or null before its first draw.
  SDL_Texture* TextureOf(const Bitmap& bitmap) const;
  // Software: pictures kept with their tint multiplied in (see DrawTinted).
  size_t TintedCount() const { return tintedCount_; }
  // Software: pictures kept at the size they are drawn (see DrawStretched).
  size_t StretchedCount() const { return stretched_.size(); }

 private:
  SdlBackend() = default;
  struct Entry;
  Entry* TextureFor(const Bitmap* bitmap);
  SDL_Texture* MakeTexture(int width, int height);
  void WarmUp();
  void DropDeadTextures();
  void FinishGlFrame();
  bool CoveredByFirstQuad(const DrawList& list);
  bool DrawTinted(Entry& e, const DrawCommand& cmd, const SDL_FRect& dst);
  void DropTinted(Entry& e);
  bool FillPlainMesh(const DrawList& list, const DrawCommand& cmd, const ClipRect* clip,
                     bool& fillBlending);
  // The target's pixels a draw under `clip` may touch; false when none.
  bool DrawableBounds(const ClipRect* clip, SDL_Rect& bounds) const;
  void BlendFill(const SDL_Rect* rects, int count, Color32 c, const ClipRect* clip);
  // Rectangles of one colour: blended as above, or copied when the colour is opaque (the renderer's
  // draw blend mode, `fillBlending`, turned off first).
  void FillRects(const SDL_Rect* rects, int count, Color32 c, const ClipRect* clip,
                 bool& fillBlending);
  bool StretchPastEdges(const Entry& e, const DrawCommand& cmd, const SDL_FRect& dst,
                        const ClipRect* clip);
  bool DrawStretched(uint64_t id, const Entry& e, const DrawCommand& cmd, const SDL_FRect& dst,
                     const ClipRect* clip);
  void DropStretched(bool all);
  bool FillUniform(const Entry& e, const DrawCommand& cmd, const SDL_FRect& dst,
                   const ClipRect* clip, bool& fillBlending);

  struct Entry {
    std::weak_ptr<const void> owner;  // the bitmap, or the slot its bitmaps share
    SDL_Texture* texture = nullptr;
    uint64_t holds = 0;  // id of the bitmap whose pixels the texture has (0: none yet)
    uint32_t version = 0;
    bool opaque = false;   // no pixel below full alpha
    // Software: every pixel is `color` (a small plain picture, like a panel's white square).
    bool uniform = false;
    uint32_t color = 0;
    bool blending = true;  // the texture's blend mode now
    // Software: the picture with `tintedAs` multiplied in, for a picture drawn with one tint a
    // frame (see DrawTinted).
    SDL_Texture* tinted = nullptr;
    uint64_t tintedHolds = 0;
    uint32_t tintedVersion = 0;
    uint32_t tintedAs = 0;    // RGBA bytes
    uint64_t tintFrame = 0;   // the frame of the counts below
    uint32_t firstTint = 0;   // the first tint drawn in that frame
    uint8_t tints = 0;        // tints drawn in that frame: 0, 1 or 2 (two or more)
    uint8_t tintsBefore = 0;  // the same for the frame before it
  };
  BackendKind kind_ = BackendKind::Software;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // Software only
  std::string rendererName_;
  std::unordered_map<uint64_t, Entry> textures_;
  uint64_t frames_ = 0;
  struct GlCalls;  // the OpenGL entry points the offscreen kind calls itself, and its fence
  GlCalls& Gl();
  bool ReadGlFrame(Bitmap& out);
  std::unique_ptr<GlCalls> gl_;
  void* glContext_ = nullptr;  // OffscreenGl: the renderer's OpenGL context
  size_t tintedBytes_ = 0, tintedCount_ = 0;
  // Software: a picture's source rectangle stretched to a drawn size (see DrawStretched).
  struct StretchKey {
    uint64_t id;  // the textures_ entry
    int sx, sy, sw, sh, w, h;
    uint32_t tint;  // the colour multiplied in (RGB bytes; white: none)
    uint8_t flip;
    auto operator<=>(const StretchKey&) const = default;
  };
  struct Stretched {
    SDL_Texture* texture = nullptr;
    uint64_t holds = 0;
    uint32_t version = 0;
    uint64_t lastFrame = 0;
    bool blending = true;
  };
  std::map<StretchKey, Stretched> stretched_;
  // Destroys a copy's texture and gives back its bytes.
  std::map<StretchKey, Stretched>::iterator EraseStretched(
      std::map<StretchKey, Stretched>::iterator it);
  std::vector<StretchKey> stretchMisses_, stretchMissesBefore_;  // sorted after each frame
  std::vector<StretchKey> stretchMade_, stretchMadeBefore_;      // copies made this frame, last
  // Pictures with a copy that was not drawn again the frame after it was made (a size tween):
  // kept only once drawn at one size in two frames running. Sorted.
  std::vector<uint64_t> stretchChurned_;
  size_t firstSightBytes_ = 0;  // in copies made this frame where first drawn
  void SettleStretched();
  size_t stretchedBytes_ = 0;
};

}  // namespace engine
