#pragma once
// Where a frame's draw list ends up: the null backend (tests, CPU measurements), SDL's software
// renderer on a surface (headless runs, golden images), SDL's OpenGL renderer offscreen, or a
// window. A backend owns the textures it made from bitmaps and drops them when the bitmap dies.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Bitmap;
class DrawList;
class TextureSlot;

enum class BackendKind { Null, Software, OffscreenGl, Window };

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual BackendKind Kind() const = 0;
  // A short description for logs ("software 1104x621", "opengl on llvmpipe").
  virtual std::string Describe() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Clears to `clear` and draws `list`; the frame is complete when this returns.
  virtual void Render(const DrawList& list, Color clear) = 0;
  // Shows the frame (a window); offscreen targets do nothing.
  virtual void Present() {}
  // The last rendered frame as a bitmap; null when the backend keeps no pixels.
  virtual std::shared_ptr<Bitmap> ReadPixels() = 0;
  // Makes the slot's texture now (a video player preparing) rather than at its first draw; it
  // holds no picture until a bitmap of the slot is drawn.
  virtual void PrepareTexture(const std::shared_ptr<const TextureSlot>&) {}

  // Draw calls issued by the last Render.
  int DrawCalls() const { return drawCalls_; }

 protected:
  int drawCalls_ = 0;
};

}  // namespace engine
