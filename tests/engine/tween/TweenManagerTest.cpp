/*
 * Steps a real engine frame by frame and checks how its tween manager runs tweens, finds them by
 * id or target and ends them in bulk. The functions that make tweens take no manager, so a new
 * tween goes to the manager of the current engine, which is the fixture's unless a test makes
 * another. Most cases use frames of 1/64 s, which binary floating point holds exactly, and linear
 * easing: after n frames a one-second tween is n/64 of the way.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

class TweenManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStdout(false); }

  // Both lambdas hold a reference to v, so v has to stay alive for as long as the tween may step.
  // Linear easing is set here because the manager's default is a curve.
  Tween Float(float& v, float to, float duration) {
    return TweenFloat([&v] { return v; }, [&v](float x) { v = x; }, to, duration)
        .SetEase(Ease::Linear);
  }

  // Declared before the manager reference, whose initialiser needs a constructed engine.
  Engine engine;
  TweenManager& tweens = TweenManager::Of(engine);
  Lines log;
};

TEST_F(TweenManagerTest, OneManagerPerEngineSteppedByItsUpdateHook) {
  EXPECT_EQ(&TweenManager::Of(engine), &tweens);
  EXPECT_EQ(&TweenManager::Current(), &tweens);
  float v = 0;
  Float(v, 1, 1);
  // The manager has been asked for twice by now. A hook added on each request would step the tween
  // twice per frame and give 0.5 in place of 16/64 = 0.25.
  engine.StepFrames(16, 1.0 / 64);  // stepped once per frame, not once per Of() call
  EXPECT_FLOAT_EQ(v, 0.25f);
  {
    Engine other;  // current while it lives
    EXPECT_NE(&TweenManager::Current(), &tweens);
    float w = 0;
    Float(w, 1, 1);
    other.StepFrames(32, 1.0 / 64);
    EXPECT_FLOAT_EQ(w, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.25f);  // the first engine's tweens wait for their own engine
  }
  EXPECT_EQ(&TweenManager::Current(), &tweens);
}

TEST(TweenManagerLifetimeTest, ANewEngineGetsAFreshManager) {
  Log::SetEchoToStdout(false);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Engine engine;  // likely at the same address each round
    TweenManager& m = TweenManager::Of(engine);
    EXPECT_EQ(m.ActiveCount(), 0);
    float v = 0;
    TweenFloat([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetEase(Ease::Linear);
    EXPECT_EQ(m.ActiveCount(), 1);
    // Half the tween's length, so it is still active when its engine goes. A manager that outlived
    // its engine would then start the next round with a count of 1.
    engine.StepFrames(32, 1.0 / 64);
    EXPECT_FLOAT_EQ(v, 0.5f);
  }
}

TEST_F(TweenManagerTest, TweensStepInTheOrderTheyWereMade) {
  float v = 0;
  // The setters log and write nothing, so one step leaves one line per tween in the order they
  // ran.
  TweenFloat([&] { return v; }, [&](float) { log.push_back("first"); }, 1, 1);
  TweenFloat([&] { return v; }, [&](float) { log.push_back("second"); }, 1, 1);
  TweenFloat([&] { return v; }, [&](float) { log.push_back("third"); }, 1, 1);
  engine.Step(1.0 / 64);
  EXPECT_EQ(log, (Lines{"first", "second", "third"}));
}

TEST_F(TweenManagerTest, IdsAndTargetsSelectTweens) {
  GameObject* box = GameObject::Create(u"box");
  GameObject* card = GameObject::Create(u"card");
  float v = 0, w = 0, x = 0;
  Tween byText = Float(v, 1, 1).SetId("loop");
  Tween byObject = Float(w, 1, 1).SetId(card);
  Tween move = TweenLocalMoveX(box, 5, 1);
  Tween other = Float(x, 1, 1);

  EXPECT_EQ(tweens.Pause("loop"), 1);
  EXPECT_FALSE(byText.IsPlaying());
  // A std::string finds the id that was set from a literal, so text ids match by content.
  EXPECT_EQ(tweens.Play(std::string("loop")), 1);
  EXPECT_TRUE(byText.IsPlaying());
  EXPECT_EQ(tweens.TogglePause(card), 1);
  EXPECT_FALSE(byObject.IsPlaying());
  EXPECT_EQ(tweens.Kill(box), 1);  // the transform tween has its object as target
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tweens.Kill("nothing"), 0);
  // An empty reference must not match the tweens that have no target or id of their own.
  EXPECT_EQ(tweens.Kill(Ref<GameObject>()), 0);
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 3);

  engine.StepFrames(32, 1.0 / 64);
  EXPECT_EQ(tweens.Complete("loop"), 1);
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_FLOAT_EQ(w, 0);  // paused all along
  EXPECT_EQ(tweens.Restart(card), 1);
  EXPECT_TRUE(byObject.IsPlaying());
  // Restart plays the tween from its start, while Rewind puts it back there and leaves it paused.
  EXPECT_EQ(tweens.Rewind(card), 1);
  EXPECT_FALSE(byObject.IsPlaying());
}

TEST_F(TweenManagerTest, KillAllWithoutCompletingLeavesValuesWhereTheyWere) {
  float v = 0, w = 10;
  GameObject* box = GameObject::Create(u"box");
  Float(v, 1, 1).OnComplete([&] { log.push_back("v done"); });
  Float(w, 0, 2).OnKill([&] { log.push_back("w killed"); });
  TweenLocalMove(box, {8, 8, 0}, 1).SetEase(Ease::Linear);
  Sequence s = Sequence::Create();
  s.AppendInterval(0.1f).AppendCallback([&] { log.push_back("never"); });
  // Four frames are 0.0625 s: v has gone 0.0625 of the way, w has lost 10 * 0.0625 / 2 = 0.3125,
  // and the box is at 8 * 0.0625 = 0.5. The sequence's 0.1 s interval is not over yet.
  engine.StepFrames(4, 1.0 / 64);
  // The sequence counts as one tween beside the other three.
  EXPECT_EQ(tweens.KillAll(), 4);
  // A full second more, enough to show any tween that was still moving its value.
  engine.StepFrames(64, 1.0 / 64);
  EXPECT_FLOAT_EQ(v, 0.0625f);
  EXPECT_FLOAT_EQ(w, 9.6875f);
  EXPECT_FLOAT_EQ(box->LocalPosition().x, 0.5f);
  EXPECT_EQ(log, (Lines{"w killed"}));
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillAllCompletingPutsEveryTweenAtItsEnd) {
  float v = 0, w = 10;
  Float(v, 1, 1).OnComplete([&] { log.push_back("v done"); });
  Float(w, 0, 2).SetLoops(-1, LoopType::Yoyo);
  // Shares v with the first tween and is still in its delay when all are completed. The final 5
  // shows that completing skips the delay, and that this one is completed after the first, which
  // leaves v at 1.
  Tween later = Float(v, 5, 1).SetDelay(3);
  engine.StepFrames(4, 1.0 / 64);
  // A tween made by a completion callback is not caught by the same KillAll.
  float made = 0;
  later.OnComplete([&] { Float(made, 1, 1); });
  EXPECT_EQ(tweens.KillAll(true), 3);
  EXPECT_FLOAT_EQ(v, 5);   // the delayed one ran to its end last
  EXPECT_FLOAT_EQ(w, 10);  // endless yoyo: back at its start
  EXPECT_EQ(log, (Lines{"v done"}));
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, IsTweeningWhileActiveAndNotComplete) {
  GameObject* button = GameObject::Create(u"button");
  GameObject* idle = GameObject::Create(u"idle");
  EXPECT_FALSE(tweens.IsTweening(button));
  Tween press = TweenScale(button, 0.8f, 0.04f).SetLoops(2, LoopType::Yoyo);
  EXPECT_TRUE(tweens.IsTweening(button));  // made counts, before its first step
  EXPECT_FALSE(tweens.IsTweening(idle));
  press.Pause();
  EXPECT_TRUE(tweens.IsTweening(button));
  // The second argument asks for playing tweens only, so a paused one no longer counts.
  EXPECT_FALSE(tweens.IsTweening(button, true));
  press.Play();
  // Two legs of 0.04 s take 0.08 s, and six frames cover about 0.094 s.
  engine.StepFrames(6, 1.0 / 64);
  EXPECT_FALSE(press.IsActive());
  EXPECT_FALSE(tweens.IsTweening(button));

  // A completed tween that is kept alive is no longer tweening.
  Tween kept = TweenLocalMoveX(button, 1, 0.05f).SetAutoKill(false);
  engine.StepFrames(6, 1.0 / 64);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_FALSE(tweens.IsTweening(button));

  // Tweens inside a sequence count for their target.
  Sequence s = Sequence::Create();
  // The inner tween would not begin for another 0.5 s, yet its target counts as tweening at once.
  // Killing the sequence ends it along with the rest.
  s.AppendInterval(0.5f).Append(TweenLocalMoveY(idle, 1, 0.5f));
  EXPECT_TRUE(tweens.IsTweening(idle));
  s.Kill();
  EXPECT_FALSE(tweens.IsTweening(idle));
}

TEST_F(TweenManagerTest, KillingFromACallbackDuringTheStepIsSafe) {
  float v = 0, w = 0;
  // Made first despite its name, so it has already stepped when the killing callback runs.
  Tween second = Float(w, 1, 1).OnKill([&] { log.push_back("second killed"); });
  Float(v, 1, 1).OnUpdate([&] {
    log.push_back("first updated");
    tweens.KillAll();  // itself included
  });
  Tween third = Float(w, 1, 1);
  engine.Step(1.0 / 64);
  EXPECT_EQ(log, (Lines{"first updated", "second killed"}));
  EXPECT_FALSE(third.IsActive());
  EXPECT_FLOAT_EQ(w, 1.0f / 64);  // `second` ran before the kill; `third` never did
  engine.Step(1.0 / 64);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, StepFromInsideACallbackIsRefused) {
  Log::ClearRecent();
  float v = 0;
  // The inner call asks for a whole second, which would carry v to its end. A value of 1/64 shows
  // that only the engine's own step counted.
  Float(v, 1, 1).OnUpdate([&] { tweens.Step(1, 1); });
  engine.Step(1.0 / 64);
  EXPECT_FLOAT_EQ(v, 1.0f / 64);
  bool logged = false;
  for (auto& line : Log::Recent())
    logged |=
        line.find("[TweenManager] Step called from inside a tween callback") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(TweenManagerTest, ManyTweensComeAndGoWithoutLeakingSlots) {
  std::vector<float> values(600, 0.f);
  for (int round = 0; round < 5; ++round) {
    // 0.05 s is just over three frames, so eight frames finish every tween of the round. From the
    // second round on the values already sit at 1, and the count is what the later rounds check.
    for (float& v : values) Float(v, 1, 0.05f);
    engine.StepFrames(8, 1.0 / 64);
    EXPECT_EQ(tweens.ActiveCount(), 0);
  }
  for (float v : values) EXPECT_FLOAT_EQ(v, 1);
}

}  // namespace
