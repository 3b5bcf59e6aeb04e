#pragma once
// One frame's drawing, in target pixels with y pointing down, in the order it is to be drawn.
// The frame renderer fills it from the scene; a backend replays it. Bitmaps are referenced, not
// owned: whoever filled the list keeps them alive until the backend has drawn it.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Bitmap;

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  // Each channel clamped to 0..1 and rounded half away from zero, as std::lround does.
  static Color32 From(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  }
  bool operator==(const Color32&) const = default;

 private:
  static uint8_t ToByte(float v) {
    const float c = Clamp01(v) * 255.f;
    // In double the half is added exactly; not a number keeps std::lround's answer.
    return c >= 0 ? static_cast<uint8_t>(static_cast<int>(double(c) + 0.5))
                  : static_cast<uint8_t>(std::lround(c));
  }
};

// Same layout as SDL_Vertex so a backend can pass vertices straight through.
struct DrawVertex {
  float x = 0, y = 0;
  Color32 color;
  float u = 0, v = 0;
};

struct ClipRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
  enum class Kind : uint8_t { Quad, Mesh };
  Kind kind = Kind::Quad;
  uint8_t flip = 0;                      // Quad: bit 0 mirrors horizontally, bit 1 vertically
  int16_t clip = -1;                     // index into Clips(), -1 for none
  const Bitmap* bitmap = nullptr;        // null: a solid colour
  Color32 tint;                          // Quad: colour and alpha modulation; Mesh: vertex colours
  float dx = 0, dy = 0, dw = 0, dh = 0;  // Quad target rectangle
  float sx = 0, sy = 0, sw = 0, sh = 0;  // Quad source rectangle in bitmap pixels
  int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // Mesh
};

class DrawList {
 public:
  void Clear();
  void AddQuad(const Bitmap* bitmap, float sx, float sy, float sw, float sh, float dx, float dy,
               float dw, float dh, Color32 tint, uint8_t flip = 0);
  void AddFill(float dx, float dy, float dw, float dh, Color32 tint);
  // Triangles: `indices` refer to `vertices` from 0.
  void AddMesh(const Bitmap* bitmap, const DrawVertex* vertices, int vertexCount,
               const int* indices, int indexCount);
  // Clip for the commands added from now on (null: none).
  void SetClip(const ClipRect* clip);

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  const std::vector<ClipRect>& Clips() const { return clips_; }
  size_t Size() const { return commands_.size(); }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<ClipRect> clips_;
  int16_t clip_ = -1;
};

}  // namespace engine
