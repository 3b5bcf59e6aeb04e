/*
 * Turns a list of positions into screen points with a half width and a colour each, then into one
 * untextured mesh with a separate quad for each segment. Paint works out the per-point values and
 * PaintBand builds the geometry, so other callers can pass their own.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

void LineRenderer::Describe(FieldList<LineRenderer>& f) {
  DescribeRenderer(f);
  f.Field("positions", &LineRenderer::positions);
  f.Field("startWidth", &LineRenderer::startWidth);
  f.Field("endWidth", &LineRenderer::endWidth);
  f.Field("startColor", &LineRenderer::startColor);
  f.Field("endColor", &LineRenderer::endColor);
  f.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  f.Field("loop", &LineRenderer::loop);
}

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0 || index >= int(positions.size())) {
    Log::Warning("[LineRenderer] position index " + std::to_string(index) + " out of range");
    return;
  }
  positions[index] = p;
}

// Unlike SetPosition, a bad index is not logged; a default Vec3 comes back.
Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= int(positions.size())) return {};
  return positions[index];
}

void LineRenderer::Paint(UiPainter& painter, const Affine2& worldToScreen) {
  size_t n = positions.size();
  if (n < 2) return;
  Affine2 toScreen = useWorldSpace ? worldToScreen : worldToScreen * WorldAffine();
  // Pixels per world unit, from the area scale: a determinant of 10000 gives 100, so a width of
  // 0.1 becomes 5 pixels to each side. The object's own scale moves local points but does not
  // widen the line.
  float scale = std::sqrt(std::fabs(worldToScreen.Determinant()));
  Color tint = MaterialTint();
  thread_local std::vector<Vec2> pts;
  thread_local std::vector<float> widths;
  thread_local std::vector<Color> colors;
  pts.clear();
  for (auto& p : positions) pts.push_back(toScreen.Apply({p.x, p.y}));
  if (loop) pts.push_back(pts.front());
  // Fraction along the line of each point, for width and colour.
  std::vector<float> along(pts.size(), 0);
  float total = 0;
  for (size_t i = 1; i < pts.size(); ++i) along[i] = total += Vec2::Distance(pts[i - 1], pts[i]);
  widths.resize(pts.size());
  colors.resize(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    // When all points coincide total is 0, and this avoids dividing by it.
    float t = total > 0 ? along[i] / total : (i == 0 ? 0.f : 1.f);
    widths[i] = Lerp(startWidth, endWidth, t) * scale * 0.5f;
    colors[i] = Color::Lerp(startColor, endColor, t) * tint;
  }
  PaintBand(painter, pts, widths, colors);
}

// `halfWidths` and `colors` need an entry for each point. The buffers here are separate from those
// in Paint, whose spans are still being read.
void LineRenderer::PaintBand(UiPainter& painter, std::span<const Vec2> pts,
                             std::span<const float> halfWidths, std::span<const Color> colors) {
  thread_local std::vector<Vec2> pos;
  thread_local std::vector<Color32> col;
  thread_local std::vector<int> idx;
  pos.clear();
  col.clear();
  idx.clear();
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec2 a = pts[i], b = pts[i + 1], d = b - a;
    float len = d.Length();
    // A segment this short has no usable direction, and a zero length would divide by zero below.
    if (len < 1e-4f) continue;
    Vec2 nrm{-d.y / len, d.x / len};
    float wa = halfWidths[i], wb = halfWidths[i + 1];
    Color32 ca = Color32::From(colors[i]);
    Color32 cb = Color32::From(colors[i + 1]);
    int base = int(pos.size());
    // Corners go around the quad, matching the colour order ca, ca, cb, cb; the two triangles
    // share the diagonal from base to base + 2.
    pos.insert(pos.end(), {a + nrm * wa, a - nrm * wa, b - nrm * wb, b + nrm * wb});
    col.insert(col.end(), {ca, ca, cb, cb});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (!idx.empty()) painter.ScreenMesh(nullptr, pos, {}, col, idx);
}

}  // namespace engine
