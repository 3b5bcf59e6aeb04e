#pragma once
// What both sides of the particle benchmark hold and draw: 10,000 live particles on a 2208 by
// 1242 target seen by an orthographic camera of half-height 6.21 (100 pixels a unit), each with
// its own position, velocity, size, turn and colour, a 32-pixel soft dot, gravity, colour and size
// over life. Lives are long, speeds small, so the picture stays the same whatever the number of
// benchmark rounds.
#include <cmath>
#include <cstdint>
#include <vector>

namespace benchparticles {

constexpr int kWidth = 2208;
constexpr int kHeight = 1242;
constexpr int kParticles = 10000;
constexpr float kOrthoSize = 6.21f;
constexpr float kPixelsPerUnit = kHeight / (2 * kOrthoSize);
constexpr int kDot = 32;
constexpr float kGravity = 9.81f * 0.001f;  // gravityModifier 0.001
constexpr float kLife = 1e6f;
// Over life: the colour goes from white to half-transparent gold, the size from 1 to 0.5.
constexpr float kEndColor[4] = {1.f, 0.85f, 0.4f, 0.5f};
constexpr float kEndSize = 0.5f;

struct Seed {
  float x, y, vx, vy, size, rotation, spin;
  uint8_t r, g, b, a;
};

inline std::vector<Seed> Seeds() {
  std::vector<Seed> out;
  uint32_t s = 2024;
  auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) / float(1u << 24);
  };
  for (int i = 0; i < kParticles; ++i) {
    Seed p;
    p.x = (next() - 0.5f) * 20;
    p.y = (next() - 0.5f) * 11;
    p.vx = (next() - 0.5f) * 0.1f;
    p.vy = (next() - 0.5f) * 0.1f;
    p.size = 0.1f + next() * 0.3f;
    p.rotation = next() * 360;
    p.spin = (next() - 0.5f) * 90;
    p.r = uint8_t(128 + next() * 127);
    p.g = uint8_t(128 + next() * 127);
    p.b = uint8_t(128 + next() * 127);
    p.a = uint8_t(160 + next() * 95);
    out.push_back(p);
  }
  return out;
}

// 0xAARRGGBB, straight alpha: white with a soft round edge.
inline std::vector<uint32_t> DotPixels() {
  std::vector<uint32_t> px(kDot * kDot);
  for (int y = 0; y < kDot; ++y)
    for (int x = 0; x < kDot; ++x) {
      float dx = (x + 0.5f) / kDot * 2 - 1, dy = (y + 0.5f) / kDot * 2 - 1;
      float f = 1 - std::sqrt(dx * dx + dy * dy);
      f = f < 0 ? 0 : f;
      uint32_t a = uint32_t(std::lround(f * f * (3 - 2 * f) * 255));
      px[y * kDot + x] = (a << 24) | 0xFFFFFF;
    }
  return px;
}

}  // namespace benchparticles
