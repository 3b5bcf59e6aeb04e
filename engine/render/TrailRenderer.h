#pragma once
// A trail behind a moving object. Each LateUpdate while `emitting`, the object's world position
// is recorded (a new point once it has moved minVertexDistance from the last one); points older
// than `time` seconds of scaled game time go. The band runs from the object (startWidth,
// startColor) to the oldest point (endWidth, endColor), each point's width and colour following
// its age, so the tail fades as it ages and shortening `time` (a tween of it to 0) makes the
// trail shrink away. Clear() drops it at once. Width and colour are also multiplied by the
// material's tint. World units, drawn through the main camera like a line.
#include <deque>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class TrailRenderer : public Renderer2D {
 public:
  float time = 5;
  float startWidth = 1;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;

  static void Describe(FieldList<TrailRenderer>& f);
  void SetTime(float seconds) { time = seconds < 0 ? 0 : seconds; }
  void Clear() { points_.clear(); }
  // Recorded points, oldest first (the object's own position is not one of them).
  int PositionCount() const { return int(points_.size()); }
  Vec3 GetPosition(int index) const;
  void Paint(UiPainter& painter, const Affine2& worldToScreen) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    double born = 0;
  };
  void DropOld(double now);
  std::deque<Point> points_;
};

}  // namespace engine
