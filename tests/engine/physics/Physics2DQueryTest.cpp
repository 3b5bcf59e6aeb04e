// Queries of the physics world: rays, line casts, box casts, circle and point overlaps, with layer
// masks, triggers and starts inside a shape.
#include <cmath>
#include <limits>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// Places bodiless boxes with Solid and puts rays, lines, boxes, circles and points to the world,
// comparing hits by object name through NameOf. No test here runs a physics step: the queries
// themselves pick up colliders and transforms changed since the last sync, except inside a
// QueryBatch. World switches such as the unit scale or trigger hits stay set for the rest of a
// test, so they are changed after the checks that need the default.
class Physics2DQueryTest : public physicstest::PhysicsFixture {
 protected:
  GameObject* Solid(const char16_t* name, Vec3 at, Vec2 size, int layer = 0) {
    auto* g = GameObject::Create(name);
    g->SetPosition(at);
    g->SetLayer(layer);
    g->AddComponent<BoxCollider2D>()->size = size;
    return g;
  }
  // A miss becomes "-", so a failed lookup shows up as a text mismatch and a null collider is not
  // dereferenced.
  static std::string NameOf(Collider2D* c) { return c ? ToUtf8(c->gameObject()->Name()) : "-"; }
  static std::string NameOf(const RaycastHit2D& h) { return NameOf(h.collider.Get()); }
};

TEST_F(Physics2DQueryTest, ARayHitsTheNearestShapeWithPointNormalAndDistance) {
  Solid(u"Near", {5, 0, 0}, {2, 2});
  Solid(u"Far", {10, 0, 0}, {2, 2});
  // Near is 2 wide around x = 5, so its left face is at 4 and its normal points back along the
  // ray. That is also why a ray of length 3.5 falls short.
  RaycastHit2D hit = World().Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(NameOf(hit), "Near");
  EXPECT_NEAR(hit.point.x, 4, 1e-4);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4);
  EXPECT_NEAR(hit.distance, 4, 1e-4);
  EXPECT_FALSE(World().Raycast({0, 0}, {1, 0}, 3.5f)) << "too short";
  EXPECT_FALSE(World().Raycast({0, 0}, {-1, 0}));
}

// The expected distance and normal are read only in rows where hit is true; the miss rows leave
// them at zero.
struct RayRow {
  const char* name;
  Vec2 origin, direction;
  float distance;
  int mask;
  bool hit;
  float expectDistance;
  Vec2 expectNormal;
};

TEST_F(Physics2DQueryTest, RaysFromInsideMaskedOutAndFarAway) {
  Solid(u"Wall", {0, 0, 0}, {2, 2}, 3);
  // The ground's top is at -9000 + 1 = -8999, so a ray from y = 5 travels 9004. The rows that use
  // it mask out layer 3, since the wall around the origin would stop them first.
  Solid(u"Ground", {0, -9000, 0}, {100, 2});
  // A ray that starts inside a shape reports distance 0 and a normal opposite to its direction, at
  // unit length: (1, 1) gives -0.7071 on both axes.
  const RayRow rows[] = {
      {"from inside", {0.2f, 0.1f}, {1, 0}, 10, kAllLayers, true, 0, {-1, 0}},
      {"from inside, diagonal",
       {0, 0},
       {1, 1},
       10,
       kAllLayers,
       true,
       0,
       {-0.70710678f, -0.70710678f}},
      {"wall's layer masked out", {-5, 0}, {1, 0}, 10, ~(1 << 3), false, 0, {}},
      {"10,000 down onto the ground", {0, 5}, {0, -1}, 10000, ~(1 << 3), true, 9004, {0, 1}},
      {"to infinity", {0, 5}, {0, -1}, Physics2D::kInfinity, ~(1 << 3), true, 9004, {0, 1}},
      {"no direction", {-5, 0}, {0, 0}, 10, kAllLayers, false, 0, {}},
      {"not a number", {std::nanf(""), 0}, {1, 0}, 10, kAllLayers, false, 0, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    RaycastHit2D hit = World().Raycast(row.origin, row.direction, row.distance, row.mask);
    // An assert rather than an expect, as the checks below make sense only if the hit is as
    // expected.
    ASSERT_EQ(static_cast<bool>(hit), row.hit);
    if (!row.hit) continue;
    EXPECT_NEAR(hit.distance, row.expectDistance, 1e-2);
    EXPECT_NEAR(hit.normal.x, row.expectNormal.x, 1e-4);
    EXPECT_NEAR(hit.normal.y, row.expectNormal.y, 1e-4);
  }
  // Switched off last, because the first two rows rely on starts inside a shape being hits.
  World().SetQueriesStartInColliders(false);
  EXPECT_FALSE(World().Raycast({0, 0}, {1, 0}, 10, kAllLayers)) << "leaving a shape is no hit";
}

TEST_F(Physics2DQueryTest, ALineCastListsEveryShapeOnTheLineByDistance) {
  // Created out of order, so a list in creation order would fail the checks below. Off spans y 2.5
  // to 3.5 and stays clear of the line.
  Solid(u"C", {9, 0, 0}, {1, 1});
  Solid(u"A", {3, 0, 0}, {1, 1});
  Solid(u"B", {6, 0, 0}, {1, 1});
  Solid(u"Off", {6, 3, 0}, {1, 1});
  auto hits = World().LinecastAll({0, 0}, {10, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(NameOf(hits[0]), "A");
  EXPECT_EQ(NameOf(hits[1]), "B");
  EXPECT_EQ(NameOf(hits[2]), "C");
  EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4);
  // The line ends at 5, beyond A (2.5 to 3.5) but short of B, which starts at 5.5.
  EXPECT_EQ(World().LinecastAll({0, 0}, {5, 0}).size(), 1u);
  // Nearest is measured from the line's start: coming from x = 10, C's right face at 9.5 is met
  // first.
  EXPECT_EQ(NameOf(World().Linecast({10, 0}, {0, 0})), "C");
}

TEST_F(Physics2DQueryTest, TriggersAreHitUnlessQueriesSkipThem) {
  auto* zone = Solid(u"Zone", {3, 0, 0}, {1, 1});
  zone->GetComponent<BoxCollider2D>()->isTrigger = true;
  EXPECT_EQ(NameOf(World().Raycast({0, 0}, {1, 0})), "Zone");
  EXPECT_EQ(NameOf(World().OverlapPoint({3, 0})), "Zone");
  World().SetQueriesHitTriggers(false);
  EXPECT_FALSE(World().Raycast({0, 0}, {1, 0}));
  EXPECT_EQ(World().OverlapPoint({3, 0}), nullptr);
}

TEST_F(Physics2DQueryTest, ABoxCastTurnedAQuarterFindsTheObstacleJustBelow) {
  // The cat game: a cast of the cat's bounds, turned 90 degrees, 0.1 down, against obstacles.
  const int obstacles = 8;
  // The cat spans y 0.7 to 1.3 and is on layer 0, outside the mask, so the cast does not find the
  // cat itself.
  GameObject* cat = Solid(u"Cat", {0, 1, 0}, {1, 0.6f});
  Solid(u"Obstacle", {0, 0.45f, 0}, {0.4f, 0.4f}, obstacles);
  Solid(u"Deep", {3, -0.3f, 0}, {0.4f, 0.4f}, obstacles);
  Bounds2D b = cat->GetComponent<BoxCollider2D>()->Bounds();
  RaycastHit2D hit = World().BoxCast(b.center, b.size, 90, {0, -1}, 0.1f, 1 << obstacles);
  ASSERT_TRUE(hit);
  EXPECT_EQ(NameOf(hit), "Obstacle");
  // Turned a quarter the box is 0.6 wide and 1 high: its bottom is at 0.5, the obstacle's top at
  // 0.65, so it starts overlapping.
  EXPECT_NEAR(hit.distance, 0, 1e-4);
  // Unturned, the 0.6-high box reaches 0.7 - 0.1 = 0.6: it meets the obstacle at 0.65 after 0.05.
  RaycastHit2D flat = World().BoxCast(b.center, b.size, 0, {0, -1}, 0.1f, 1 << obstacles);
  ASSERT_TRUE(flat);
  EXPECT_NEAR(flat.distance, 0.05f, 0.025f);
  EXPECT_NEAR(flat.normal.y, 1, 1e-3);
  // The gap is 0.7 - 0.65 = 0.05, more than this cast's 0.01.
  EXPECT_FALSE(World().BoxCast(b.center, b.size, 0, {0, -1}, 0.01f, 1 << obstacles));
  // The box sweeps y 0.35 to 0.55. The obstacle covers 0.25 to 0.65, while the deep one's top is
  // at -0.1.
  auto all = World().BoxCastAll({-5, 0.45f}, {0.2f, 0.2f}, 0, {1, 0}, 10, 1 << obstacles);
  ASSERT_EQ(all.size(), 1u) << "the deep one is lower than the swept box";
}

TEST_F(Physics2DQueryTest, OverlapCircleListsNearestFirst) {
  Solid(u"Far", {3, 0, 0}, {1, 1});
  Solid(u"Near", {1.2f, 0, 0}, {1, 1});
  Solid(u"Inside", {0, 0, 0}, {0.5f, 0.5f});
  Solid(u"Out", {0, 8, 0}, {1, 1});
  // Reach is measured to the shape and not to its centre: Far covers x 2.5 to 3.5 and so counts at
  // radius 3, while Out starts at y = 7.5. Inside covers the circle's centre and comes first.
  auto all = World().OverlapCircleAll({0, 0}, 3);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(NameOf(all[0]), "Inside");
  EXPECT_EQ(NameOf(all[1]), "Near");
  EXPECT_EQ(NameOf(all[2]), "Far");
  EXPECT_EQ(NameOf(World().OverlapCircle({0, 0}, 3)), "Inside");
  EXPECT_EQ(World().OverlapCircle({0, 0}, 3, 1 << 4), nullptr) << "masked";
  EXPECT_EQ(World().OverlapCircle({0, 20}, 1), nullptr);
}

TEST_F(Physics2DQueryTest, OverlapPointListsNearerTheCameraFirst) {
  Solid(u"Back", {0, 0, 5}, {2, 2});
  Solid(u"Front", {0, 0, -5}, {2, 2});
  // With z = -9 this one would head the list, so its absence shows that a disabled collider is
  // skipped.
  auto* off = Solid(u"Off", {0, 0, -9}, {2, 2});
  off->GetComponent<BoxCollider2D>()->SetEnabled(false);
  auto all = World().OverlapPointAll({0.5f, 0.5f});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(NameOf(all[0]), "Front");
  EXPECT_EQ(NameOf(all[1]), "Back");
  EXPECT_EQ(World().OverlapPoint({5, 5}), nullptr);
}

TEST_F(Physics2DQueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  auto* g = Solid(u"Moved", {0, 0, 0}, {1, 1});
  EXPECT_EQ(NameOf(World().OverlapPoint({0, 0})), "Moved");
  g->SetPosition({10, 0, 0});
  EXPECT_EQ(World().OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(NameOf(World().OverlapPoint({10, 0})), "Moved");
  // Grown to 4, the box spans x 8 to 12 and y -2 to 2; at size 1 it would have ended at 10.5 and
  // missed the point.
  g->GetComponent<BoxCollider2D>()->size = {4, 4};
  EXPECT_EQ(NameOf(World().OverlapPoint({11.5f, 1.5f})), "Moved") << "grown";
}

TEST_F(Physics2DQueryTest, QueriesWorkInAScaledWorld) {
  World().SetUnitScale(0.01f);
  Solid(u"Card", {500, 300, 0}, {120, 120});
  // Arguments and results stay in world units whatever the scale: the card's left face is at 500 -
  // 60 = 440.
  RaycastHit2D hit = World().Raycast({0, 300}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 440, 0.05f);
  EXPECT_NEAR(hit.point.x, 440, 0.05f);
  EXPECT_EQ(NameOf(World().OverlapPoint({550, 350})), "Card");
  EXPECT_EQ(NameOf(World().OverlapCircle({300, 300}, 150)), "Card");
  // The circle reaches x = 430 here, 10 short of the card; with radius 150 it reached 450.
  EXPECT_FALSE(World().OverlapCircle({300, 300}, 130));
  // The box's leading face starts at x = 50, so it travels 440 - 50 = 390.
  EXPECT_NEAR(World().BoxCast({0, 300}, {100, 100}, 0, {1, 0}, 1000).distance, 390, 3);
}

TEST_F(Physics2DQueryTest, AQueryBatchSyncsOnceWhenItBegins) {
  GameObject* wall = Solid(u"Wall", {5, 0, 0}, {2, 2});
  {
    // The world is synced as the batch opens and then left alone until it ends, so the move on the
    // next line goes unseen and the wall's face stays at 4.
    Physics2D::QueryBatch batch(World());
    wall->SetPosition({8, 0, 0});
    EXPECT_NEAR(World().Raycast({0, 0}, {1, 0}).distance, 4, 1e-4) << "as the batch began";
    // Opening a batch within another does not sync again, or the distance would already be 7.
    Physics2D::QueryBatch nested(World());
    EXPECT_NEAR(World().Raycast({0, 0}, {1, 0}).distance, 4, 1e-4);
  }
  EXPECT_NEAR(World().Raycast({0, 0}, {1, 0}).distance, 7, 1e-4) << "synced again after it";
  Physics2D::QueryBatch later(World());
  EXPECT_NEAR(World().Raycast({0, 0}, {1, 0}).distance, 7, 1e-4);
}

}  // namespace
