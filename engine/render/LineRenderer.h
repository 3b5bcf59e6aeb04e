#pragma once
// A polyline of `positions` (world space, or the object's local space when useWorldSpace is
// false) drawn as a band whose width and colour go from the start values to the end values along
// its length, all multiplied by its material's tint. Joints are not mitred; `loop` closes the line.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class LineRenderer : public Renderer2D {
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;

  static void Describe(FieldList<LineRenderer>& f);
  int PositionCount() const { return int(positions.size()); }
  void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : n); }
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetWidth(float w) { startWidth = endWidth = w; }
  void Paint(UiPainter& painter, const Affine2& worldToScreen) override;

  // A band through `points` (screen pixels, bottom-left origin), `halfWidths` pixels to each
  // side and coloured `colors`, point by point (lines and trails draw with it).
  static void PaintBand(UiPainter& painter, std::span<const Vec2> points,
                        std::span<const float> halfWidths, std::span<const Color> colors);
};

}  // namespace engine
