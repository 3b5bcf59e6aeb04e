// Hinge joints: pinned to the world or to another body, driven by a motor, held by limits, and
// let go.
#include "engine/physics/HingeJoint2D.h"

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// Builds bodies with the fixture's Box or by hand, hangs a HingeJoint2D on them and advances the
// world with Steps, 0.02 s at a time. A test then reads the joint's angle, speed and joined state,
// or where the body's transform ended up. Poses and speeds are reset by hand where one body serves
// two runs.
class HingeJoint2DTest : public physicstest::PhysicsFixture {};

TEST_F(HingeJoint2DTest, AMotorTurnsTheBodyAtItsSpeed) {
  World().SetGravity({0, 0});
  GameObject* wheel = Box(u"Wheel", {0, 0, 0});
  wheel->GetComponent<Rigidbody2D>()->SetAngularDrag(0);
  auto* hinge = wheel->AddComponent<HingeJoint2D>();
  hinge->useMotor = true;
  hinge->SetMotor({90, 1000});
  // Fifty steps of 0.02 s make one second, so 90 degrees a second gives 90 degrees.
  Steps(50);
  EXPECT_TRUE(hinge->IsJoined());
  EXPECT_NEAR(wheel->RotationZ(), 90, 3);
  EXPECT_NEAR(hinge->JointSpeed(), 90, 1);
  EXPECT_NEAR(wheel->Position().x, 0, 1e-3) << "pinned at its centre";
  // A weak motor cannot hold a heavy load against gravity; a strong one can.
  hinge->motorSpeed = 0;
  World().SetGravity({0, -9.81f});
  GameObject* arm = GameObject::Create(u"Arm");
  arm->SetPosition({2, 0, 0});
  auto* armBody = arm->AddComponent<Rigidbody2D>();
  armBody->SetMass(10);
  arm->AddComponent<BoxCollider2D>()->size = {4, 0.2f};
  auto* shoulder = arm->AddComponent<HingeJoint2D>();
  // The anchor is in the arm's own space: centre at 2, less 2, puts the pivot at the world origin,
  // the arm's left end.
  shoulder->anchor = {-2, 0};
  shoulder->useMotor = true;
  // At speed 0 the motor acts as a brake. The load turns the arm with about 10 * 9.81 * 2 = 196,
  // far above a torque of 1 and far below 10000.
  shoulder->SetMotor({0, 1});
  Steps(50);
  EXPECT_LT(arm->RotationZ(), -30) << "sags";
  // Pose and both speeds go back to the start, or the second run would begin with the sag and
  // swing of the first.
  arm->SetPosition({2, 0, 0});
  arm->SetLocalEulerAngles({0, 0, 0});
  armBody->SetAngularVelocity(0);
  armBody->SetVelocity({0, 0});
  shoulder->maxMotorTorque = 10000;
  Steps(50);
  EXPECT_NEAR(arm->RotationZ(), 0, 2) << "held";
}

TEST_F(HingeJoint2DTest, APendulumKeepsItsLengthAndLimitsHoldIt) {
  GameObject* bob = Box(u"Bob", {3, 0, 0}, 0.5f);
  auto* hinge = bob->AddComponent<HingeJoint2D>();
  hinge->anchor = {-3, 0};  // the pivot at the world origin
  Steps(40);
  float len = bob->Position().xy().Length();
  EXPECT_NEAR(len, 3, 0.02f);
  EXPECT_LT(bob->Position().y, -1) << "swung down";
  EXPECT_NEAR(hinge->connectedAnchor.x, 0, 1e-4) << "taken from the anchor";
  DestroyImmediate(bob);
  GameObject* held = Box(u"Held", {3, 0, 0}, 0.5f);
  auto* limited = held->AddComponent<HingeJoint2D>();
  limited->anchor = {-3, 0};
  limited->useLimits = true;
  limited->lowerAngle = -20;
  limited->upperAngle = 20;
  float lowest = 0;
  // Sampled after every single step, because the overshoot past the limit is gone by the time the
  // body rests.
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    lowest = std::min(lowest, limited->JointAngle());
  }
  // Box2D's limit gives a little (a swing from level overshoots it by about 9 degrees).
  EXPECT_GT(lowest, -30) << "free, it would swing to -90";
  EXPECT_LT(lowest, -19);
  EXPECT_NEAR(limited->JointAngle(), -20, 2) << "rests against the lower limit";
}

TEST_F(HingeJoint2DTest, AClawGrabsABodyAndLetsItGo) {
  World().SetGravity({0, -9.81f});
  GameObject* claw = Box(u"Claw", {0, 5, 0}, 0.5f);
  claw->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* ball = Box(u"Ball", {0, 4, 0}, 0.5f);
  auto* grip = ball->AddComponent<HingeJoint2D>();
  grip->SetEnabled(false);
  Steps(5);
  EXPECT_LT(ball->Position().y, 4) << "falls while free";
  // Put back one unit below the claw before joining. Half a unit of air between the two boxes
  // means that the joint, not a contact, holds the ball.
  ball->SetPosition({0, 4, 0});
  ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  grip->connectedBody = claw->GetComponent<Rigidbody2D>();
  grip->SetEnabled(true);
  Steps(50);
  EXPECT_TRUE(grip->IsJoined());
  EXPECT_NEAR(ball->Position().y, 4, 0.05f) << "hangs from the claw";
  claw->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  Steps(50);
  EXPECT_NEAR(ball->Position().x, 1, 0.1f) << "carried";
  grip->SetEnabled(false);
  EXPECT_FALSE(grip->IsJoined());
  // Half a second of free fall is about 1.2 units, from 4 to below 3.
  Steps(25);
  EXPECT_LT(ball->Position().y, 3) << "let go";
}

TEST_F(HingeJoint2DTest, AJointToItsOwnBodyIsRefusedOnce) {
  GameObject* g = Box(u"Self", {0, 0, 0});
  auto* hinge = g->AddComponent<HingeJoint2D>();
  hinge->connectedBody = g->GetComponent<Rigidbody2D>();
  Log::ClearRecent();
  // Three steps with a single warning show that the refusal is not logged again at each step.
  Steps(3);
  EXPECT_FALSE(hinge->IsJoined());
  int warnings = 0;
  for (auto& line : Log::Recent()) warnings += line.find("[HingeJoint2D]") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  DestroyImmediate(g->GetComponent<Rigidbody2D>());
  Steps(1);
  EXPECT_FALSE(hinge->IsJoined());
}

}  // namespace
