/*
 * Checks the easing curves against a table of reference values that holds one row for each curve.
 * The same table drives three tests: value and name at five sample times, exact end points, and
 * smoothness over a fine sweep of the range. Two further tests leave the table aside and cover the
 * optional curve parameters and the fallback for an ease value outside the enum. The checks call
 * free functions and keep no state between tests, so their order does not matter.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// One curve's expectations. The name has to equal what EaseName returns, and it also labels
// failures.
struct EaseRow {
  Ease ease;
  const char* name;
  float at[5];  // at t = 0, 0.25, 0.5, 0.75, 1
};

// From the published closed forms of the standard curves (overshoot 1.70158, elastic period 0.3,
// in-out elastic 0.45), computed in double precision.
const EaseRow kRows[] = {
    {Ease::Linear, "Linear", {0, 0.25, 0.5, 0.75, 1}},
    {Ease::InSine, "InSine", {0, 0.07612047, 0.2928932, 0.6173166, 1}},
    {Ease::OutSine, "OutSine", {0, 0.3826834, 0.7071068, 0.9238795, 1}},
    {Ease::InOutSine, "InOutSine", {0, 0.1464466, 0.5, 0.8535534, 1}},
    {Ease::InQuad, "InQuad", {0, 0.0625, 0.25, 0.5625, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.4375, 0.75, 0.9375, 1}},
    {Ease::InOutQuad, "InOutQuad", {0, 0.125, 0.5, 0.875, 1}},
    {Ease::InCubic, "InCubic", {0, 0.015625, 0.125, 0.421875, 1}},
    {Ease::OutCubic, "OutCubic", {0, 0.578125, 0.875, 0.984375, 1}},
    {Ease::InOutCubic, "InOutCubic", {0, 0.0625, 0.5, 0.9375, 1}},
    {Ease::InQuart, "InQuart", {0, 0.00390625, 0.0625, 0.3164062, 1}},
    {Ease::OutQuart, "OutQuart", {0, 0.6835938, 0.9375, 0.9960938, 1}},
    {Ease::InOutQuart, "InOutQuart", {0, 0.03125, 0.5, 0.96875, 1}},
    {Ease::InQuint, "InQuint", {0, 0.0009765625, 0.03125, 0.2373047, 1}},
    {Ease::OutQuint, "OutQuint", {0, 0.7626953, 0.96875, 0.9990234, 1}},
    {Ease::InOutQuint, "InOutQuint", {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InExpo, "InExpo", {0, 0.005524272, 0.03125, 0.1767767, 1}},
    {Ease::OutExpo, "OutExpo", {0, 0.8232233, 0.96875, 0.9944757, 1}},
    {Ease::InOutExpo, "InOutExpo", {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InCirc, "InCirc", {0, 0.03175416, 0.1339746, 0.3385622, 1}},
    {Ease::OutCirc, "OutCirc", {0, 0.6614378, 0.8660254, 0.9682458, 1}},
    {Ease::InOutCirc, "InOutCirc", {0, 0.0669873, 0.5, 0.9330127, 1}},
    {Ease::InBack, "InBack", {0, -0.06413656, -0.0876975, 0.1825903, 1}},
    {Ease::OutBack, "OutBack", {0, 0.8174097, 1.087697, 1.064137, 1}},
    {Ease::InOutBack, "InOutBack", {0, -0.09968184, 0.5, 1.099682, 1}},
    {Ease::InElastic, "InElastic", {0, -0.005524272, -0.015625, 0.08838835, 1}},
    {Ease::OutElastic, "OutElastic", {0, 0.9116117, 1.015625, 1.005524, 1}},
    {Ease::InOutElastic, "InOutElastic", {0, 0.01196944, 0.5, 0.9880306, 1}},
    {Ease::InBounce, "InBounce", {0, 0.02734375, 0.234375, 0.5273438, 1}},
    {Ease::OutBounce, "OutBounce", {0, 0.4726562, 0.765625, 0.9726562, 1}},
    {Ease::InOutBounce, "InOutBounce", {0, 0.1171875, 0.5, 0.8828125, 1}},
};

TEST(EaseTest, EveryCurveMatchesItsReferenceValues) {
  // Ties the table to the enum: a curve added without a row here fails at once instead of going
  // untested.
  ASSERT_EQ(std::size(kRows), static_cast<size_t>(kEaseCount));
  // Must stay in step with the columns of EaseRow::at, since both are read with the same index.
  const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (const EaseRow& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(EaseName(row.ease), row.name);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(ts[i]);
      // The tolerance is about 17 float steps just above 1, which leaves room for single-precision
      // rounding but not for a different formula.
      EXPECT_NEAR(Evaluate(row.ease, ts[i]), row.at[i], 2e-6f);
    }
  }
}

// The end points are exact, not merely close: a tween must land on its end value.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (const EaseRow& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Evaluate(row.ease, 0), 0.f);
    EXPECT_EQ(Evaluate(row.ease, 1), 1.f);
  }
}

// Walks each curve in steps of a thousandth and bounds the jump between neighbours, which catches
// a break between the pieces of a curve that the five table columns would miss.
TEST(EaseTest, CurvesAreContinuousOverTheWholeRange) {
  for (const EaseRow& row : kRows) {
    SCOPED_TRACE(row.name);
    float previous = Evaluate(row.ease, 0);
    for (int i = 1; i <= 1000; ++i) {
      float v = Evaluate(row.ease, i / 1000.f);
      // Being an ASSERT, it ends the test at the first bad value, before that value is stored as
      // the next step's reference.
      ASSERT_TRUE(std::isfinite(v));
      // Elastic curves swing hardest: about 0.1 per thousandth at their steepest.
      ASSERT_LT(std::fabs(v - previous), 0.12f) << "at t = " << i / 1000.f;
      previous = v;
    }
  }
}

TEST(EaseTest, BackAndElasticTakeTheirParameters) {
  // Overshoot 0 falls back to the default; a larger one dips further.
  EXPECT_FLOAT_EQ(Evaluate(Ease::InBack, 0.5f, 0), Evaluate(Ease::InBack, 0.5f, kDefaultOvershoot));
  // With t = 0.5 the curve is 0.25 * ((s + 1) * 0.5 - s): -0.25 for an overshoot s of 3, against
  // -0.0877 for the default.
  EXPECT_LT(Evaluate(Ease::InBack, 0.5f, 3), Evaluate(Ease::InBack, 0.5f));
  // Amplitude 2 swings past the end further than the default amplitude of 1.
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f, 2), Evaluate(Ease::OutElastic, 0.1f));
  // A longer period swings less often: the first overshoot comes later.
  EXPECT_NE(Evaluate(Ease::OutElastic, 0.3f, 1, 0.6f), Evaluate(Ease::OutElastic, 0.3f));
  // The exact landing on 1 has to hold for custom amplitude and period too.
  EXPECT_EQ(Evaluate(Ease::OutElastic, 1, 2, 0.6f), 1.f);
}

TEST(EaseTest, OutOfRangeEaseFallsBackToLinear) {
  // 200 lies far beyond the 31 curves of the table, so both lookups must check their index before
  // using it.
  EXPECT_EQ(EaseFunctionOf(static_cast<Ease>(200)), EaseFunctionOf(Ease::Linear));
  EXPECT_STREQ(EaseName(static_cast<Ease>(200)), "Linear");
}

}  // namespace
