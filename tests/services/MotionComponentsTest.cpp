// The motion components.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "services/CoinMagnetEffect.h"
#include "services/Flock.h"
#include "services/GlobalFlock.h"
#include "services/RandomMove.h"
#include "services/TweenPositionArc.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;

namespace {

// Clears the static fish list after each test, because its entries would outlast the scene and
// turn up in the next test.
class MotionComponentsTest : public zuvotest::DeviceTest {
 protected:
  void TearDown() override {
    zuvo::GlobalFlock::allFish.clear();
    DeviceTest::TearDown();
  }
  // Counts root objects by name, which finds a copy without needing a pointer to it.
  int Named(const char16_t* name) const { return CountRoots(name); }
};

TEST_F(MotionComponentsTest, ADrifterKeepsExactlyOneCopyOfItself) {
  GameObject* g = GameObject::Create(u"云");
  auto* m = g->AddComponent<zuvo::RandomMove>();
  m->isFollowX = true;
  m->duration = 1;
  for (int i = 0; i < 5; ++i) {
    // Each turn of 1.3 s is longer than the drift of 1 s, so a handover can fall within it.
    // Counting by name works whichever copy is the live one; 0 would mean the drifter died out, 2
    // that copies pile up.
    StepSeconds(1.3);
    EXPECT_EQ(Named(u"云"), 1);
  }
  StepSeconds(4);
  EXPECT_EQ(Named(u"云"), 1);
}

TEST_F(MotionComponentsTest, ACoinJumpsOnceAndWithoutABurstGoesAtOnce) {
  GameObject* coin = GameObject::Create(u"金币");
  coin->AddComponent<SpriteRenderer>();
  auto* magnet = coin->AddComponent<zuvo::CoinMagnetEffect>();
  GameObject* player = GameObject::Create(u"角色");
  player->SetTag(u"Player");
  player->SetPosition({3, 1, 0});
  magnet->Attract(player);
  // A second call while the coin is on its way must not start a second flight.
  magnet->Attract(player);
  EXPECT_TRUE(magnet->Attracted());
  // The checks at 1.9 s and 2.1 s enclose the moment of arrival: still there at the first, gone at
  // the second.
  StepSeconds(1.9);
  EXPECT_EQ(Named(u"金币"), 1);
  StepSeconds(0.2);
  EXPECT_EQ(Named(u"金币"), 0) << "no particle system: gone on arrival";
}

TEST_F(MotionComponentsTest, AnArcWhoseTargetGoesReturnsHomeAtOnce) {
  GameObject* g = GameObject::Create(u"纸飞机");
  g->SetLocalPosition({1, 1, 0});
  auto* arc = g->AddComponent<zuvo::TweenPositionArc>();
  GameObject* target = GameObject::Create(u"目标");
  target->SetPosition({6, 2, 0});
  arc->to.Reset(target);
  // Lets the component run once at (1, 1, 0) before it is set off; that is the position it must
  // return to.
  Step();
  arc->isYes = true;
  StepSeconds(0.5);
  // Shows that the flight was under way, without which the return home below would prove nothing.
  EXPECT_NE(g->LocalPosition(), (Vec3{1, 1, 0}));
  DestroyImmediate(target);
  // One frame after its target is gone the object is home and the flag is cleared, which leaves
  // the component ready for another flight.
  Step();
  EXPECT_EQ(g->LocalPosition(), (Vec3{1, 1, 0}));
  EXPECT_FALSE(arc->isYes);
  GameObject* again = GameObject::Create(u"目标");
  again->SetPosition({4, 0, 0});
  // The same component flies again to a new target. After arriving it is hidden and put back home
  // as well.
  arc->to.Reset(again);
  arc->isYes = true;
  StepSeconds(3);
  EXPECT_FALSE(g->ActiveSelf()) << "arrived, hidden after 0.2 s";
  EXPECT_EQ(g->LocalPosition(), (Vec3{1, 1, 0}));
}

TEST_F(MotionComponentsTest, TheShoalPlacesItsFishAndForgetsGoneOnes) {
  GameObject* tank = GameObject::Create(u"鱼缸");
  // The shoal finds its fish under the child named Fish, so they must exist before the shoal's
  // first frame.
  GameObject* fish = GameObject::Create(u"Fish", tank);
  for (int i = 0; i < 10; ++i) GameObject::Create(u"鱼", fish)->AddComponent<zuvo::Flock>();
  tank->AddComponent<zuvo::GlobalFlock>();
  Step();
  ASSERT_EQ(zuvo::GlobalFlock::allFish.size(), 10u);
  for (auto& f : zuvo::GlobalFlock::allFish) {
    Vec3 p = f->LocalPosition();
    EXPECT_GE(p.x, -5.1);  // whole numbers -5..4, then a frame's swim
    EXPECT_LT(p.x, 5);
    EXPECT_NEAR(p.z, 2, 0.1) << "placed at z 2 (then swam a frame)";
  }
  // A fish far from home turns back and skips the rules that frame.
  auto* stray = fish->Child(0)->GetComponent<zuvo::Flock>();
  // Far enough out that the fish has to turn for home within a single frame.
  fish->Child(0)->SetLocalPosition({20, 20, 0});
  Step();
  EXPECT_TRUE(stray->TurnedHome());
  // Destroys the fish but leaves their ten entries in the static list. The lone fish then swims
  // among references to gone objects, and the first entry must read as empty.
  DestroyImmediate(tank);
  GameObject* other = GameObject::Create(u"另一条");
  other->AddComponent<zuvo::Flock>();
  StepSeconds(1);  // the gone fish are skipped, no crash
  EXPECT_FALSE(zuvo::GlobalFlock::allFish.front());
}

}  // namespace
