#include "engine/physics/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

float AreaOf(const std::vector<std::vector<Vec2>>& pieces) {
  float a = 0;
  for (auto& p : pieces) a += ConvexDecomposition::SignedArea2(p) * 0.5f;
  return a;
}

struct Row {
  const char* name;
  std::vector<Vec2> polygon;
  size_t minPieces, maxPieces;
  float area;
  bool hull;
};

TEST(ConvexDecomposition, SplitsIntoConvexCounterClockwisePiecesOfAtMostEightPoints) {
  std::vector<Vec2> circle12;
  for (int i = 0; i < 12; ++i)
    circle12.push_back({std::cos(i * 0.5235988f), std::sin(i * 0.5235988f)});
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 0.4f : 1.0f, a = i * 0.6283185f;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  const Row rows[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1, 1, false},
      {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1, 1, false},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 4, 3, false},
      {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3, 6, 7, false},
      {"12-gon", circle12, 2, 3, 3, false},
      {"star", star, 5, 10, 0, false},
      {"repeated and straight points",
       {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
       1,
       1,
       1,
       false},
      {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1, 1, 1, true},
      {"crossing", {{0, 0}, {2, 2}, {2, 0}, {0, 1}}, 1, 1, 3, true},
      {"a line", {{0, 0}, {1, 1}, {2, 2}}, 0, 0, 0, false},
      {"two points", {{0, 0}, {1, 1}}, 0, 0, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto r = ConvexDecomposition::Decompose(row.polygon);
    EXPECT_EQ(r.selfIntersecting, row.hull);
    EXPECT_GE(r.pieces.size(), row.minPieces);
    EXPECT_LE(r.pieces.size(), row.maxPieces);
    for (auto& p : r.pieces) {
      EXPECT_LE(p.size(), 8u);
      EXPECT_GE(p.size(), 3u);
      EXPECT_TRUE(ConvexDecomposition::IsConvex(p));
      EXPECT_GT(ConvexDecomposition::SignedArea2(p), 0) << "counter-clockwise";
    }
    if (row.area > 0) {
      EXPECT_NEAR(AreaOf(r.pieces), row.area, 1e-4);
    }
  }
}

TEST(ConvexDecomposition, TheStarKeepsItsArea) {
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 0.4f : 1.0f, a = i * 0.6283185f;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  auto r = ConvexDecomposition::Decompose(star);
  EXPECT_NEAR(AreaOf(r.pieces), ConvexDecomposition::SignedArea2(star) * 0.5f, 1e-4);
}

}  // namespace
