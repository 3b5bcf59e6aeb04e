/*
 * Drives a wheel through pick, turn and release, either by calling its methods directly or by
 * injecting pointer events, and compares the callbacks that come out. The callbacks set in the
 * fixture append a word to one shared list, which the tests count and clear between phases. A
 * release ends the wheel at once when no ring is attached, and after a countdown when there is
 * one. The remaining tests cover sectors, logging, destruction and fireworks.
 */
#include "services/OnRudderOnce.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/ui/Image.h"
#include "tests/services/PieceFixture.h"

using namespace engine;
using zuvo::CircleHealthBar;
using zuvo::OnRudderOnce;

namespace {

class OnRudderOnceTest : public zuvotest::PieceTest {
 protected:
  void SetUp() override {
    // Has to come first: it creates the canvas and the camera that AddRing and the pointer helpers
    // rely on.
    PieceTest::SetUp();
    // The app's sound table and firework template.
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/content");
    stand = GameObject::Create(u"舵架");
    wheel = MakePiece<OnRudderOnce>(u"船舵", 0, 0, 2, stand);
    // The lambda keeps the bare pointer, which is fine for string literals because they outlive
    // every callback.
    auto note = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
    wheel->onPickMe = note("pick");
    wheel->onDropMe = note("end");
    wheel->callNowOnDrop = note("lift");
    wheel->turnClockWise = note("cw");
    wheel->turnAntiClockWise = note("acw");
    wheel->propTurnWise = note("prop-cw");
    wheel->propTurnAntiWise = note("prop-acw");
    Step(2);
  }
  // Attaching a ring switches the wheel from ending inside the release to ending after a
  // countdown, so tests that need the delay call this before the release.
  void AddRing() {
    GameObject* g = GameObject::Create(u"圆环", canvas.Get());
    g->AddComponent<RectTransform>();
    ring = g->AddComponent<CircleHealthBar>();
    ring->bar.Reset(g->AddComponent<Image>());
    wheel->sliderBar.Reset(ring);
  }
  // The z rotation runs against the clock while the tests count clockwise, so 90 is set as 270.
  void SetAngle(float a) { wheel->gameObject()->SetRotationZ(360 - a); }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& c : calls) n += c == what;
    return n;
  }
  // The pointer at `degrees` clockwise from the top, `r` units from the centre.
  Vec2 Round(float degrees, float r = 1.5f) const {
    // Sine gives x and cosine gives y because the angle starts at the top: 0 degrees is (0, 1.5)
    // and 90 degrees is (1.5, 0).
    float rad = degrees * 3.14159265f / 180;
    return {r * std::sin(rad), r * std::cos(rad)};
  }

  GameObject* stand = nullptr;
  OnRudderOnce* wheel = nullptr;
  CircleHealthBar* ring = nullptr;
  std::vector<std::string> calls;
};

TEST_F(OnRudderOnceTest, StepsAndTenDegreeCallbacksOfOneMovement) {
  struct Row {
    const char* name;
    float from, to;
    int cw, acw, propCw, propAcw;
  };
  // A step needs 23.5 degrees and a prop callback 10, both inclusive. The first two rows cover
  // just 22 degrees but cross the top, and still expect a step. One movement gives at most one
  // step, so 60 degrees counts once although it holds two intervals.
  const Row rows[] = {
      {"350 to 12 wraps clockwise", 350, 12, 1, 0, 1, 0},
      {"12 to 350 wraps anti-clockwise", 12, 350, 0, 1, 0, 1},
      {"60 at once is one step", 0, 60, 1, 0, 1, 0},
      {"9.9 is below the callback", 0, 9.9f, 0, 0, 0, 0},
      {"10.0 gives the callback", 0, 10.0f, 0, 0, 1, 0},
      {"exactly the interval steps", 0, 23.5f, 1, 0, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    calls.clear();
    SetAngle(row.from);
    // Picking after the start angle is set makes that angle the reference; otherwise the end angle
    // of the previous row would be compared.
    wheel->OnPickMe();
    SetAngle(row.to);
    wheel->OnDragRudder();
    EXPECT_EQ(Count("cw"), row.cw);
    EXPECT_EQ(Count("acw"), row.acw);
    EXPECT_EQ(Count("prop-cw"), row.propCw);
    EXPECT_EQ(Count("prop-acw"), row.propAcw);
  }
  // The next step counts from the angle of the last one.
  calls.clear();
  SetAngle(0);
  wheel->OnPickMe();
  SetAngle(60);
  wheel->OnDragRudder();
  // The step at 60 moved the reference there. 80 is 20 degrees further and gives nothing, while
  // 83.5 is exactly 23.5 further and gives the second step.
  SetAngle(80);
  wheel->OnDragRudder();
  EXPECT_EQ(Count("cw"), 1);
  SetAngle(83.5f);
  wheel->OnDragRudder();
  EXPECT_EQ(Count("cw"), 2);
}

TEST_F(OnRudderOnceTest, OneTurnByTheFingerStepsThenTheRingDrainsAndTheWheelLeaves) {
  AddRing();
  // Taken before the press, so the difference below covers this turn alone: one vibration for each
  // of the 15 steps.
  int vibrations = device->CountOf("Vibrate");
  Vec2 p = Round(0);
  Down(p.x, p.y);
  for (int deg = 5; deg <= 360; deg += 5) {
    p = Round(static_cast<float>(deg));
    Move(p.x, p.y);
  }
  EXPECT_EQ(Count("cw"), 15) << "360 / 23.5, no remainder carried";
  EXPECT_EQ(Count("acw"), 0);
  EXPECT_EQ(device->CountOf("Vibrate") - vibrations, 15);
  Up(p.x, p.y);
  EXPECT_EQ(Count("lift"), 1);
  EXPECT_TRUE(Logged("开始自转"));
  EXPECT_TRUE(ring->gameObject()->ActiveSelf());
  // The two waits straddle the end of the countdown: at 0.75 s the ring is partly drained, at 1.6
  // s the end has come and the ring is hidden.
  StepSeconds(0.75);
  EXPECT_GT(ring->healthValue, 0);
  EXPECT_LT(ring->healthValue, 100);
  EXPECT_EQ(Count("end"), 0);
  StepSeconds(0.85);
  EXPECT_EQ(Count("end"), 1);
  EXPECT_FALSE(ring->gameObject()->ActiveSelf());
  EXPECT_FALSE(wheel->gameObject()->GetComponent<HitShape2D>()->Enabled());
  float x0 = stand->LocalPosition().x;
  StepSeconds(2);
  EXPECT_NEAR(stand->LocalPosition().x, x0 + 7, 1e-3) << "slid off by 7 times its scale";
  EXPECT_EQ(Count("end"), 1);
}

TEST_F(OnRudderOnceTest, TouchingAgainWithinTheCountdownCancelsTheEnd) {
  AddRing();
  wheel->OnPickMe();
  wheel->OnDropMe();
  StepSeconds(1);
  EXPECT_LT(ring->healthValue, 50);
  wheel->OnPickMe();
  EXPECT_FLOAT_EQ(ring->healthValue, 100);
  EXPECT_TRUE(ring->gameObject()->ActiveSelf());
  EXPECT_FALSE(wheel->IsCountingDown());
  // The first countdown would have run out during this second, so no end here means the new pick
  // really stopped it.
  StepSeconds(1);
  EXPECT_EQ(Count("end"), 0);
  wheel->OnDropMe();
  StepSeconds(1.4);
  EXPECT_EQ(Count("end"), 0) << "a full countdown again";
  StepSeconds(0.2);
  EXPECT_EQ(Count("end"), 1);
}

TEST_F(OnRudderOnceTest, HoldingStillReportsAntiClockwiseEveryPhysicsStep) {
  int wise = 0, anti = 0;
  wheel->lineTurnWise = [&] { ++wise; };
  wheel->lineTurnAntiWise = [&] { ++anti; };
  Down(0, 1.5f);
  Move(0, 1.6f);
  // Cleared after the press and the move so that the still phase alone is counted: 0.2 s at 0.02 s
  // a step is 10. The other counter is not cleared and must stay 0 throughout.
  anti = 0;
  StepSeconds(0.2);
  EXPECT_EQ(wise, 0);
  EXPECT_NEAR(anti, 10, 1) << "one per 0.02 s step";
}

TEST_F(OnRudderOnceTest, TwelveSectorsEndTheWheelAtOnceUntilReArmed) {
  wheel->autoEndAfterOneLoop = true;
  wheel->SetSectorValues(std::vector<std::u16string>(12, u"卡"));
  wheel->OnPickMe();
  float a = 0;
  for (int i = 0; i < 12; ++i) {
    // Two moves forward and one back give 24, 48, 24, 48, 72, 48 and so on, ending at 96. Each
    // move exceeds 23.5, so twelve steps are made without a full turn, which shows that steps in
    // both directions count towards the loop.
    a += (i % 3 == 2) ? -24 : 24;
    SetAngle(std::fmod(a + 360, 360));
    wheel->OnDragRudder();
  }
  EXPECT_EQ(Count("end"), 1);
  EXPECT_TRUE(Logged("完成了一个完整循环，结束旋转"));
  EXPECT_TRUE(wheel->hasCompletedLoop);
  calls.clear();
  wheel->OnPickMe();
  wheel->OnDragMe();
  wheel->OnDropMe();
  EXPECT_TRUE(calls.empty()) << "inert after the loop";
  // Setting new values arms the wheel again, so the next pick is reported.
  wheel->SetSectorValues({u"一", u"二"});
  wheel->OnPickMe();
  EXPECT_EQ(Count("pick"), 1);
}

TEST_F(OnRudderOnceTest, WithoutARingTheEndComesInsideTheReleaseBeforeTheAutoRotation) {
  wheel->OnPickMe();
  // Remembers where the log stood, so that a rotation message from before the release cannot
  // satisfy the search.
  size_t before = messages.size();
  wheel->OnDropMe();
  EXPECT_EQ(Count("end"), 1);
  bool spun = false;
  for (size_t i = before; i < messages.size(); ++i)
    spun |= messages[i].text.find("开始自转") != std::string::npos;
  EXPECT_TRUE(spun);
  // A second end without a new pick goes to the operation log only.
  wheel->OnDropMe();
  EXPECT_EQ(Count("end"), 1);
  EXPECT_NE(Pref(u"本地OpList").find(u"船舵重复抬手"), std::u16string::npos);
}

TEST_F(OnRudderOnceTest, ADragAtTheCentreKeepsTheAngle) {
  SetAngle(40);
  // Both points lie 0.1 from the centre, inside the 0.2 that a tenth of this wheel's radius of 2
  // allows.
  Down(0, 0.1f);
  Move(0, 0.1f);
  Move(0.1f, 0);
  EXPECT_NEAR(wheel->Angle(), 40, 1e-3) << "inside a tenth of the radius there is no direction";
  EXPECT_EQ(Count("cw") + Count("acw"), 0);
  Move(1.5f, 0);
  EXPECT_NEAR(wheel->Angle(), 90, 1e-3);
}

TEST_F(OnRudderOnceTest, AWheelWithoutParentStillEndsAndADestroyedOneSoundsNothingMore) {
  auto* lone = MakePiece<OnRudderOnce>(u"孤舵", 3, 0, 1);
  int ends = 0;
  lone->onDropMe = [&] { ++ends; };
  Step(2);
  lone->OnPickMe();
  lone->OnDropMe();
  EXPECT_EQ(ends, 1);
  StepSeconds(2);
  EXPECT_TRUE(Logged("[OnRudderOnce] 孤舵 has no parent"));

  wheel->OnPickMe();
  wheel->OnDropMe();
  // The wheel is a child of the stand and goes with it, so it must not be touched from here on.
  Destroy(stand);
  Step();
  StepSeconds(1.5);
  EXPECT_EQ(CountRoots(u"Zuvo音频播放器"), 0) << "the home sound died with the wheel";
}

TEST_F(OnRudderOnceTest, FireworksOnlyAfterTheyAreAskedFor) {
  SetAngle(0);
  wheel->OnPickMe();
  // 30 degrees is enough for a step, so the missing firework is due to nobody having asked for
  // one.
  SetAngle(30);
  wheel->OnDragRudder();
  EXPECT_EQ(CountRoots(u"两个快速同时升起的烟花"), 0);
  wheel->NeedShowFirework(u"Popup");
  SetAngle(60);
  wheel->OnDragRudder();
  Step();
  int fireworks = 0;
  stand->Walk([&](GameObject& g) {
    // Instances may carry a suffix, hence the prefix match; those already waiting to be destroyed
    // are left out.
    if (g.Name().starts_with(OnRudderOnce::kFirework) && !g.IsDestroyPending()) ++fireworks;
    return true;
  });
  EXPECT_EQ(fireworks, 1);
  StepSeconds(4.1);
  fireworks = 0;
  stand->Walk([&](GameObject& g) {
    if (g.Name().starts_with(OnRudderOnce::kFirework) && !g.IsDestroyPending()) ++fireworks;
    return true;
  });
  EXPECT_EQ(fireworks, 0) << "each lives 4 seconds";
}

}  // namespace
