/*
 * Records where the object has been and draws a band through those places. LateUpdate drops points
 * that are too old and appends the current position; Paint turns the points into screen positions,
 * half widths and colours by age and hands them to LineRenderer::PaintBand.
 */
#include "engine/render/TrailRenderer.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

namespace {
double Now() {
  return Engine::Current().Time().TimeSeconds();
}
}  // namespace

void TrailRenderer::Describe(FieldList<TrailRenderer>& f) {
  DescribeRenderer(f);
  f.Field("time", &TrailRenderer::time);
  f.Field("startWidth", &TrailRenderer::startWidth);
  f.Field("endWidth", &TrailRenderer::endWidth);
  f.Field("startColor", &TrailRenderer::startColor);
  f.Field("endColor", &TrailRenderer::endColor);
  f.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
  f.Field("emitting", &TrailRenderer::emitting);
}

Vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= int(points_.size())) return {};
  return points_[index].position;
}

void TrailRenderer::OnEnable() {
  Renderer2D::OnEnable();
  // A trail shown again starts where its object is, not where it was hidden.
  points_.clear();
}

// Points are appended in time order, so the oldest is in front and the loop can stop at the first
// one young enough.
void TrailRenderer::DropOld(double now) {
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
  double now = Now();
  DropOld(now);
  if (!emitting || time <= 0) return;
  Vec3 here = gameObject()->Position();
  // The floor of 1e-5 keeps a resting object from adding a point every frame when
  // minVertexDistance is 0.
  if (points_.empty() ||
      Vec3::Distance(points_.back().position, here) >= std::max(minVertexDistance, 1e-5f))
    points_.push_back({here, now});
}

void TrailRenderer::Paint(UiPainter& painter, const Affine2& worldToScreen) {
  double now = Now();
  // Dropped again here because time may have been shortened since LateUpdate.
  DropOld(now);
  if (points_.empty() || time <= 0) return;
  float scale = std::sqrt(std::fabs(worldToScreen.Determinant()));
  Color tint = MaterialTint();
  // Kept between calls so that their storage is reused; they must be cleared first.
  thread_local std::vector<Vec2> pts;
  thread_local std::vector<float> widths;
  thread_local std::vector<Color> colors;
  pts.clear();
  widths.clear();
  colors.clear();
  auto add = [&](Vec3 p, double age) {
    // With time 5, a point 2.5 seconds old gets t = 0.5, halfway between the start and end values.
    float t = Clamp01(float(age / time));
    pts.push_back(worldToScreen.Apply({p.x, p.y}));
    widths.push_back(Lerp(startWidth, endWidth, t) * scale * 0.5f);
    colors.push_back(Color::Lerp(startColor, endColor, t) * tint);
  };
  // From the object (age 0) back to the oldest point.
  add(gameObject()->Position(), 0);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, now - it->born);
  if (pts.size() >= 2) LineRenderer::PaintBand(painter, pts, widths, colors);
}

}  // namespace engine
