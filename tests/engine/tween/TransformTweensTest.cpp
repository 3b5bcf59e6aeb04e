/*
 * Tests tweens that move, scale and rotate a game object, along with jumps, punches, shakes and
 * paths. Each test uses the object made by the fixture, makes one or more tweens on it and steps
 * the engine, mostly in frames of 1/64 s, comparing the transform part way and at the end. Linear
 * easing is set where a value in mid-flight is checked, so the expected number follows from the
 * share of time passed. The last tests cover the bond between a tween and its object: destruction,
 * a refused change of target, and a null object.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Compares each component on its own, so a failure shows which axis is off.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Log::ClearRecent();
    object = GameObject::Create(u"object");
  }
  // The limit of 20 simulated seconds keeps a tween that never ends from hanging the run.
  void RunOut(const Tween& t, double seconds = 20) {
    for (int i = 0; t.IsActive() && i < seconds * 64; ++i) engine.Step(1.0 / 64);
  }
  // Whole frames of 1/64 s add up without rounding, so 32 frames are exactly half a second.
  void Frames(int n) { engine.StepFrames(n, 1.0 / 64); }

  Engine engine;
  GameObject* object = nullptr;
};

TEST_F(TransformTweensTest, MovesInWorldAndLocalSpace) {
  GameObject* parent = GameObject::Create(u"parent");
  parent->SetLocalPosition({100, 0, 0});
  parent->SetLocalScale({2, 2, 1});
  // With false the object keeps its local position of 0, so it starts at the parent's world
  // position, (100, 0, 0).
  object->SetParent(parent, false);
  Tween world = TweenMove(object, {110, 10, 0}, 1).SetEase(Ease::Linear);
  Frames(32);
  ExpectNear(object->Position(), {105, 5, 0});
  RunOut(world);
  ExpectNear(object->Position(), {110, 10, 0});
  // The parent's offset and scale undone: (110 - 100) / 2 = 5 and 10 / 2 = 5.
  ExpectNear(object->LocalPosition(), {5, 5, 0});

  RunOut(TweenLocalMove(object, {1, 2, 3}, 0.5f));
  ExpectNear(object->LocalPosition(), {1, 2, 3});
}

TEST_F(TransformTweensTest, OneAxisMovesLeaveTheOtherAxesToOtherTweens) {
  object->SetLocalPosition({0, 0, 7});
  TweenLocalMoveX(object, 10, 1).SetEase(Ease::Linear);
  Tween y = TweenLocalMoveY(object, -4, 0.5f).SetEase(Ease::Linear);
  // After 0.5 s x is halfway, y has finished, and z still holds its 7. A tween that wrote the
  // whole position would overwrite the others' axes.
  Frames(32);
  ExpectNear(object->LocalPosition(), {5, -4, 7});
  // The object has no parent, so this world move along z shows up unchanged in the local position.
  TweenMoveZ(object, 1, 0.5f).SetEase(Ease::Linear);
  Frames(32);
  ExpectNear(object->LocalPosition(), {10, -4, 1});
}

TEST_F(TransformTweensTest, ScaleAbsoluteUniformAndRelative) {
  object->SetLocalScale({2, 2, 2});
  RunOut(TweenScale(object, Vec3{1, 3, 1}, 0.25f));
  ExpectNear(object->LocalScale(), {1, 3, 1});
  RunOut(TweenScale(object, 0.5f, 0.25f));
  ExpectNear(object->LocalScale(), {0.5f, 0.5f, 0.5f});
  // Relative: the value is added to the current scale, 0.5 - 0.1 = 0.4, and is not the scale to
  // reach.
  RunOut(TweenScale(object, -0.1f, 0.25f).SetRelative());
  ExpectNear(object->LocalScale(), {0.4f, 0.4f, 0.4f});
  RunOut(TweenScaleY(object, 2, 0.25f));
  ExpectNear(object->LocalScale(), {0.4f, 2, 0.4f});
}

// The press animation of a button: 0.8 of its scale and back in 0.08 s.
TEST_F(TransformTweensTest, APressShrinksAndComesBackToItsScale) {
  object->SetLocalScale({1.5f, 1.5f, 1});
  bool done = false;
  Tween press = TweenScale(object, object->LocalScale() * 0.8f, 0.04f)
                    .SetEase(Ease::InOutQuart)
                    .SetLoops(2, LoopType::Yoyo)
                    .OnComplete([&] { done = true; });
  // The duration counts both loops, 2 * 0.04 s.
  EXPECT_FLOAT_EQ(press.Duration(), 0.08f);
  float smallest = 2;
  for (int i = 0; i < 5; ++i) {
    engine.Step(1.0 / 60);
    smallest = std::min(smallest, object->LocalScale().x);
  }
  // The turning point at 0.04 s falls between two frames (0.033 and 0.05), so the smallest scale
  // seen is only near 1.5 * 0.8 = 1.2.
  EXPECT_NEAR(smallest, 1.2f, 0.1f);
  EXPECT_TRUE(done);  // 5 frames of 1/60 s pass 0.08 s
  ExpectNear(object->LocalScale(), {1.5f, 1.5f, 1});
}

TEST_F(TransformTweensTest, AYoyoMoveEndsWhereItBegan) {
  object->SetLocalPosition({1, 2, 0});
  RunOut(TweenLocalMove(object, {9, 9, 0}, 0.3f).SetLoops(2, LoopType::Yoyo));
  ExpectNear(object->LocalPosition(), {1, 2, 0});
}

TEST_F(TransformTweensTest, RotationTakesTheShortWayOrTheLongOne) {
  struct Row {
    const char* name;
    float from, to;
    RotateMode mode;
    // Angles are not wrapped into 0..360. From 350 to 10 the short way adds 20 and ends at 370;
    // from 10 to 300 it subtracts 70 and ends at -60. Beyond360 takes the plain difference, so 350
    // to 10 turns back by 340 and passes 180.
    float halfway, end;
  } rows[] = {
      {"shortest across zero", 350, 10, RotateMode::Shortest, 360, 370},
      {"shortest backwards", 10, 300, RotateMode::Shortest, -25, -60},
      {"beyond 360: one full turn", 0, -360, RotateMode::Beyond360, -180, -360},
      {"beyond 360: the long way", 350, 10, RotateMode::Beyond360, 180, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    object->SetLocalEulerAngles({0, 0, row.from});
    Tween t = TweenLocalRotate(object, {0, 0, row.to}, 1, row.mode).SetEase(Ease::Linear);
    Frames(32);
    EXPECT_NEAR(object->LocalEulerAngles().z, row.halfway, 1e-3f);
    RunOut(t);
    EXPECT_NEAR(object->LocalEulerAngles().z, row.end, 1e-3f);
  }
}

TEST_F(TransformTweensTest, AnEndlessIncrementalRotationTurnsForEver) {
  // Each loop starts from where the previous one ended, so the angle keeps growing by a full turn
  // every 0.5 s and does not jump back.
  Tween spin = TweenRotate(object, {0, 0, -360}, 0.5f, RotateMode::Beyond360)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Incremental);
  Frames(16);
  EXPECT_NEAR(object->RotationZ(), -180, 1e-3f);
  Frames(64 + 16);
  EXPECT_NEAR(object->RotationZ(), -1080, 1e-3f);  // three turns after 1.5 s
  EXPECT_TRUE(spin.IsPlaying());
  Frames(64 * 30);
  // 31.5 s in all make 63 turns, or -22680 degrees. Neighbouring floats are about 0.002 apart
  // there, hence the wider tolerance.
  EXPECT_NEAR(object->RotationZ(), -360 * 63, 0.05f);
}

TEST_F(TransformTweensTest, WorldRotationFollowsTheParent) {
  GameObject* parent = GameObject::Create(u"parent");
  parent->SetLocalEulerAngles({0, 0, 30});
  object->SetParent(parent, false);
  RunOut(TweenRotate(object, {0, 0, 90}, 0.25f));
  EXPECT_NEAR(object->RotationZ(), 90, 1e-3f);
  // The parent contributes 30 of the 90 degrees, leaving 60 for the object itself.
  EXPECT_NEAR(object->LocalEulerAngles().z, 60, 1e-3f);
}

TEST_F(TransformTweensTest, JumpsLandOnTheTargetAfterTheirHops) {
  object->SetLocalPosition({0, 0, 0});
  // Two hops of height 2 within one second: each takes 0.5 s and covers 2 units of x, so the first
  // peaks at x = 1 and lands at x = 2.
  Tween jump = TweenLocalJump(object, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
  Frames(16);  // top of the first hop
  ExpectNear(object->LocalPosition(), {1, 2, 0});
  Frames(16);  // landing between the hops
  ExpectNear(object->LocalPosition(), {2, 0, 0});
  RunOut(jump);
  ExpectNear(object->LocalPosition(), {4, 0, 0});
}

TEST_F(TransformTweensTest, PunchesSwingOutAndComeBack) {
  object->SetLocalScale({1, 1, 1});
  Tween punch = TweenPunchScale(object, {0.5f, 0.5f, 0}, 0.5f, 10, 1);
  float largest = 0;
  // The limit of 64 frames is twice the length of the punch, so the check after the loop fails if
  // it has not ended by then.
  for (int i = 0; punch.IsActive() && i < 64; ++i) {
    engine.Step(1.0 / 64);
    largest = std::max(largest, object->LocalScale().x);
  }
  EXPECT_FALSE(punch.IsActive());
  EXPECT_GT(largest, 1.3f);
  // The punch is added to the starting scale of 1, so its 0.5 sets the upper bound. The check
  // before it makes sure most of that is reached.
  EXPECT_LE(largest, 1.5f + 1e-4f);
  ExpectNear(object->LocalScale(), {1, 1, 1});
}

TEST_F(TransformTweensTest, ShakesStayWithinTheirStrengthAndRepeatUnderASeed) {
  auto run = [&](uint64_t seed) {
    // Seeding comes before the tween is made, so any random numbers drawn for it from then on
    // repeat. The position is reset as well, because the trails are compared as absolute
    // positions.
    Random::Seed(seed);
    object->SetLocalPosition({10, 10, 0});
    std::vector<Vec3> trail;
    Tween shake = TweenShakePosition(object, 0.5f, {.strength = {5, 5, 0}, .vibrato = 10});
    for (int i = 0; shake.IsActive() && i < 64; ++i) {
      engine.Step(1.0 / 64);
      trail.push_back(object->LocalPosition());
    }
    return trail;
  };
  std::vector<Vec3> first = run(7);
  // Checked first because back() on an empty vector is undefined.
  ASSERT_FALSE(first.empty());
  ExpectNear(first.back(), {10, 10, 0});
  float reach = 0;
  for (Vec3 p : first) {
    EXPECT_LE(std::fabs(p.x - 10), 5 + 1e-4f);
    EXPECT_LE(std::fabs(p.y - 10), 5 + 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 0);
    // The largest distance seen guards against a shake that barely moves and would pass the limits
    // above for that reason.
    reach = std::max(reach, Vec3::Distance(p, {10, 10, 0}));
  }
  EXPECT_GT(reach, 1);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST_F(TransformTweensTest, ARotationShakeWithSnappingKeepsWholeDegrees) {
  Random::Seed(3);
  object->SetLocalEulerAngles({0, 0, 0});
  // Strength is given for z alone, so x has to stay at 0 while z moves in whole degrees on every
  // frame.
  Tween shake =
      TweenShakeRotation(object, 0.2f, {.strength = {0, 0, 20}, .vibrato = 30, .snapping = true});
  for (int i = 0; shake.IsActive() && i < 64; ++i) {
    engine.Step(1.0 / 64);
    Vec3 e = object->LocalEulerAngles();
    EXPECT_FLOAT_EQ(e.z, std::round(e.z));
    EXPECT_FLOAT_EQ(e.x, 0);
  }
  EXPECT_FLOAT_EQ(object->LocalEulerAngles().z, 0);
}

TEST_F(TransformTweensTest, PathsPassThroughTheirPoints) {
  object->SetLocalPosition({0, 0, 0});
  // The object's own position is the first point of the path, so there are two stretches of length
  // 10 and half the time ends at the corner.
  Tween straight =
      TweenLocalPath(object, {{10, 0, 0}, {10, 10, 0}}, 1, PathType::Linear).SetEase(Ease::Linear);
  Frames(32);  // half the length: the corner
  ExpectNear(object->LocalPosition(), {10, 0, 0}, 1e-3f);
  RunOut(straight);
  ExpectNear(object->LocalPosition(), {10, 10, 0});

  // Starts from (10, 10, 0), where the first path ended. The two stretches mirror each other, so
  // half the time again falls on the middle point.
  Tween curved = TweenLocalPath(object, {{20, 10, 0}, {20, 20, 0}}, 1).SetEase(Ease::Linear);
  Frames(32);
  ExpectNear(object->LocalPosition(), {20, 10, 0}, 1e-3f);
  RunOut(curved);
  ExpectNear(object->LocalPosition(), {20, 20, 0});
}

TEST_F(TransformTweensTest, ATweenOnADestroyedObjectStopsWithoutTouchingIt) {
  Tween move = TweenLocalMoveX(object, 10, 1);
  Frames(8);
  DestroyImmediate(object);
  // The pointer now refers to a destroyed object, so it is cleared to keep later code from using
  // it.
  object = nullptr;
  EXPECT_NO_FATAL_FAILURE(Frames(8));
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TransformTweensTest, TheObjectStaysTheTarget) {
  GameObject* other = GameObject::Create(u"other");
  // The new target is refused with a message, because the tween writes to its object and has to
  // end with it.
  Tween move = TweenLocalMoveX(object, 10, 1).SetTarget(other);
  bool logged = false;
  for (auto& line : Log::Recent())
    logged |=
        line.find("[Tween] a transform tween keeps its object as target") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_TRUE(TweenManager::Of(engine).IsTweening(object));
  EXPECT_FALSE(TweenManager::Of(engine).IsTweening(other));
  move.SetLink(other);  // a link is fine: the move now dies with either
  DestroyImmediate(other);
  // One frame is enough for the tween to notice the destroyed link. Its own object is still alive
  // here, so the link alone ends it.
  Frames(1);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TransformTweensTest, ANullObjectGivesAnEmptyHandle) {
  Tween t = TweenMove(nullptr, {1, 1, 1}, 1);
  EXPECT_FALSE(t.IsActive());
  // Calls on an empty handle do nothing and can still be chained, so a caller need not test the
  // result first.
  t.SetEase(Ease::InQuad).Kill();
  bool logged = false;
  for (auto& line : Log::Recent())
    logged |= line.find("[TransformTweens] move without an object") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
