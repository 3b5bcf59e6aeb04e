#pragma once
// The world both sides of the physics benchmark build: a floor and two walls, 1,000 boxes of 0.5
// in 20 rows of 50 that settle into a pile in contact, and a 10 x 10 grid of trigger zones over
// the pile. Sleep is off on both sides, so every step solves the whole pile.
#include <vector>

namespace benchphysics {

struct Rect {
  float x, y, w, h;
};

struct PileLayout {
  static constexpr int kColumns = 50;
  static constexpr int kRows = 20;
  static constexpr int kBoxes = kColumns * kRows;
  static constexpr int kZones = 100;
  static constexpr float kBox = 0.5f;

  std::vector<Rect> statics{{0, -0.5f, 40, 1}, {-14.5f, 10, 1, 22}, {14.5f, 10, 1, 22}};
  std::vector<Rect> boxes;
  std::vector<Rect> zones;

  PileLayout() {
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        boxes.push_back({-13.5f + c * 0.55f + (r % 2) * 0.1f, 0.3f + r * 0.55f, kBox, kBox});
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) zones.push_back({-12 + c * 2.6f, 0.6f + r * 1.05f, 1, 1});
  }
};

}  // namespace benchphysics
