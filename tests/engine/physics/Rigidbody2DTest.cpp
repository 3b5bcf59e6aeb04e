// Bodies: kinds, gravity scale, constraints, damping, sleep, mass, forces, moves, simulation and
// the transform they follow and write.
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// Fifty steps make one second in these tests, so one step is 0.02 s, and the expected distances
// below follow from that step length.
class Rigidbody2DTest : public physicstest::PhysicsFixture {
 protected:
  // Box supplies the Rigidbody2D, so nothing is added here. The pointer is good only while its
  // object lives and must not be used once the object is destroyed.
  Rigidbody2D* Body(Vec3 at = {0, 0, 0}) {
    GameObject* g = Box(u"Body", at);
    return g->GetComponent<Rigidbody2D>();
  }
};

struct MotionRow {
  const char* name;
  // Runs on a fresh body before its first step, so a row shows that a setting made up front holds
  // through the whole second.
  std::function<void(Rigidbody2D&)> setup;
  std::function<void(Rigidbody2D&)> check;  // after one second of steps
};

TEST_F(Rigidbody2DTest, SettingsActAsSet) {
  const MotionRow rows[] = {
      {"gravity scale 0", [](Rigidbody2D& rb) { rb.SetGravityScale(0); },
       [](Rigidbody2D& rb) { EXPECT_FLOAT_EQ(rb.Position().y, 0); }},
      {"gravity scale -0.4 rises", [](Rigidbody2D& rb) { rb.SetGravityScale(-0.4f); },
       [](Rigidbody2D& rb) {
         // 0.5 * 0.4 * 9.81 * 1^2 = 1.96, a step more with Box2D's symplectic Euler.
         EXPECT_NEAR(rb.Position().y, 1.96f, 0.06f);
       }},
      {"default gravity falls", [](Rigidbody2D&) {},
       [](Rigidbody2D& rb) { EXPECT_NEAR(rb.Position().y, -4.905f, 0.15f); }},
      {"freeze x",
       [](Rigidbody2D& rb) {
         // The constraint comes before the velocity, so the row covers a speed given to an axis
         // that is already frozen.
         rb.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
         rb.SetVelocity({5, 0});
       },
       [](Rigidbody2D& rb) {
         EXPECT_FLOAT_EQ(rb.Position().x, 0);
         // Only x is held: gravity takes a free body about 5 down in one second, so passing -4
         // shows that y still moves.
         EXPECT_LT(rb.Position().y, -4);
       }},
      {"freeze y",
       [](Rigidbody2D& rb) {
         rb.SetConstraints(RigidbodyConstraints2D::FreezePositionY);
         rb.SetVelocity({5, 0});
       },
       [](Rigidbody2D& rb) {
         EXPECT_FLOAT_EQ(rb.Position().y, 0);
         // 50 steps of 0.02 s at 5 m/s make 5 units, so freezing y takes nothing from x.
         EXPECT_NEAR(rb.Position().x, 5, 0.1f);
       }},
      {"freeze rotation",
       [](Rigidbody2D& rb) {
         rb.SetGravityScale(0);
         rb.SetFreezeRotation(true);
         // Both ways of starting a spin are tried after the freeze, a torque and a direct angular
         // velocity. Neither may turn the body.
         rb.AddTorque(500);
         rb.SetAngularVelocity(90);
       },
       [](Rigidbody2D& rb) {
         EXPECT_FLOAT_EQ(rb.Rotation(), 0);
         // The transform is checked beside the body because the body writes its turn into it.
         EXPECT_FLOAT_EQ(rb.gameObject()->RotationZ(), 0);
       }},
      {"freeze all",
       [](Rigidbody2D& rb) {
         rb.SetConstraints(RigidbodyConstraints2D::FreezeAll);
         // Gravity is left on here, so both the push and the fall have to be held back.
         rb.AddForce({100, 100});
       },
       [](Rigidbody2D& rb) {
         EXPECT_FLOAT_EQ(rb.Position().x, 0);
         EXPECT_FLOAT_EQ(rb.Position().y, 0);
       }},
      {"drag 1000 hangs still",
       [](Rigidbody2D& rb) {
         // Box2D divides the velocity by 1 + step * drag each step, here 1 + 0.02 * 1000 = 21. The
         // start at 10 m/s then adds up to only 10 * 0.02 / 20 = 0.01 units of travel, and falling
         // settles near 0.01 m/s, so both stay inside the 0.02 allowed below.
         rb.SetDrag(1000);
         rb.SetVelocity({10, 10});
       },
       [](Rigidbody2D& rb) {
         EXPECT_NEAR(rb.Position().x, 0, 0.02f);
         EXPECT_NEAR(rb.Position().y, 0, 0.02f);
         EXPECT_LT(rb.Velocity().Length(), 0.02f);
       }},
      {"angular drag stops a spin",
       [](Rigidbody2D& rb) {
         rb.SetGravityScale(0);
         // The same division by 21 takes 360 to about 17 after one step and below 1 after two.
         rb.SetAngularDrag(1000);
         rb.SetAngularVelocity(360);
       },
       [](Rigidbody2D& rb) { EXPECT_LT(std::fabs(rb.AngularVelocity()), 1); }},
      {"asleep does not fall", [](Rigidbody2D& rb) { rb.Sleep(); },
       [](Rigidbody2D& rb) {
         EXPECT_TRUE(rb.IsSleeping());
         EXPECT_FLOAT_EQ(rb.Position().y, 0);
       }},
      {"kinematic ignores gravity, keeps its velocity",
       [](Rigidbody2D& rb) {
         rb.SetBodyType(RigidbodyType2D::Kinematic);
         rb.SetVelocity({2, 0});
       },
       [](Rigidbody2D& rb) {
         EXPECT_NEAR(rb.Position().x, 2, 1e-3);
         EXPECT_FLOAT_EQ(rb.Position().y, 0);
       }},
      {"static stays",
       [](Rigidbody2D& rb) {
         rb.SetBodyType(RigidbodyType2D::Static);
         // A static body does not move by its velocity, so this must leave it in place.
         rb.SetVelocity({2, 0});
       },
       [](Rigidbody2D& rb) {
         EXPECT_FLOAT_EQ(rb.Position().x, 0);
         EXPECT_FLOAT_EQ(rb.Position().y, 0);
       }},
      {"not simulated stays", [](Rigidbody2D& rb) { rb.SetSimulated(false); },
       [](Rigidbody2D& rb) { EXPECT_FLOAT_EQ(rb.Position().y, 0); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new body for each row, so that no setting or speed carries over from the row before.
    Rigidbody2D* rb = Body();
    row.setup(*rb);
    Steps(50);
    row.check(*rb);
    // The next row's body starts at the same spot, so this one has to be gone at once or the two
    // would collide.
    DestroyImmediate(rb->gameObject());
  }
}

TEST_F(Rigidbody2DTest, ASleepingBodyFallsOnceWoken) {
  Rigidbody2D* rb = Body();
  rb->Sleep();
  Steps(20);
  EXPECT_FLOAT_EQ(rb->Position().y, 0);
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  // 20 steps are 0.4 s, a fall of about 0.8, well past the 0.5 asked for.
  Steps(20);
  EXPECT_LT(rb->Position().y, -0.5f);
  // A body at rest falls asleep by itself; one that may never sleep does not.
  Floor();
  Rigidbody2D* never = Body({3, 0.5f, 0});
  never->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
  Rigidbody2D* resting = Body({-3, 0.5f, 0});
  // Two seconds, longer than Box2D's default wait of half a second before a resting body goes to
  // sleep.
  Steps(100);
  EXPECT_TRUE(resting->IsSleeping());
  EXPECT_FALSE(never->IsSleeping());
}

TEST_F(Rigidbody2DTest, ABallOfBounciness1ReturnsToItsHeight) {
  Floor();
  GameObject* ball = GameObject::Create(u"Ball");
  ball->SetPosition({0, 3, 0});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  auto* c = ball->AddComponent<CircleCollider2D>();
  c->radius = 0.25f;
  c->sharedMaterial = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, 1});
  float highest = 0;
  // Heights count only after the ball has first moved upwards. Otherwise the drop from 3 would
  // itself satisfy the lower bound, even for a ball that never came back.
  bool bounced = false;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    if (rb->Velocity().y > 0) bounced = true;
    if (bounced) highest = std::max(highest, ball->Position().y);
  }
  EXPECT_TRUE(bounced);
  EXPECT_GT(highest, 2.8f);
  EXPECT_LT(highest, 3.1f);
  EXPECT_FLOAT_EQ(c->Bounciness(), 1);
}

TEST_F(Rigidbody2DTest, MassIsOneUnlessAutomatic) {
  World().SetGravity({0, 0});
  GameObject* g = Box(u"Big", {0, 0, 0}, 2);
  auto* rb = g->GetComponent<Rigidbody2D>();
  World().SyncTransforms();  // the new size reaches the shape
  // Automatic mass is off, so the 2 x 2 box weighs 1 and not the 4 its area would give.
  EXPECT_FLOAT_EQ(rb->Mass(), 1);
  // An impulse changes the velocity by impulse / mass within the call, so no step is needed before
  // reading it: 1 / 1 = 1 here and 1 / 2 = 0.5 with the mass of 2 below.
  rb->AddForce({1, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-5);
  rb->SetMass(2);
  rb->SetVelocity({0, 0});
  rb->AddForce({1, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->Velocity().x, 0.5f, 1e-5);
  rb->SetUseAutoMass(true);
  EXPECT_NEAR(rb->Mass(), 4, 1e-4) << "density 1 times 2 x 2";
  // A force acts over one step: 50 N for 0.02 s on 1 kg gives 1 m/s.
  rb->SetUseAutoMass(false);
  // The mass is set again after automatic mass is turned off, so the force below acts on a known 1
  // kg.
  rb->SetMass(1);
  rb->SetVelocity({0, 0});
  rb->AddForce({50, 0});
  Steps(1);
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-4);
  Steps(1);
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-4) << "the force is used up";
  EXPECT_GT(rb->Inertia(), 0);
}

TEST_F(Rigidbody2DTest, ATorqueTurnsABodyCounterClockwise) {
  World().SetGravity({0, 0});
  Rigidbody2D* rb = Body();
  // The spin is read before any step because an impulse acts at once. Only its sign is checked,
  // positive being counter-clockwise.
  rb->AddTorque(1, ForceMode2D::Impulse);
  EXPECT_GT(rb->AngularVelocity(), 0);
  Steps(10);
  EXPECT_GT(rb->gameObject()->RotationZ(), 0);
}

TEST_F(Rigidbody2DTest, TheKindMaySwitchBackAndForth) {
  Rigidbody2D* rb = Body();
  rb->SetBodyType(RigidbodyType2D::Static);
  Steps(10);
  EXPECT_FLOAT_EQ(rb->Position().y, 0);
  rb->SetIsKinematic(true);
  EXPECT_TRUE(rb->IsKinematic());
  // 1 m/s upwards for ten steps, 0.2 s, lifts the kinematic body by 0.2.
  rb->SetVelocity({0, 1});
  Steps(10);
  EXPECT_NEAR(rb->Position().y, 0.2f, 1e-4);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  // Ten steps are just enough even if the upward 1 m/s lasts through the switch: 0.2 + 0.2 - 0.216
  // of fall is 0.184, still below 0.2. Fewer steps could fail.
  Steps(10);
  EXPECT_LT(rb->Position().y, 0.2f) << "falls again";
}

TEST_F(Rigidbody2DTest, AMovedTransformTeleportsTheBodyAndKeepsItsVelocity) {
  World().SetGravity({0, 0});
  Rigidbody2D* rb = Body();
  rb->SetVelocity({1, 0});
  Steps(5);
  // The body has reached x = 0.1 by now. The next step takes the new place from the transform and
  // then moves on at the kept 1 m/s, giving 10 + 0.02 = 10.02.
  rb->gameObject()->SetPosition({10, 10, 3});
  rb->gameObject()->SetLocalEulerAngles({0, 0, 30});
  Steps(1);
  EXPECT_NEAR(rb->Position().x, 10.02f, 1e-4);
  EXPECT_NEAR(rb->Position().y, 10, 1e-4);
  EXPECT_NEAR(rb->Rotation(), 30, 1e-3);
  EXPECT_FLOAT_EQ(rb->gameObject()->Position().z, 3) << "z is the object's own";
  rb->SetPosition({-4, 0});
  EXPECT_NEAR(rb->Position().x, -4, 1e-5) << "at once";
  rb->SetRotation(45);
  // No step lies between the call and this check, so SetRotation has to write the transform
  // itself.
  EXPECT_NEAR(rb->gameObject()->RotationZ(), 45, 1e-4);
}

TEST_F(Rigidbody2DTest, MovePositionGetsThereInOneStepAndPushes) {
  World().SetGravity({0, 0});
  GameObject* paddle = Box(u"Paddle", {0, 0, 0});
  auto* rb = paddle->GetComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* ball = Box(u"Ball", {1.2f, 0, 0}, 0.5f);
  // Covering 0.5 in one step of 0.02 s amounts to 25 m/s, while the paddle's own velocity is 0.
  // That 0 must be what is read after the step, or the paddle would fly on.
  rb->MovePosition({0.5f, 0});
  Steps(1);
  EXPECT_NEAR(paddle->Position().x, 0.5f, 1e-4);
  EXPECT_NEAR(rb->Velocity().x, 0, 1e-5) << "its old velocity is back";
  Steps(10);
  EXPECT_GT(ball->GetComponent<Rigidbody2D>()->Velocity().x, 0) << "the ball was pushed";
  rb->MoveRotation(90);
  Steps(1);
  EXPECT_NEAR(paddle->RotationZ(), 90, 0.01f);
}

TEST_F(Rigidbody2DTest, NotSimulatedLeavesTheWorldAndComesBackWhereItsTransformIs) {
  Floor();
  Rigidbody2D* rb = Body({0, 2, 0});
  rb->SetSimulated(false);
  Steps(20);
  EXPECT_FLOAT_EQ(rb->gameObject()->Position().y, 2);
  // Moved while out of the world: the body has to take this place on its return, not the one it
  // left from.
  rb->gameObject()->SetPosition({3, 4, 0});
  rb->SetSimulated(true);
  Steps(1);
  EXPECT_NEAR(rb->gameObject()->Position().x, 3, 1e-4);
  // One step of gravity is a fall of only about 0.004, so any drop below 4 shows that the body is
  // simulated again.
  EXPECT_LT(rb->gameObject()->Position().y, 4);
  // A deactivated object's body leaves too, with its velocity kept for its return.
  rb->SetVelocity({2, 0});
  // With gravity off and the falling speed overwritten, x alone tells whether the velocity was
  // kept: 2 m/s for 0.2 s after the return adds 0.4 to 3.
  World().SetGravity({0, 0});
  rb->gameObject()->SetActive(false);
  Steps(10);
  EXPECT_NEAR(rb->gameObject()->Position().x, 3, 1e-4);
  rb->gameObject()->SetActive(true);
  Steps(10);
  EXPECT_NEAR(rb->gameObject()->Position().x, 3.4f, 1e-3);
}

TEST_F(Rigidbody2DTest, ABodyUnderATurnedParentMovesInWorldSpace) {
  GameObject* parent = GameObject::Create(u"Parent");
  parent->SetPosition({5, 5, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create(u"Child", parent);
  child->SetLocalPosition({1, 0, 0});  // world (5, 7)
  auto* rb = child->AddComponent<Rigidbody2D>();
  child->AddComponent<BoxCollider2D>();
  World().SetGravity({0, 0});
  // The velocity is in world axes. Going from (5, 7) to (6, 7) takes the child's local position
  // from (1, 0) to (1, -0.5), because the parent is turned by 90 degrees and doubled in size.
  rb->SetVelocity({1, 0});
  Steps(50);
  EXPECT_NEAR(child->Position().x, 6, 1e-3);
  EXPECT_NEAR(child->Position().y, 7, 1e-3);
}

TEST_F(Rigidbody2DTest, NonFiniteValuesAreRefused) {
  Rigidbody2D* rb = Body();
  rb->SetVelocity({1, 2});
  // A refused call must change nothing, so the velocity of 1 set just before is what has to be
  // read back, despite the infinite force too.
  rb->SetVelocity({std::nanf(""), 0});
  rb->AddForce({INFINITY, 0});
  rb->SetPosition({std::nanf(""), 0});
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-5);
  bool warned = false;
  for (auto& line : Log::Recent())
    warned |= line.find("[Rigidbody2D] ignored") != std::string::npos;
  EXPECT_TRUE(warned);
  // Here the bad value goes into the transform and not through a body setter, so it meets the body
  // only when the steps bring the two together.
  rb->gameObject()->SetPosition({std::nanf(""), 0, 0});
  Steps(2);
  EXPECT_TRUE(std::isfinite(rb->gameObject()->Position().x)) << "the body keeps its last place";
}

TEST_F(Rigidbody2DTest, ValuesSetBeforeTheBodyExistsAreKept) {
  GameObject* g = GameObject::Create(u"Late");
  // Inactive before the component is added, so the calls below reach a Rigidbody2D that has no
  // body in the world yet.
  g->SetActive(false);
  auto* rb = g->AddComponent<Rigidbody2D>();
  g->AddComponent<BoxCollider2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({3, 0});
  rb->AddForce({1, 0}, ForceMode2D::Impulse);
  // 3 plus the impulse of 1 on a mass of 1 gives 4, already readable while the object is inactive.
  // After activation the same 4 m/s covers 4 units in 50 steps.
  EXPECT_NEAR(rb->Velocity().x, 4, 1e-5);
  g->SetActive(true);
  Steps(50);
  EXPECT_NEAR(g->Position().x, 4, 1e-3);
}

}  // namespace
