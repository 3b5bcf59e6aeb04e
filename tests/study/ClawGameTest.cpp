// The claw machine: the claw's moves (sideways at ±5 a second, down to 10 below its start at 3,
// up at 4 and back), balls met while moving or rising ignored, the right ball held with 2000
// while the claw wobbles, a wrong one with 600 loosened after 0.5 s over 0.3 s and let go at
// 0.8 s, the balls' material, the drop places inside the pool; on the scene 抓娃娃机: twenty
// copies named as their templates and the question; and a machine without a template, a pool or
// a ball (logged, no question, the claw idle).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Text.h"
#include "study/GameClaw/ClawRegistration.h"
#include "study/GameClaw/GameOfClaw.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using ClawState = ClawController::ClawState;

namespace {

// The fixture for the claw tests. A test builds a claw and sometimes a ball by hand, or loads the
// whole scene, then drives it with injected keys and stepped frames and reads the controller's
// public state. Space takes an idle claw to Moving and a second Space to Descending. MakeClaw
// gives the claw no collider, so those tests report a catch by calling OnTriggerEnter2D
// themselves. The random seed is set again for each test, so that no test depends on the draws of
// another.
class ClawGameTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterClawGame();
    // The balls fall from random places: the same places every run.
    engine::Random::Seed(1);
  }
  // A claw of its own at (0, 3): a kinematic body, the hinge joint (off), the controller.
  ClawController* MakeClaw(std::u16string name = u"tiān") {
    // The claw's name is the answer it looks for: a ball of the same name is held as the right
    // one, any other as wrong.
    engine::GameObject* g = engine::GameObject::Create(name);
    g->SetTag(u"Claw");
    g->SetPosition({0, 3, 0});
    auto* body = g->AddComponent<engine::Rigidbody2D>();
    body->SetIsKinematic(true);
    auto* joint = g->AddComponent<engine::HingeJoint2D>();
    joint->SetEnabled(false);
    auto* claw = g->AddComponent<ClawController>();
    // Joint and body are set before the step below, so no update runs without them.
    claw->clawJoint.Reset(joint);
    claw->clawRb.Reset(body);
    Step();  // its first update takes the start
    return claw;
  }
  // Without gravity the ball stays where it is put. The collider is returned, not the object,
  // because that is what OnTriggerEnter2D takes.
  engine::Collider2D* MakeBall(std::u16string name, engine::Vec2 at = {0, -3}) {
    engine::GameObject* g = engine::GameObject::Create(std::move(name));
    g->SetTag(u"Ball");
    g->SetPosition({at.x, at.y, 0});
    auto* body = g->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    auto* c = g->AddComponent<engine::CircleCollider2D>();
    c->radius = 0.5f;
    return c;
  }
  // Press and release get a frame each, so two calls in a row count as two presses and not as one
  // long hold. Each call therefore costs two frames.
  void Key(engine::Key k) {
    engine::Input::Inject(engine::InputEvent::KeyPress(k));
    Step();
    engine::Input::Inject(engine::InputEvent::KeyRelease(k));
    Step();
  }
  // Started and sent down.
  void Descend(ClawController* claw) {
    Key(engine::Key::Space);
    Key(engine::Key::Space);
    // A failed ASSERT returns from this helper only; the calling test still runs on.
    ASSERT_EQ(claw->currentState, ClawState::Descending);
  }
};

TEST_F(ClawGameTest, SidewaysAtFiveAUnitASecond) {
  struct Row {
    engine::Key key;
    float sign;
  };
  for (const Row& row : {Row{engine::Key::Right, 1}, Row{engine::Key::Left, -1}}) {
    ClawController* claw = MakeClaw();
    // The arrows are tried in Moving, so the claw has to be started first.
    Key(engine::Key::Space);
    ASSERT_EQ(claw->currentState, ClawState::Moving);
    const float x0 = claw->gameObject()->Position().x;
    engine::Input::Inject(engine::InputEvent::KeyPress(row.key));
    Step(6);
    engine::Input::Inject(engine::InputEvent::KeyRelease(row.key));
    // The release is injected before this step, so the extra frame adds no travel and exactly six
    // frames of movement are measured.
    Step();
    EXPECT_NEAR(claw->gameObject()->Position().x - x0, row.sign * 6 * 5 * kFrame, 1e-3);
    engine::Destroy(claw->gameObject());
    // The step lets the destruction take effect before the next row makes a claw that listens to
    // the same keys.
    Step();
  }
}

TEST_F(ClawGameTest, DownTenUpAtFourAndBackAtTheStart) {
  ClawController* claw = MakeClaw();
  Descend(claw);
  float lowest = 3;
  // The limit of 400 frames ends the loop if the claw never turns round; the state check below
  // then fails instead of the test hanging.
  for (int i = 0; i < 400 && claw->currentState == ClawState::Descending; ++i) {
    Step();
    lowest = std::min(lowest, claw->gameObject()->Position().y);
  }
  EXPECT_EQ(claw->currentState, ClawState::Ascending);
  // From 3 down by 10 is -7. The tolerance is far smaller than one frame's travel, so the claw
  // must stop on the limit and not overshoot it.
  EXPECT_NEAR(lowest, -7, 1e-4) << "ten below the start";
  StepSeconds(1);
  // One frame of travel is allowed as slack, because the turn may fall anywhere within a frame.
  EXPECT_NEAR(claw->gameObject()->Position().y, -7 + 4, 4 * kFrame + 1e-3) << "rising at 4";
  // Three seconds at 4 would cover 12 units and only 10 are needed, so the claw is home by now.
  // The exact comparison below requires it to be set on its start, not merely near it.
  StepSeconds(2);
  EXPECT_EQ(claw->currentState, ClawState::Idle);
  EXPECT_EQ(claw->gameObject()->Position(), (engine::Vec3{0, 3, 0}));
  EXPECT_EQ(claw->gameObject()->LocalEulerAngles().z, 0);
}

TEST_F(ClawGameTest, ABallWhileMovingOrRisingIsIgnored) {
  ClawController* claw = MakeClaw();
  engine::Collider2D* ball = MakeBall(u"tiān");
  Key(engine::Key::Space);
  claw->OnTriggerEnter2D(*ball);
  EXPECT_EQ(claw->currentState, ClawState::Moving);
  Key(engine::Key::Space);
  // Ten units at 3 a second, plus 0.1 s: just past the turn and long before the 2.5 s rise ends.
  StepSeconds(10.0 / 3 + 0.1);
  ASSERT_EQ(claw->currentState, ClawState::Ascending);
  claw->OnTriggerEnter2D(*ball);
  EXPECT_EQ(claw->currentState, ClawState::Ascending);
  EXPECT_FALSE(claw->grabbedBall);
  EXPECT_FALSE(claw->clawJoint->connectedBody);
}

TEST_F(ClawGameTest, RightHeldWobblingWrongLoosenedAndLetGo) {
  struct Row {
    const char16_t* ball;
    float torque;
  };
  for (const Row& row : {Row{u"tiān", 2000}, Row{u"dì", 600}}) {
    SCOPED_TRACE(engine::ToUtf8(row.ball));
    ClawController* claw = MakeClaw(u"tiān");
    engine::Collider2D* ball = MakeBall(row.ball);
    Descend(claw);
    StepSeconds(1);  // three below the start
    claw->OnTriggerEnter2D(*ball);
    EXPECT_EQ(claw->currentState, ClawState::Grabbing);
    EXPECT_EQ(claw->Torque(), row.torque);
    EXPECT_TRUE(claw->clawJoint->useMotor);
    EXPECT_FALSE(claw->clawJoint->enableCollision);
    EXPECT_EQ(claw->clawJoint->connectedBody.Get(), ball->AttachedRigidbody());
    // The torque tells the rows apart: 2000 belongs to the ball that shares the claw's name.
    const bool right = row.torque == 2000;
    StepSeconds(0.45);
    EXPECT_EQ(claw->Torque(), row.torque) << "held for 0.5 s";
    // Now 0.65 s after the catch, halfway through the 0.3 s of loosening that began at 0.5 s. A
    // wrong ball's torque must lie strictly between 0 and 600.
    StepSeconds(0.2);
    if (right) {
      EXPECT_EQ(claw->currentState, ClawState::Grabbing);
      EXPECT_EQ(claw->Torque(), 2000);
      const float z = claw->gameObject()->LocalEulerAngles().z;
      const double t = engine.Time().TimeSeconds();
      // The wobble is 2·sin(2t) degrees, with t taken one frame back from the clock. It changes by
      // at most 4 degrees a second, so 0.1 allows about 0.025 s of difference.
      EXPECT_NEAR(z, 2 * std::sin(2 * (t - kFrame)), 0.1) << "wobbling";
      EXPECT_TRUE(Logged("抓到了：tiān"));
    } else {
      EXPECT_GT(claw->Torque(), 0);
      EXPECT_LT(claw->Torque(), 600) << "loosening";
      // This brings the total to 0.85 s, just past the release at 0.8 s.
      StepSeconds(0.2);
      EXPECT_FALSE(claw->clawJoint->connectedBody) << "let go at 0.8 s";
      EXPECT_FALSE(claw->grabbedBall);
      EXPECT_EQ(claw->currentState, ClawState::Ascending);
      EXPECT_TRUE(Logged("松开[dì]"));
    }
    engine::Destroy(claw->gameObject());
    engine::Destroy(ball->gameObject());
    Step();
  }
}

TEST_F(ClawGameTest, BallMaterialAndDropPlaces) {
  engine::Collider2D* ball = MakeBall(u"rén");
  auto* control = ball->gameObject()->AddComponent<BallController>();
  Step();
  ASSERT_TRUE(ball->sharedMaterial);
  EXPECT_EQ(ball->sharedMaterial, control->Material());
  EXPECT_EQ(ball->sharedMaterial->bounciness, 0.5f);
  EXPECT_EQ(ball->sharedMaterial->friction, 0.4f);
  for (int i = 0; i < 200; ++i) {
    // The arguments are the pool's lower left and upper right corners. Places keep half a unit
    // from each edge: x from -4..4 becomes -3.5..3.5, y from -5..-1 becomes -4.5..-1.5.
    const engine::Vec3 p = GameOfClawManager::GetRandomPosition({-4, -5}, {4, -1});
    EXPECT_TRUE(p.x >= -3.5f && p.x <= 3.5f && p.y >= -4.5f && p.y <= -1.5f && p.z == 0);
  }
}

TEST_F(ClawGameTest, TheSceneDropsTwentyNamedCopiesAndAsks) {
  Load(u"抓娃娃机");
  Step(2);
  std::vector<engine::GameObject*> balls = engine::GameObject::FindGameObjectsWithTag(u"Ball");
  // Only active objects count, so a switched-off template carrying the same tag cannot add to the
  // twenty.
  std::erase_if(balls, [](engine::GameObject* g) { return !g->ActiveInHierarchy(); });
  ASSERT_EQ(balls.size(), 20u);
  const std::vector<std::u16string> readings = {u"tiān", u"dì", u"rén",  u"nǐ",
                                                u"wǒ",   u"tā", u"shān", u"shuǐ"};
  // The name must match exactly, since it decides whether a caught ball is the right one.
  for (engine::GameObject* b : balls)
    EXPECT_NE(std::find(readings.begin(), readings.end(), b->Name()), readings.end())
        << engine::ToUtf8(b->Name()) << ": a copy keeps its template's name";
  engine::GameObject* claw = engine::GameObject::FindWithTag(u"Claw");
  ASSERT_TRUE(claw);
  engine::GameObject* q = engine::GameObject::FindWithTag(u"QuestionText");
  ASSERT_TRUE(q);
  // The claw carries the answer as its name, so the question text is checked against it and not
  // against a fixed reading.
  EXPECT_EQ(q->GetComponent<engine::Text>()->text, u"请找出拼音：" + claw->Name());
  EXPECT_TRUE(Logged("[GameOfClawManager] 题目["));
  // Settled within the pool, below its top.
  StepSeconds(3);
  auto* pool = engine::GameObject::FindWithTag(u"BallPool")->GetComponent<engine::BoxCollider2D>();
  for (engine::GameObject* b : balls) {
    EXPECT_GT(b->Position().x, pool->Bounds().Min().x);
    EXPECT_LT(b->Position().x, pool->Bounds().Max().x);
    EXPECT_LT(b->Position().y, pool->Bounds().Max().y);
  }
}

TEST_F(ClawGameTest, NoTemplatePoolOrBallLogsAndTheClawStaysIdle) {
  struct Row {
    bool templates, pool;
    int count;
    const char* line;
  };
  // Each row takes away one thing and leaves the rest in place, so the logged line can only come
  // from that lack.
  const Row rows[] = {{false, true, 20, "没有小球模板"},
                      {true, false, 20, "没有 BallPool"},
                      {true, true, 0, "没有小球：不出题"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    std::vector<engine::GameObject*> made;
    // A name that is no reading: if a question were set after all, the claw's name would change
    // and the check below would fail.
    ClawController* claw = MakeClaw(u"Claw");
    made.push_back(claw->gameObject());
    if (row.pool) {
      engine::GameObject* pool = engine::GameObject::Create(u"BallPool");
      pool->SetTag(u"BallPool");
      pool->SetPosition({0, -3, 0});
      pool->AddComponent<engine::BoxCollider2D>()->size = {8, 4};
      made.push_back(pool);
    }
    engine::GameObject* host = engine::GameObject::Create(u"总控");
    made.push_back(host);
    engine::GameObject* model = MakeBall(u"tiān")->gameObject();
    model->SetActive(false);
    made.push_back(model);
    // The manager comes last and its fields are filled before the step, so its first frame finds
    // claw, pool and template as the row wants them.
    auto* manager = host->AddComponent<GameOfClawManager>();
    manager->ballCount = row.count;
    if (row.templates) manager->ballPrefabs.emplace_back(model);
    Step();
    EXPECT_TRUE(Logged(row.line));
    EXPECT_TRUE(manager->Question().empty());
    EXPECT_EQ(claw->gameObject()->Name(), u"Claw");
    Key(engine::Key::Space);
    // In the tests without a manager the same key starts the claw; here the manager has no
    // question and it must not start.
    EXPECT_EQ(claw->currentState, ClawState::Idle) << "the claw stays idle";
    for (engine::GameObject* g : made) engine::Destroy(g);
    Step();
  }
}

}  // namespace
