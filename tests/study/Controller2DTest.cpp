// The road's ray-cast mover against a hand-built road: floors, walls, slopes, one-way platforms,
// triggers and the mover's own box. The clock is stepped by hand (60 frames a second).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "study/Controller2D.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using zuvo::Controller2D;

namespace {

// Road and character sit on different layers so that a mask of 1 << 0 lets the rays see the road
// but not the box they start in. One test below puts both in the mask on purpose.
constexpr int kRoadLayer = 0;
constexpr int kPlayerLayer = 8;
constexpr float kDeg = 3.14159265f / 180.f;

// The fixture builds a road from boxes and ramps, puts a unit box with the mover on it, and calls
// Move directly. Move acts at once, so position and collision flags are read right after it;
// frames are stepped only to start the mover or to let its delayed reset run out. Objects made
// through Made are remembered, so Clear can empty the world between the rows of a table.
class Controller2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStdout(false);
    Controller2D::Register();
    // The result is not needed; the call comes before a test adds its first collider.
    engine::Physics2D::For(engine);
  }

  // A solid box of the road.
  GameObject* Solid(Vec3 center, Vec2 size, const char16_t* tag = nullptr, bool trigger = false) {
    auto* g = Made(GameObject::Create(u"Road"));
    g->SetPosition(center);
    g->SetLayer(kRoadLayer);
    if (tag) g->SetTag(tag);
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return g;
  }
  // A floor whose top is at y = 0.
  void Floor() { Solid({0, -0.5f, 0}, {40, 1}); }
  // A ramp rising to the right from (x0, 0) at `degrees`, `run` wide.
  void Ramp(float x0, float degrees, float run) {
    auto* g = Made(GameObject::Create(u"Ramp"));
    g->SetLayer(kRoadLayer);
    // A right triangle with its upright side on the right. Ramp(2, 45, 4) gives (2, 0), (6, 0),
    // (6, 4), so its surface is y = x - 2.
    g->AddComponent<engine::PolygonCollider2D>()->SetPoints(
        {{x0, 0}, {x0 + run, 0}, {x0 + run, run * std::tan(degrees * kDeg)}});
  }
  // The character: a unit box on its own layer, the mover started.
  Controller2D* Mover(Vec3 at, int mask = 1 << kRoadLayer, bool started = true) {
    auto* g = Made(GameObject::Create(u"Player"));
    g->SetPosition(at);
    g->SetLayer(kPlayerLayer);
    g->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    auto* c = g->AddComponent<Controller2D>();
    c->collisionMask = mask;
    // One frame lets the mover start. It comes after the mask and the box are set, so both are in
    // place by then.
    if (started) engine.StepFrames(1);
    return c;
  }
  static Vec3 At(Controller2D* c) { return c->gameObject()->Position(); }
  GameObject* Made(GameObject* g) {
    made_.emplace_back(g);
    return g;
  }
  // Takes down the road and the character between the rows of a table.
  void Clear() {
    // Destroyed at once and not at the end of a frame, so the next row cannot hit colliders of the
    // last. A reference whose object is already gone is skipped.
    for (auto& g : made_)
      if (g) engine::DestroyImmediate(g.Get());
    made_.clear();
  }

  std::vector<engine::Ref<GameObject>> made_;

  engine::Engine engine;
};

TEST_F(Controller2DTest, StartsWithTheDefaultsAndTheSpacingOfTheShrunkBox) {
  Controller2D* c = Mover({0, 5, 0});
  EXPECT_EQ(c->collisions.faceDir, 1);
  // The box is drawn in by 0.015 on each side, so 1 becomes 0.97, and four rays leave three gaps.
  // The corners below follow: 0.97 / 2 = 0.485 from the centre.
  EXPECT_NEAR(c->horizontalRaySpacing, 0.97f / 3, 1e-5);
  EXPECT_NEAR(c->verticalRaySpacing, 0.97f / 3, 1e-5);
  c->UpdateRaycastOrigins();
  EXPECT_NEAR(c->raycastOrigins.bottomLeft.x, -0.485f, 1e-5);
  EXPECT_NEAR(c->raycastOrigins.topRight.y, 5.485f, 1e-5);
}

TEST_F(Controller2DTest, RegisteredWithTheFieldsASceneSets) {
  const engine::ComponentType* type = engine::ComponentType::Find("Controller2D");
  ASSERT_TRUE(type);
  std::vector<std::string> names;
  for (const auto& f : type->Fields()) names.push_back(f.name);
  // Order counts as well as spelling: adding, renaming or moving a registered field fails here.
  EXPECT_EQ(names, (std::vector<std::string>{"collisionMask", "horizontalRayCount",
                                             "verticalRayCount", "maxClimbAngle",
                                             "maxDescendAngle", "checkGroundAheadLength",
                                             "HandlePhysic"}));
  EXPECT_TRUE(engine::ComponentType::Find("RaycastController"));
}

TEST_F(Controller2DTest, ARestingBoxStaysAndKeepsBelow) {
  Floor();
  Controller2D* c = Mover({0, 0.5f, 0});
  // Repeated so that a small sinking or creeping per move would add up and show.
  for (int i = 0; i < 3; ++i) {
    c->Move({0, -0.2f, 0});
    EXPECT_NEAR(At(c).y, 0.5f, 1e-4);
    EXPECT_TRUE(c->collisions.below);
    EXPECT_FALSE(c->collisions.above);
    EXPECT_TRUE(c->collisions.isGrounedAhead);
  }
  // The last argument says the box stands on a platform; below must be reported although the move
  // has no downward part.
  c->Move({0, 0, 0}, true);
  EXPECT_TRUE(c->collisions.below) << "standing on a platform";
}

TEST_F(Controller2DTest, AMoveBeforeTheFirstFrameStillMeetsTheFloor) {
  Floor();
  Controller2D* c = Mover({0, 0.5f, 0}, 1 << kRoadLayer, false);
  // No frame has run since the mover was added, so whatever Move needs must be ready without one.
  c->Move({0, -0.2f, 0});
  EXPECT_NEAR(At(c).y, 0.5f, 1e-4);
  EXPECT_TRUE(c->collisions.below);
}

struct WallRow {
  const char* name;
  float step;  // along x
  float wallX;
  float expectX;
  bool left, right;
};

TEST_F(Controller2DTest, WallsStopTheBoxAtSkinDistance) {
  // The wall is centred at 2 and 1 wide, so its face is at 1.5 and a box of half width 0.5 stops
  // at 1, though it asked for 2. In the last row the box's edge only reaches 1.0 and the wall is
  // not reported.
  const WallRow rows[] = {
      {"right", 2, 2, 1, false, true},
      {"left", -2, -2, -1, true, false},
      {"short of the wall", 0.5f, 2, 0.5f, false, false},
  };
  for (const WallRow& r : rows) {
    SCOPED_TRACE(r.name);
    Floor();
    Solid({r.wallX, 2, 0}, {1, 4});
    Controller2D* c = Mover({0, 0.5f, 0});
    c->Move({r.step, -0.1f, 0});
    EXPECT_NEAR(At(c).x, r.expectX, 1e-4);
    EXPECT_NEAR(At(c).y, 0.5f, 1e-4);
    EXPECT_EQ(c->collisions.left, r.left);
    EXPECT_EQ(c->collisions.right, r.right);
    EXPECT_EQ(c->collisions.faceDir, r.step > 0 ? 1 : -1);
    Clear();
  }
}

struct ProbeRow {
  const char* name;
  int faceDir;
  // Negative puts the wall the same distance behind the box.
  float gap;  // between the box and the wall on its facing side
  bool touched;
};

TEST_F(Controller2DTest, AStandingBoxProbesTowardsItsFacing) {
  const ProbeRow rows[] = {
      {"right, within the probe", 1, 0.05f, true},
      {"right, beyond it", 1, 0.07f, false},
      {"left, within", -1, 0.05f, true},
      {"left, wall behind", 1, -0.05f, false},
  };
  for (const ProbeRow& r : rows) {
    SCOPED_TRACE(r.name);
    // A negative gap flips the side: facing 1 with gap -0.05 puts the wall on the left.
    const float side = r.gap >= 0 ? static_cast<float>(r.faceDir) : -static_cast<float>(r.faceDir);
    // Half the box, the gap and half the wall: for 0.05 the centre is at 1.05 and the near face at
    // 0.55, with the box's edge at 0.5.
    Solid({side * (0.5f + std::abs(r.gap) + 0.5f), 0, 0}, {1, 4});
    Controller2D* c = Mover({0, 0, 0});
    c->collisions.faceDir = r.faceDir;
    // The move is zero, yet a wall within reach is reported and the box drawn up to it, so x ends
    // at the gap itself.
    c->Move({0, 0, 0});
    EXPECT_EQ(c->collisions.left || c->collisions.right, r.touched);
    if (r.touched) {
      EXPECT_EQ(c->collisions.right, r.faceDir == 1);
      EXPECT_NEAR(At(c).x, r.faceDir * r.gap, 1e-4) << "stands against the wall";
    }
    Clear();
  }
}

TEST_F(Controller2DTest, AFortyFiveDegreeSlopeIsClimbedAndEightyOneBlocks) {
  Floor();
  Ramp(2, 45, 4);
  // The box's right edge is at 1.99, 0.01 short of the ramp's foot.
  Controller2D* c = Mover({1.49f, 0.5f, 0});
  c->Move({0.2f, -0.01f, 0});  // reaches the slope
  EXPECT_TRUE(c->collisions.climbingSlope);
  // The first move spends part of its length on the flat, so the climb is measured from here, with
  // the box already on the slope.
  const Vec3 before = At(c);
  const float m = 0.2f;
  c->Move({m, -0.01f, 0});
  EXPECT_TRUE(c->collisions.climbingSlope);
  EXPECT_TRUE(c->collisions.below);
  EXPECT_NEAR(c->collisions.slopeAngle, 45, 1e-3);
  // The asked distance is walked along the slope, not across: 0.2 at 45 degrees gives about 0.141
  // sideways and 0.141 up.
  EXPECT_NEAR(At(c).x - before.x, std::cos(45 * kDeg) * m, 1e-4);
  EXPECT_NEAR(At(c).y - before.y, std::sin(45 * kDeg) * m, 1e-4);
  EXPECT_FALSE(c->collisions.right);

  Clear();
  Floor();
  // Even 1 wide, this ramp is over 6 high, so the box cannot get past its top.
  Ramp(2, 81, 1);
  c = Mover({1.49f, 0.5f, 0});
  const float x0 = At(c).x;
  c->Move({m, -0.01f, 0});
  EXPECT_FALSE(c->collisions.climbingSlope);
  EXPECT_TRUE(c->collisions.right);
  // Only the 0.01 up to the foot is left to travel.
  EXPECT_LT(At(c).x - x0, 0.02f) << "stops at the foot of the slope";
  EXPECT_NEAR(At(c).y, 0.5f, 1e-4);
}

TEST_F(Controller2DTest, ASlopeIsWalkedDown) {
  Ramp(2, 45, 4);
  // The box's lower right corner on the slope (y = x - 2), walking left, downhill.
  Controller2D* c = Mover({4, 3, 0});
  // The downward part is kept tiny but still counts: it is added to the slope's drop, so y falls
  // by about 0.0707 + 0.0001.
  const float m = 0.1f, g = 1e-4f;
  c->Move({-m, -g, 0});
  EXPECT_TRUE(c->collisions.descendingSlope);
  EXPECT_TRUE(c->collisions.below);
  EXPECT_NEAR(c->collisions.slopeAngle, 45, 1e-3);
  EXPECT_NEAR(At(c).x - 4, -std::cos(45 * kDeg) * m, 1e-4);
  EXPECT_NEAR(At(c).y - 3, -std::sin(45 * kDeg) * m - g, 1e-4);
  EXPECT_EQ(c->collisions.faceDir, -1);
}

TEST_F(Controller2DTest, OneWayPlatformsFromAboveBelowAndDroppedThrough) {
  // Platform 2 .. 2.2 high; a box resting on it stands at 2.7.
  Solid({0, 2.1f, 0}, {4, 0.2f}, u"Through");
  Controller2D* c = Mover({0, 3.2f, 0});
  // The centre goes 3.0, 2.8, then stops at 2.7; the fourth move must leave it there.
  for (int i = 0; i < 4; ++i) c->Move({0, -0.2f, 0});
  EXPECT_NEAR(At(c).y, 2.7f, 1e-4) << "landed from above";
  EXPECT_TRUE(c->collisions.below);

  c->gameObject()->SetPosition({0, 1, 0});
  // Eight steps of 0.25 lift the box from 1 to 3, where its underside at 2.5 is clear of the
  // platform's top at 2.2.
  for (int i = 0; i < 8; ++i) {
    c->Move({0, 0.25f, 0});
    EXPECT_FALSE(c->collisions.above);
  }
  EXPECT_NEAR(At(c).y, 3, 1e-4) << "passed from below";

  c->gameObject()->SetPosition({0, 2.7f, 0});
  // The second argument is the player's input; holding down is what asks for the drop.
  c->Move({0, -0.1f, 0}, {0, -1});
  EXPECT_TRUE(c->collisions.fallingThroughPlatform);
  EXPECT_FALSE(c->collisions.below);
  EXPECT_NEAR(At(c).y, 2.6f, 1e-4) << "dropped";

  // Back above the platform with the flag still set. Moves take no time on the stepped clock, so
  // no time has passed since the drop.
  c->gameObject()->SetPosition({0, 2.8f, 0});
  c->Move({0, -0.2f, 0});
  EXPECT_NEAR(At(c).y, 2.6f, 1e-4) << "still falling through, no input needed";
  engine.StepFrames(27);  // 0.45 s
  EXPECT_TRUE(c->collisions.fallingThroughPlatform);
  // 32 frames in all, about 0.53 s: the flag must hold at 0.45 s and be gone by now.
  engine.StepFrames(5);
  EXPECT_FALSE(c->collisions.fallingThroughPlatform);

  c->gameObject()->SetPosition({0, 2.8f, 0});
  // The same place and move as during the fall, but now the platform stops the box.
  c->Move({0, -0.2f, 0});
  EXPECT_NEAR(At(c).y, 2.7f, 1e-4) << "landable again";
  EXPECT_TRUE(c->collisions.below);

  c->Move({0, -0.1f, 0}, {0, -1});
  ASSERT_TRUE(c->collisions.fallingThroughPlatform);
  // Disabling takes the pending reset away, so the flag has to be cleared right here or it would
  // stay set.
  c->SetEnabled(false);
  EXPECT_FALSE(c->collisions.fallingThroughPlatform) << "its delayed reset went with the disable";
  c->SetEnabled(true);
  // About 0.67 s, past the time the dropped reset would have come due.
  engine.StepFrames(40);
}

TEST_F(Controller2DTest, AnOrdinaryPlatformIsNotDroppedThrough) {
  // The same platform without the tag: input alone must not open it.
  Solid({0, 2.1f, 0}, {4, 0.2f});
  Controller2D* c = Mover({0, 2.7f, 0});
  c->Move({0, -0.1f, 0}, {0, -1});
  EXPECT_NEAR(At(c).y, 2.7f, 1e-4);
  EXPECT_FALSE(c->collisions.fallingThroughPlatform);
}

TEST_F(Controller2DTest, WithoutPhysicsTheBoxMovesThroughEverything) {
  Floor();
  Solid({2, 2, 0}, {1, 4});
  Controller2D* c = Mover({0, 0.5f, 0});
  c->HandlePhysic = false;
  // The box ends beyond the wall, which spans 1.5 to 2.5, and below the floor's top, with no flag
  // raised.
  c->Move({3, -1, 0});
  EXPECT_NEAR(At(c).x, 3, 1e-5);
  EXPECT_NEAR(At(c).y, -0.5f, 1e-5);
  EXPECT_FALSE(c->collisions.right || c->collisions.below);
}

TEST_F(Controller2DTest, WithoutABoxItOnlyTranslates) {
  Floor();
  // Built by hand because Mover would add the box that this test leaves out.
  auto* g = Made(GameObject::Create(u"Player"));
  g->SetLayer(kPlayerLayer);
  auto* c = g->AddComponent<Controller2D>();
  engine.StepFrames(1);
  c->Move({0.5f, -0.25f, 0});
  EXPECT_NEAR(At(c).x, 0.5f, 1e-6);
  EXPECT_NEAR(At(c).y, -0.25f, 1e-6) << "no rays from its feet, no push out of the floor";
  EXPECT_FALSE(c->collisions.below);
}

struct PassRow {
  const char* name;
  bool trigger;
  int mask;
};

TEST_F(Controller2DTest, TriggersAndTheMoversOwnBoxNeverBlock) {
  const PassRow rows[] = {
      {"trigger on a blocking layer", true, 1 << kRoadLayer},
      {"own layer in the mask", false, engine::kAllLayers},
  };
  for (const PassRow& r : rows) {
    SCOPED_TRACE(r.name);
    Floor();
    if (r.trigger) Solid({2, 2, 0}, {1, 4}, nullptr, true);
    Controller2D* c = Mover({0, 0.5f, 0}, r.mask);
    // In the trigger row the path to 3 leads right through the wall's place at 1.5 to 2.5.
    c->Move({3, -0.1f, 0});
    EXPECT_NEAR(At(c).x, 3, 1e-4);
    EXPECT_NEAR(At(c).y, 0.5f, 1e-4) << "the floor still holds";
    EXPECT_TRUE(c->collisions.below);
    EXPECT_FALSE(c->collisions.right);
    // An upward move would be stopped at once if the mover's own box counted as a ceiling.
    c->Move({0, 0.3f, 0});
    EXPECT_NEAR(At(c).y, 0.8f, 1e-4) << "nothing above";
    EXPECT_FALSE(c->collisions.above);
    Clear();
  }
}

}  // namespace
