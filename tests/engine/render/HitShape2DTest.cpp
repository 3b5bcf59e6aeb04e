/*
 * Hit shapes are tested for whether a world point falls inside them and for the order in which
 * PickAll lists the objects under a point, topmost first.
 */
#include "engine/render/input/HitShape2D.h"

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class HitShape2DTest : public rendertest::RenderFixture {
 protected:
  // A box reaches 1 unit sideways and 0.5 up and down. The renderer gets no sprite; it only
  // supplies the sorting order.
  GameObject* Piece(const char16_t* name, Vec3 at, HitShape2D::Shape shape, int order = 0) {
    auto* g = GameObject::Create(name);
    g->SetPosition(at);
    auto* h = g->AddComponent<HitShape2D>();
    h->shape = shape;
    h->size = {2, 1};
    h->radius = 0.5f;
    g->AddComponent<SpriteRenderer>()->sortingOrder = order;
    return g;
  }
};

TEST_F(HitShape2DTest, ShapesScaleAndTurnWithTheirObject) {
  GameObject* box = Piece(u"box", {0, 0, 0}, HitShape2D::Shape::Box);
  auto* h = box->GetComponent<HitShape2D>();
  EXPECT_TRUE(h->OverlapPoint({0.9f, 0.4f}));
  EXPECT_FALSE(h->OverlapPoint({1.1f, 0}));
  box->SetLocalScale({2, 2, 1});
  EXPECT_TRUE(h->OverlapPoint({1.9f, 0}));
  box->SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(h->OverlapPoint({0, 1.9f})) << "turned a quarter";
  // Scaled and turned, the box reaches 2 units along y but only 1 along x.
  EXPECT_FALSE(h->OverlapPoint({1.9f, 0}));
  GameObject* circle = Piece(u"circle", {5, 0, 0}, HitShape2D::Shape::Circle);
  EXPECT_TRUE(circle->GetComponent<HitShape2D>()->OverlapPoint({5.3f, 0.3f}));
  // This point is about 0.57 from the centre, beyond the radius of 0.5 though still inside the
  // circle's bounding square.
  EXPECT_FALSE(circle->GetComponent<HitShape2D>()->OverlapPoint({5.4f, 0.4f}));
}

TEST_F(HitShape2DTest, PickOrderAndProviders) {
  GameObject* low = Piece(u"low", {0, 0, 0}, HitShape2D::Shape::Box, 0);
  GameObject* high = Piece(u"high", {0, 0, 1}, HitShape2D::Shape::Box, 5);
  GameObject* nearer = Piece(u"nearer", {0, 0, -1}, HitShape2D::Shape::Box, 0);
  // Sorting order decides first, so "high" wins although it is farthest; at equal order the
  // smaller z leads.
  EXPECT_EQ(HitShape2D::PickAll({0, 0}), (std::vector<GameObject*>{high, nearer, low}));
  GameObject* collider = GameObject::Create(u"collider");
  collider->AddComponent<SpriteRenderer>()->sortingOrder = 9;
  // A provider can add objects that have no HitShape2D; this one answers only left of x 0.
  int id = HitShape2D::AddProvider([collider](Vec2 w, std::vector<GameObject*>& out) {
    if (w.x < 0) out.push_back(collider);
  });
  EXPECT_EQ(HitShape2D::PickAll({-0.5f, 0}).front(), collider);
  EXPECT_EQ(HitShape2D::PickAll({0.5f, 0}).front(), high);
  // The provider holds a bare pointer to the collider, so it is removed before the test ends.
  HitShape2D::RemoveProvider(id);
  high->SetActive(false);
  EXPECT_EQ(HitShape2D::PickAll({-0.5f, 0}), (std::vector<GameObject*>{nearer, low}));
}

}  // namespace
