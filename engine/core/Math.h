/*
 * Does float arithmetic on plain structs that own nothing and are passed mostly by value. Mat4
 * ties them to transforms: TRS builds a matrix from degrees through CosSinDegrees, operator*
 * chains two matrices, and Inverse undoes one. The == operators compare exactly; Approximately is
 * the tolerant test for single floats.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles and a 4x4 matrix for
// transforms. Angles are in degrees at the API, as the app's content is authored that way.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // t is not clamped: from 0 to 10, t = 2 gives 20. Callers that need to stay between the ends can
  // pass t through Clamp01.
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can be passed wherever a Vec3 is taken; z becomes 0. The way back is
  // explicit because it drops z.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr explicit operator Vec2() const { return {x, y}; }
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  // Compares values, not bits: 0 equals -0, and a vector holding a NaN is not equal even to
  // itself.
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vec4&) const = default;
};

// Linear 0..1 channels.
struct Color {
  // A default colour is opaque white, which leaves the other operand of operator* unchanged.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // A plain division with no gamma curve: 255 gives 1 and 128 gives about 0.502.
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  // All four edges count as inside, so a point on the border shared by two touching rectangles is
  // in both.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

// Column-major 4x4 matrix; transforms points as M * (x, y, z, 1).
struct Mat4 {
  // Starts as the identity. The translation sits in m[12], m[13] and m[14], as At(0, 3) is m[3 * 4
  // + 0].
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 Identity() { return {}; }
  float& At(int row, int col) { return m[col * 4 + row]; }
  float At(int row, int col) const { return m[col * 4 + row]; }
  // The right-hand matrix acts first: (A * B) applied to a point is A applied to the result of B,
  // up to rounding, so a parent's matrix goes on the left.
  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int rr = 0; rr < 4; ++rr) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += At(rr, k) * o.At(k, c);
        r.At(rr, c) = s;
      }
    return r;
  }
  // The bottom row is not read and there is no divide by w, so this suits affine matrices such as
  // those TRS makes, not perspective ones.
  Vec3 TransformPoint(Vec3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
  }
  // Leaves out the translation, as a direction has no position; scale still applies, so the length
  // may change.
  Vec3 TransformVector(Vec3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
  }
  // Translation * rotation (Euler degrees, applied Z, then X, then Y) * scale.
  static Mat4 TRS(Vec3 t, Vec3 eulerDeg, Vec3 s);
  Mat4 Inverse() const;  // general inverse; identity when singular
};

// Cosine and sine of an angle in degrees, exact at quarter turns: sin(180°) in floats is not 0,
// and a panel turned half round would no longer be drawn as an axis-aligned picture.
inline void CosSinDegrees(float degrees, float& c, float& s) {
  // fmod keeps the sign, so negative angles are shifted up: -90 becomes 270, quarter 3, which
  // gives cosine 0 and sine -1.
  float turn = std::fmod(degrees, 360.f);
  if (turn < 0) turn += 360;
  static constexpr float kQuarter[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  // The range is tested before the cast because converting a NaN to int is undefined, and fmod of
  // an infinity is NaN too. It also catches a tiny negative angle such as -1e-9, where adding 360
  // rounds to 360 itself and the index would be 4.
  const int quarter = turn >= 0 && turn < 360 ? int(turn / 90) : -1;  // -1: not a number
  if (quarter >= 0 && quarter < 4 && turn == float(quarter) * 90) {
    c = kQuarter[quarter][0];
    s = kQuarter[quarter][1];
    return;
  }
  c = std::cos(degrees * kDeg2Rad);
  s = std::sin(degrees * kDeg2Rad);
}

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is a millionth of the larger magnitude, but at least 1e-6 so that values near zero
// can still match. For 1000 and 1000.0005 it is about 0.001, so they count as equal; a NaN matches
// nothing.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace engine
