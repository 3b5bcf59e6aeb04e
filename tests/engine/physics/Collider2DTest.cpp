// Colliders: shapes following their transform (offset, scale, mirroring, turning, children of a
// body), bounds, closest points, concave polygons, degenerate shapes and materials.
#include "engine/physics/Collider2D.h"

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class Collider2DTest : public physicstest::PhysicsFixture {};

struct BoundsRow {
  const char* name;
  Vec3 position, euler, scale;
  Vec2 offset;
  Vec2 center, size;
};

TEST_F(Collider2DTest, BoundsFollowOffsetScaleAndTurn) {
  const BoundsRow rows[] = {
      {"plain", {0, 0, 0}, {}, {1, 1, 1}, {}, {0, 0}, {2, 1}},
      {"moved with offset", {3, 4, 0}, {}, {1, 1, 1}, {1, 0}, {4, 4}, {2, 1}},
      {"scaled", {0, 0, 0}, {}, {2, 3, 1}, {}, {0, 0}, {4, 3}},
      {"turned a quarter", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {}, {0, 0}, {1, 2}},
      {"mirrored with offset", {0, 0, 0}, {}, {-1, 1, 1}, {1, 0}, {-1, 0}, {2, 1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* g = GameObject::Create(u"Box");
    g->SetPosition(row.position);
    g->SetLocalEulerAngles(row.euler);
    g->SetLocalScale(row.scale);
    auto* c = g->AddComponent<BoxCollider2D>();
    c->size = {2, 1};
    c->offset = row.offset;
    Bounds2D b = c->Bounds();
    EXPECT_NEAR(b.center.x, row.center.x, 1e-4);
    EXPECT_NEAR(b.center.y, row.center.y, 1e-4);
    EXPECT_NEAR(b.size.x, row.size.x, 1e-4);
    EXPECT_NEAR(b.size.y, row.size.y, 1e-4);
    // The physics shape agrees: a ray from the left meets the bounds' left edge.
    RaycastHit2D hit = World().Raycast({-20, row.center.y}, {1, 0}, 40, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, b.Min().x, 1e-3);
    DestroyImmediate(g);
  }
}

TEST_F(Collider2DTest, AMirroredPolygonFlipsInQueriesAndContacts) {
  // A right triangle with its right angle at the origin, pointing right; x scale -1 points left.
  GameObject* g = GameObject::Create(u"Ramp");
  auto* poly = g->AddComponent<PolygonCollider2D>();
  poly->SetPoints({{0, 0}, {2, 0}, {0, 2}});
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 0.5f}));
  EXPECT_FALSE(poly->OverlapPoint({-0.5f, 0.5f}));
  g->SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(poly->OverlapPoint({-0.5f, 0.5f}));
  EXPECT_FALSE(poly->OverlapPoint({0.5f, 0.5f}));
  EXPECT_EQ(World().OverlapPoint({-0.5f, 0.5f}), poly) << "the Box2D shape flipped too";
  EXPECT_EQ(World().OverlapPoint({0.5f, 0.5f}), nullptr);
  // A box dropped on the mirrored slope slides down to the left.
  GameObject* box = Box(u"Box", {-0.5f, 3, 0}, 0.4f);
  Steps(100);
  EXPECT_LT(box->Position().x, -1);
}

TEST_F(Collider2DTest, ACircleTakesTheLargerScale) {
  GameObject* g = GameObject::Create(u"Ball");
  g->SetLocalScale({1, 3, 1});
  auto* c = g->AddComponent<CircleCollider2D>();
  c->radius = 1;
  Bounds2D b = c->Bounds();
  EXPECT_NEAR(b.size.x, 6, 1e-4);
  EXPECT_NEAR(World().Raycast({-10, 0}, {1, 0}).point.x, -3, 1e-3);
}

TEST_F(Collider2DTest, ClosestPointIsOnTheShapeOrThePointInside) {
  GameObject* g = GameObject::Create(u"Door");
  g->SetPosition({2, 0, 0});
  auto* box = g->AddComponent<BoxCollider2D>();
  box->size = {2, 4};
  Vec2 p = box->ClosestPoint({0, 5});
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  p = box->ClosestPoint({-3, 1});
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  p = box->ClosestPoint({2.5f, 0.5f});
  EXPECT_EQ(p, (Vec2{2.5f, 0.5f}));
  auto* circle = GameObject::Create(u"C")->AddComponent<CircleCollider2D>();
  p = circle->ClosestPoint({3, 4});
  EXPECT_NEAR(p.x, 0.3f, 1e-5);
  EXPECT_NEAR(p.y, 0.4f, 1e-5);
  circle->SetEnabled(false);
  EXPECT_NEAR(circle->ClosestPoint({3, 4}).x, 0.3f, 1e-5) << "also while off";
  EXPECT_FALSE(circle->OverlapPoint({0, 0}));
}

TEST_F(Collider2DTest, ABodilessColliderMovesWithItsTransform) {
  GameObject* ring = GameObject::Create(u"Ring");
  ring->AddComponent<CircleCollider2D>();
  EXPECT_NE(World().OverlapPoint({0, 0}), nullptr);
  ring->SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(World().OverlapPoint({0, 0}), nullptr);
  EXPECT_NE(World().OverlapPoint({5, 0}), nullptr);
  // A parent's move carries it.
  GameObject* parent = GameObject::Create(u"Parent");
  ring->SetParent(parent);
  parent->SetPosition({0, 7, 0});
  EXPECT_NE(World().OverlapPoint({5, 7}), nullptr);
  // A dynamic box lands on it where it is now.
  GameObject* box = Box(u"Box", {5, 9, 0}, 0.5f);
  Steps(60);
  EXPECT_NEAR(box->Position().y, 7.75f, 0.05f);
}

TEST_F(Collider2DTest, ChildCollidersRideTheirBody) {
  World().SetGravity({0, 0});
  GameObject* body = GameObject::Create(u"Body");
  auto* rb = body->AddComponent<Rigidbody2D>();
  // Two arms, so the body turns about its own origin (its centre of mass).
  GameObject* arm = GameObject::Create(u"Arm", body);
  arm->SetLocalPosition({2, 0, 0});
  auto* c = arm->AddComponent<BoxCollider2D>();
  c->size = {0.5f, 0.5f};
  GameObject* other = GameObject::Create(u"Other", body);
  other->SetLocalPosition({-2, 0, 0});
  other->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
  EXPECT_EQ(c->AttachedRigidbody(), rb);
  EXPECT_EQ(rb->AttachedColliderCount(), 2);
  rb->SetAngularDrag(0);
  rb->SetAngularVelocity(90);
  Steps(50);
  EXPECT_NEAR(arm->Position().x, 0, 0.02f);
  EXPECT_NEAR(arm->Position().y, 2, 0.02f);
  EXPECT_EQ(World().OverlapPoint({0, 2}), c);
  // Moved off the body, it stands on its own.
  arm->SetParent(nullptr);
  Steps(1);
  EXPECT_EQ(c->AttachedRigidbody(), nullptr);
  EXPECT_EQ(rb->AttachedColliderCount(), 1);
}

TEST_F(Collider2DTest, AConcavePolygonKeepsItsNotchOpen) {
  // A U: two posts and a base; the notch between the posts is empty.
  GameObject* g = GameObject::Create(u"Cup");
  auto* poly = g->AddComponent<PolygonCollider2D>();
  poly->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  EXPECT_GE(poly->ShapeCount(), 2);
  EXPECT_EQ(World().OverlapPoint({1.5f, 2}), nullptr) << "in the notch";
  EXPECT_EQ(World().OverlapPoint({0.5f, 2}), poly);
  EXPECT_EQ(World().OverlapPoint({1.5f, 0.5f}), poly);
  RaycastHit2D down = World().Raycast({1.5f, 5}, {0, -1});
  ASSERT_TRUE(down);
  EXPECT_NEAR(down.point.y, 1, 1e-3) << "the ray reaches the notch's floor";
  // A ball dropped into the notch rests on its floor.
  GameObject* ball = GameObject::Create(u"Ball");
  ball->SetPosition({1.5f, 4, 0});
  ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>()->radius = 0.3f;
  Steps(120);
  EXPECT_NEAR(ball->Position().y, 1.3f, 0.05f);
  EXPECT_TRUE(poly->OverlapPoint({2.5f, 2.5f}));
}

TEST_F(Collider2DTest, DegenerateShapesHaveNoBox2DShapeAndDoNoHarm) {
  GameObject* mole = GameObject::Create(u"Mole");
  auto* box = mole->AddComponent<BoxCollider2D>();
  box->size = {1, 0};  // a sunk mole's collider
  auto* circle = GameObject::Create(u"Dot")->AddComponent<CircleCollider2D>();
  circle->radius = 0;
  auto* poly = GameObject::Create(u"Line")->AddComponent<PolygonCollider2D>();
  poly->SetPoints({{0, 0}, {1, 1}, {2, 2}});
  Steps(2);
  EXPECT_EQ(box->ShapeCount(), 0);
  EXPECT_EQ(circle->ShapeCount(), 0);
  EXPECT_EQ(poly->ShapeCount(), 0);
  EXPECT_EQ(World().OverlapPoint({0, 0}), nullptr);
  box->size = {1, 1};  // it rises
  Steps(1);
  EXPECT_EQ(box->ShapeCount(), 1);
  EXPECT_EQ(World().OverlapPoint({0.2f, 0.2f}), box);
  box->SetEnabled(false);
  EXPECT_EQ(box->ShapeCount(), 0);
}

TEST_F(Collider2DTest, TheMaterialIsTheCollidersTheBodysOrTheDefault) {
  GameObject* g = Box(u"Ball", {0, 0, 0});
  auto* c = g->GetComponent<BoxCollider2D>();
  auto* rb = g->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(c->Friction(), 0.4f);
  EXPECT_FLOAT_EQ(c->Bounciness(), 0);
  rb->SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.1f, 0.2f}));
  EXPECT_FLOAT_EQ(c->Friction(), 0.1f);
  c->sharedMaterial = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, 0.5f});
  EXPECT_FLOAT_EQ(c->Bounciness(), 0.5f);
}

TEST_F(Collider2DTest, SceneFieldsReadAndWrite) {
  auto& type = ComponentType::Of<BoxCollider2D>();
  BoxCollider2D c;
  RefContext ctx;
  for (auto& f : type.Fields()) {
    if (f.name == "size") {
      EXPECT_TRUE(f.read(c, nlohmann::json::array({3, 4}), ctx));
    } else if (f.name == "isTrigger") {
      EXPECT_TRUE(f.read(c, true, ctx));
    } else if (f.name == "sharedMaterial") {
      EXPECT_TRUE(f.read(c, nlohmann::json{{"friction", 0.2}, {"bounciness", 0.7}}, ctx));
    }
  }
  EXPECT_EQ(c.size, (Vec2{3, 4}));
  EXPECT_TRUE(c.isTrigger);
  ASSERT_TRUE(c.sharedMaterial);
  EXPECT_FLOAT_EQ(c.sharedMaterial->bounciness, 0.7f);
  for (auto& f : type.Fields())
    if (f.name == "sharedMaterial") {
      EXPECT_FALSE(f.read(c, "bouncy", ctx));
      EXPECT_FLOAT_EQ(f.write(c)["friction"].get<float>(), 0.2f);
    }
}

}  // namespace
