#pragma once
// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty) for UI and sprite transforms, cheaper
// than the 4x4 matrix where only the plane matters. Columns (a, b) and (c, d) are the images of
// the x and y axes.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // (this * o)(p) = this(o(p)).
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  bool IsAxisAligned() const { return b == 0 && c == 0; }
  // Identity when singular.
  Affine2 Inverse() const {
    float det = Determinant();
    if (det == 0) return {};
    float id = 1 / det;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  // Translation * rotation about z (degrees, counter-clockwise) * scale.
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
    if (degrees == 0) return {s.x, 0, 0, s.y, t.x, t.y};
    float cs, sn;
    CosSinDegrees(degrees, cs, sn);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

}  // namespace engine
