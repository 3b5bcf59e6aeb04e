/*
 * Checks the functions that shape tweened values, with no engine or tween involved: typed text,
 * counter text, punch and shake waypoints, hops and paths. Inputs are small enough to work out the
 * results by hand. PathAt takes the lengths that PathLengths made from the same points, so the two
 * are called as a pair.
 */
#include "engine/tween/TweenShapes.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(TweenShapesTest, TypedTextRows) {
  // From "abcdef" to "xy" at 0.5, one of the two new characters is typed and the length is midway
  // between 6 and 2. That gives four characters: "x", then "bcd" from the same places in the old
  // text.
  struct Row {
    const char* name;
    std::u16string from, to;
    float t;
    bool rich;
    std::u16string expected;
  } rows[] = {
      {"start shows the old text", u"abc", u"xyz", 0, false, u"abc"},
      {"equal lengths overwrite from the left", u"abcd", u"wxyz", 0.5f, false, u"wxcd"},
      {"a shorter text pulls the old one in", u"abcdef", u"xy", 0.5f, false, u"xbcd"},
      {"a longer text grows past the old one", u"ab", u"vwxyz", 0.6f, false, u"vwx"},
      {"the end is the new text", u"abcdef", u"xy", 1, false, u"xy"},
      {"progress past 1 stays at the end", u"", u"xy", 1.2f, false, u"xy"},
      {"a surrogate pair is one character", u"", u"a😀b", 0.5f, false, u"a😀"},
      {"tags count for nothing", u"", u"<b>ab</b>cd", 0.5f, true, u"<b>ab</b>"},
      {"tags are typed when rich text is off", u"", u"<b>ab", 0.4f, false, u"<b"},
      {"a lone '<' is a character", u"", u"a<b", 1.0f / 3, true, u"a"},
      {"old tags are dropped", u"<i>old</i>", u"new", 0, true, u"old"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TypedText(row.from, row.to, row.t, row.rich), row.expected);
  }
  // The four are the Chinese character, the line break, the unclosed '<' and the x.
  EXPECT_EQ(VisibleLength(u"<color=red>红</color>\n<x", true), 4u);
}

TEST(TweenShapesTest, CounterTextRows) {
  EXPECT_EQ(CounterText(2.5, 0), u"2");  // printf rounds half to even
  EXPECT_EQ(CounterText(3.49, 0), u"3");
  // A negative number that rounds to zero loses its minus sign.
  EXPECT_EQ(CounterText(-0.2, 0), u"0");
  EXPECT_EQ(CounterText(-0.001, 2), u"0.00");
  // 1.25 is exact in binary, so this is a true tie and goes to the even digit 2.
  EXPECT_EQ(CounterText(-1.25, 1), u"-1.2");
  EXPECT_EQ(CounterText(7, 2), u"7.00");
  EXPECT_EQ(CounterText(1, 40), u"1.000000000");  // decimals capped at 9
}

TEST(TweenShapesTest, PunchWaypointsStartAndEndAtZeroAndShrink) {
  auto points = PunchWaypoints({1, 0, 0}, 1, 10, 0.5f);
  ASSERT_EQ(points.size(), 11u);
  EXPECT_EQ(points.front(), Vec3{});
  EXPECT_EQ(points.back(), Vec3{});
  EXPECT_FLOAT_EQ(points[1].x, 1);
  EXPECT_LT(points[2].x, 0);  // swings back, elasticity halving it
  EXPECT_GT(points[2].x, -0.5f);
  // Compares points two apart, so swings on the same side are measured against each other. It
  // starts at 3 because point 0 is zero and nothing is smaller.
  for (size_t i = 3; i < points.size(); ++i)
    EXPECT_LT(std::fabs(points[i].x), std::fabs(points[i - 2].x));
  // Too short for the vibrato still gives one swing out and back.
  EXPECT_EQ(PunchWaypoints({1, 0, 0}, 0.01f, 10, 1).size(), 3u);
}

TEST(TweenShapesTest, ShakeWaypointsTurnAwayFromTheLastDirection) {
  Random::Seed(11);
  auto points = ShakeWaypoints({1, 1, 0}, 1, 20, 0, false);
  ASSERT_EQ(points.size(), 21u);
  // No randomness: every swing points exactly the other way.
  for (size_t i = 2; i + 1 < points.size(); ++i) {
    EXPECT_NEAR(points[i].x, -points[i - 1].x, 1e-4f);
    EXPECT_NEAR(points[i].y, -points[i - 1].y, 1e-4f);
  }
}

TEST(TweenShapesTest, WaypointsHopsAndPaths) {
  std::vector<Vec3> points = {{0, 0, 0}, {2, 0, 0}, {2, 4, 0}};
  // Waypoints share the time equally: 0.25 is halfway through the first of two segments.
  EXPECT_EQ(WaypointAt(points, 0.25f), (Vec3{1, 0, 0}));
  EXPECT_EQ(WaypointAt(points, 2), (Vec3{2, 4, 0}));
  EXPECT_EQ(WaypointAt({}, 0.5f), Vec3{});

  // Two hops take half the time each, so 0.25 is the top of the first and 0.5 its landing.
  EXPECT_FLOAT_EQ(HopHeight(0.25f, 2), 1);
  EXPECT_FLOAT_EQ(HopHeight(0.5f, 2), 0);
  EXPECT_FLOAT_EQ(HopHeight(1, 2), 0);
  EXPECT_FLOAT_EQ(HopHeight(0.5f, 0), 0);

  auto lengths = PathLengths(points);
  // Paths go by distance instead: segments of 2 and 4 put the corner at 2/6 of the whole.
  EXPECT_EQ(lengths, (std::vector<float>{0, 1.f / 3, 1}));
  EXPECT_EQ(PathAt(points, lengths, 1.f / 6, false), (Vec3{1, 0, 0}));
  for (bool curved : {false, true}) {
    SCOPED_TRACE(curved);
    Vec3 corner = PathAt(points, lengths, 1.f / 3, curved);
    EXPECT_NEAR(corner.x, 2, 1e-5f);
    EXPECT_NEAR(corner.y, 0, 1e-5f);
    EXPECT_EQ(PathAt(points, lengths, 1, curved), (Vec3{2, 4, 0}));
  }
  // A path of no length sits at its point.
  std::vector<Vec3> still = {{3, 3, 3}, {3, 3, 3}};
  EXPECT_EQ(PathAt(still, PathLengths(still), 0.5f, true), (Vec3{3, 3, 3}));
}

}  // namespace
