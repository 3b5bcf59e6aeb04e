/*
 * Drives single tweens through a real engine and checks what they write, which callbacks run and
 * when they end. The fixture holds the tweened value, a count of setter calls and a log. Float
 * makes a linear tween on that value, Record logs its callbacks and RunOut steps the engine until
 * the tween is gone. A tween moves when the engine steps, or at once when a call such as Goto,
 * Complete or Rewind moves it, so most cases make a tween, step and compare.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// An empty component, used as a target that dies with its GameObject.
class Host : public Component {};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    // The recent lines are reached through static calls, not through the fixture's engine, so a
    // message from an earlier case could otherwise satisfy Logged.
    Log::ClearRecent();
  }

  // A linear float tween on `value`, counting the setter's calls.
  Tween Float(float to, float duration) {
    return TweenFloat([this] { return value; },
                      [this](float v) {
                        value = v;
                        // The value alone cannot show a write that repeats the same number; the
                        // count can.
                        ++writes;
                      },
                      to, duration)
        .SetEase(Ease::Linear);
  }
  // Records each callback of `t` into `log` as "<tag> <event>".
  void Record(Tween& t, const std::string& tag) {
    // The tag is captured by copy, because the callbacks run long after this call has returned.
    t.OnStart([this, tag] { log.push_back(tag + " start"); })
        .OnStepComplete([this, tag] { log.push_back(tag + " step"); })
        .OnComplete([this, tag] { log.push_back(tag + " complete"); })
        .OnKill([this, tag] { log.push_back(tag + " kill"); });
  }
  // Steps 1/64 s frames (exact in binary) until `t` is gone or `seconds` have passed; returns
  // the frames taken.
  int RunOut(const Tween& t, double seconds = 10) {
    // The limit keeps a tween that never ends from hanging the run: 10 s is 640 frames.
    int frames = 0;
    while (t.IsActive() && frames < seconds * 64) {
      engine.Step(1.0 / 64);
      ++frames;
    }
    return frames;
  }
  bool Logged(const std::string& part) {
    for (auto& line : Log::Recent())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  Engine engine;
  float value = 0;
  int writes = 0;
  Lines log;
};

TEST_F(TweenTest, PlaysFromTheNextFrameAndDiesAtTheEnd) {
  Tween t = Float(10, 1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(writes, 0);  // nothing happens before the first step
  engine.Step(0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
  engine.Step(0.25);
  EXPECT_FLOAT_EQ(value, 5);
  engine.StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive());
  engine.Step(0.25);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, ReadsItsStartValueWhenItStartsAfterTheDelay) {
  Tween t = Float(10, 1).SetDelay(0.5f);
  Record(t, "t");
  value = 4;  // changed after the tween was made: still the start
  engine.Step(0.25);
  EXPECT_EQ(writes, 0);
  EXPECT_TRUE(log.empty());
  value = 6;
  // The two frames use up the delay exactly, so the tween starts with no time elapsed and writes
  // the 6 it has just read.
  engine.Step(0.25);  // delay over: starts at 6
  EXPECT_EQ(log, (Lines{"t start"}));
  EXPECT_FLOAT_EQ(value, 6);
  engine.StepFrames(2, 0.25);
  // Halfway from 6 to 10. Elapsed leaves the delay out: one second has passed, but it reads 0.5.
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, CallbacksRunInLifecycleOrder) {
  Tween t = Float(1, 0.125f).SetLoops(2);
  Record(t, "t");
  int updates = 0;
  t.OnUpdate([&] { ++updates; });
  // Each loop is 0.125 * 64 = 8 frames. The last step, the completion and the kill all fall in
  // frame 16.
  EXPECT_EQ(RunOut(t), 16);
  EXPECT_EQ(log, (Lines{"t start", "t step", "t step", "t complete", "t kill"}));
  EXPECT_EQ(updates, 16);
}

// One row of the loop table. Incremental loops start where the last one ended, so three of them
// reach 30 and one and a half reach 15. A yoyo at 1.5 is halfway back on its second leg, at 5.
struct LoopRow {
  const char* name;
  int loops;
  LoopType type;
  float end;           // value after the last loop (start 0, end value 10)
  float atOneAndHalf;  // value after 1.5 loops
};

TEST_F(TweenTest, LoopsEndWhereTheyShould) {
  const LoopRow rows[] = {
      {"once", 1, LoopType::Restart, 10, 10},
      {"restart twice", 2, LoopType::Restart, 10, 5},
      {"yoyo there and back", 2, LoopType::Yoyo, 0, 5},
      {"yoyo three legs", 3, LoopType::Yoyo, 10, 5},
      {"yoyo four legs", 4, LoopType::Yoyo, 0, 5},
      {"incremental three", 3, LoopType::Incremental, 30, 15},
  };
  for (const LoopRow& row : rows) {
    SCOPED_TRACE(row.name);
    value = 0;
    int steps = 0;
    Tween t = Float(10, 1).SetLoops(row.loops, row.type).OnStepComplete([&] { ++steps; });
    // Steps of 0.01 are not exact in binary, so the value at 1.5 s gets a tolerance. The end value
    // needs none beyond float rounding, as a finished tween lands on it.
    engine.StepFrames(150, 0.01);
    EXPECT_NEAR(value, row.atOneAndHalf, 1e-3f);
    RunOut(t);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, row.end);
    EXPECT_EQ(steps, row.loops);
  }
}

TEST_F(TweenTest, ALargeFrameCrossesSeveralLoopsAtOnce) {
  int steps = 0;
  Tween t = Float(10, 0.1f).SetLoops(5, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  // Three legs of 0.1 s end within this one frame, and each must still get its own step callback.
  engine.Step(0.33);  // the engine caps a frame at 1/3 s
  EXPECT_EQ(steps, 3);
  EXPECT_NEAR(value, 7, 1e-3f);  // 0.03 s into the fourth leg, which goes back from 10
  EXPECT_EQ(t.CompletedLoops(), 3);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedOrKilled) {
  struct Row {
    const char* name;
    LoopType type;
    float completedAt;  // after Complete() at 2.5 loops
  } rows[] = {
      {"restart ends at the end", LoopType::Restart, 10},
      {"yoyo goes back to the start", LoopType::Yoyo, 0},
      {"incremental ends its loop", LoopType::Incremental, 30},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    value = 0;
    Tween t = Float(10, 1).SetLoops(-1, row.type);
    EXPECT_TRUE(std::isinf(t.Duration()));
    engine.StepFrames(250, 0.01);
    EXPECT_TRUE(t.IsPlaying());
    // The yoyo is on its third leg here, heading for 10, yet completing an endless one puts it at
    // its start. The incremental one has 20 behind it and finishes the current loop at 30.
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, row.completedAt);
  }
}

TEST_F(TweenTest, EveryEaseLandsOnTheEndValue) {
  for (float duration : {0.3f, 0.7f, 1.1f}) {
    // The casts rely on the Ease values running from 0 to kEaseCount - 1.
    for (int e = 0; e < kEaseCount; ++e) {
      SCOPED_TRACE(std::string(EaseName(static_cast<Ease>(e))) + " over " +
                   std::to_string(duration));
      value = 3;
      Tween t = Float(-7, duration).SetEase(static_cast<Ease>(e));
      RunOut(t);
      // Compared exactly. None of the durations is a whole number of 1/64 s frames (0.3 s is
      // 19.2), so the last frame overshoots and the tween must still land on the end value itself.
      EXPECT_EQ(value, -7.f);
      value = 3;
      RunOut(Float(-7, duration).SetEase(static_cast<Ease>(e)).SetLoops(2, LoopType::Yoyo));
      EXPECT_EQ(value, 3.f);
    }
  }
}

TEST_F(TweenTest, RelativeAndFromValues) {
  value = 5;
  RunOut(Float(3, 1).SetRelative());
  EXPECT_FLOAT_EQ(value, 8);

  value = 5;
  Tween from = Float(1, 1).From();  // from 1 back to 5
  engine.Step(0.01);
  // From() without a value swaps the ends: the tween runs from 1 to the current 5, and 1% of the
  // way is 1 + 4 * 0.01.
  EXPECT_NEAR(value, 1.04f, 1e-4f);
  RunOut(from);
  EXPECT_FLOAT_EQ(value, 5);

  value = 5;
  // With a value given, the end stays 10 and the current 5 plays no part.
  Tween fromValue = Float(10, 1).From(0.f);
  engine.Step(0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);  // a quarter of the way from 0 to 10
  RunOut(fromValue);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  EXPECT_EQ(TweenManager::Of(engine).DefaultEase(), Ease::OutQuad);
  // Made without the Float helper, which would set linear easing. OutQuad at a quarter is 1 - 0.75
  // * 0.75 = 0.4375.
  TweenFloat([&] { return value; }, [&](float v) { value = v; }, 10, 1);
  engine.Step(0.25);
  EXPECT_FLOAT_EQ(value, 4.375f);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesDoNot) {
  float scaled = 0, unscaled = 0;
  TweenFloat([&] { return scaled; }, [&](float v) { scaled = v; }, 10, 1).SetEase(Ease::Linear);
  TweenFloat([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10, 1)
      .SetEase(Ease::Linear)
      .SetClock(TweenClock::Unscaled);
  engine.Time().SetTimeScale(0);
  engine.StepFrames(50, 0.01);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 5, 1e-3f);
  engine.Time().SetTimeScale(0.5f);
  // Another 0.2 s of real time: the unscaled tween goes from 5 to 7, while the scaled one gets 0.1
  // s and reaches 1.
  engine.StepFrames(20, 0.01);
  EXPECT_NEAR(scaled, 1, 1e-3f);
  EXPECT_NEAR(unscaled, 7, 1e-3f);
}

TEST_F(TweenTest, OwnTimeScaleSpeedsItUp) {
  Float(10, 1).SetTimeScale(2);
  // 0.25 s at double speed is half of the one-second tween.
  engine.StepFrames(25, 0.01);
  EXPECT_NEAR(value, 5, 1e-3f);
}

TEST_F(TweenTest, PauseRestartRewindAndGoto) {
  // With auto-kill on, reaching the end would kill the tween and leave nothing to restart.
  Tween t = Float(10, 1).SetAutoKill(false);
  engine.StepFrames(30, 0.01);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  engine.StepFrames(30, 0.01);
  EXPECT_NEAR(value, 3, 1e-3f);
  t.TogglePause();
  engine.StepFrames(20, 0.01);
  EXPECT_NEAR(value, 5, 1e-3f);

  // Goto writes the value at once, without waiting for a step.
  t.Goto(0.9f);
  EXPECT_FLOAT_EQ(value, 9);
  EXPECT_FALSE(t.IsPlaying());  // Goto pauses unless told to play
  t.Goto(1, true);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());  // auto-kill off: kept for a replay

  t.Restart();
  EXPECT_FLOAT_EQ(value, 0);  // back to its start value at once
  engine.StepFrames(50, 0.01);
  EXPECT_NEAR(value, 5, 1e-3f);

  // Unlike Restart, Rewind leaves the tween paused, so the next ten frames change nothing until
  // Play.
  t.Rewind();
  EXPECT_FLOAT_EQ(value, 0);
  engine.StepFrames(10, 0.01);
  EXPECT_FLOAT_EQ(value, 0);
  t.Play();
  engine.StepFrames(10, 0.01);
  EXPECT_NEAR(value, 1, 1e-3f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  Tween a = Float(10, 1);
  Record(a, "a");
  engine.StepFrames(30, 0.01);
  a.Kill();
  EXPECT_NEAR(value, 3, 1e-3f);
  EXPECT_EQ(log, (Lines{"a start", "a kill"}));

  log.clear();
  // Starts from the 3 the killed tween left behind. Kill(true) jumps to the end and runs the step
  // and complete callbacks before the kill one.
  Tween b = Float(20, 1);
  Record(b, "b");
  engine.StepFrames(30, 0.01);
  b.Kill(true);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_EQ(log, (Lines{"b start", "b step", "b complete", "b kill"}));
  b.Kill();  // a handle to a dead tween does nothing
  b.Restart();
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstStep) {
  Tween t = Float(4, 0);
  Record(t, "t");
  // One step runs the whole life of the tween, all four callbacks included.
  engine.Step(0.01);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_EQ(log, (Lines{"t start", "t step", "t complete", "t kill"}));
}

TEST_F(TweenTest, NegativeDurationIsLoggedAndTakenAsZero) {
  Tween t = Float(4, -1);
  // Logged when the tween is made, before any step.
  EXPECT_TRUE(Logged("[TweenManager] a tween's duration must be 0 or more"));
  engine.Step(0.01);
  EXPECT_FLOAT_EQ(value, 4);
}

TEST_F(TweenTest, ATweenOnADestroyedTargetStopsWithoutTouchingIt) {
  GameObject* object = GameObject::Create(u"target");
  Host* host = object->AddComponent<Host>();
  Tween t = Float(10, 1).SetTarget(Ref<Host>(host));
  Record(t, "t");
  engine.StepFrames(10, 0.01);
  const int before = writes;
  Destroy(object);
  engine.Step(0.01);  // still alive during this frame; gone at its end
  engine.Step(0.01);
  engine.StepFrames(10, 0.01);
  EXPECT_FALSE(t.IsActive());
  // One more write is allowed for the frame in which the object is still alive. The log has no
  // completion, because losing the target ends the tween where it is.
  EXPECT_LE(writes, before + 1);
  EXPECT_EQ(log, (Lines{"t start", "t kill"}));
}

TEST_F(TweenTest, ATargetAlreadyDestroyedStopsTheTweenBeforeItStarts) {
  GameObject* object = GameObject::Create(u"target");
  // Taken while the object lives, so the tween gets a reference to something destroyed. That stops
  // it, whereas a tween with no target at all runs normally.
  Ref<GameObject> ref(object);
  DestroyImmediate(object);
  Tween t = Float(10, 1).SetTarget(ref);
  engine.Step(0.01);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(writes, 0);
}

TEST_F(TweenTest, ACallbackThatDestroysTheTargetStopsTheTweenBeforeItWrites) {
  GameObject* object = GameObject::Create(u"target");
  // The target dies between the start callback and the first write of the same step, so a check
  // made only at the top of the step would miss it.
  Tween t = Float(10, 1).SetTarget(object).OnStart([&] { DestroyImmediate(object); });
  engine.StepFrames(3, 0.01);
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ALinkedObjectEndsTheTweenToo) {
  GameObject* owner = GameObject::Create(u"owner");
  // The link only ties lifetimes: the tween writes to the fixture's value and never touches the
  // owner.
  Tween t = Float(10, 1).SetLink(owner);
  engine.StepFrames(10, 0.01);
  DestroyImmediate(owner);
  const int before = writes;
  engine.StepFrames(10, 0.01);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(writes, before);
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndTheTweenGoesOn) {
  Tween t = Float(10, 0.1f)
                .OnStart([] { throw std::runtime_error("start failed"); })
                .OnUpdate([] { throw 42; })
                .OnComplete([this] { log.push_back("complete"); });
  EXPECT_NO_THROW(RunOut(t));
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(log, (Lines{"complete"}));
  EXPECT_TRUE(Logged("[TweenManager] on-start callback threw: start failed"));
  EXPECT_TRUE(Logged("[TweenManager] on-update callback threw"));
}

TEST_F(TweenTest, AThrowingSetterKillsOnlyItsTween) {
  float other = 0;
  // A throwing setter ends the tween, unlike a throwing callback. This one is made first, so the
  // good tween shows that the rest of the same step still runs.
  Tween bad = TweenFloat(
      nullptr, [](float) { throw std::runtime_error("no such property"); }, 1, 1);
  Tween good = TweenFloat([&] { return other; }, [&](float v) { other = v; }, 1, 1);
  EXPECT_NO_THROW(engine.Step(0.01));
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(good.IsActive());
  EXPECT_GT(other, 0);
  EXPECT_TRUE(Logged("tween killed: no such property"));
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrMakeNewOnes) {
  Tween t = Float(10, 1);
  t.OnUpdate([&] {
    // The limit lies between frame 19 (1.9) and frame 20 (2.0), so rounding cannot change the
    // frame in which the kill happens.
    if (value >= 1.95f) t.Kill();
  });
  engine.StepFrames(50, 0.01);
  EXPECT_NEAR(value, 2, 1e-3f);
  EXPECT_FALSE(t.IsActive());

  // A tween made in a callback starts in the next step, not inside the one that made it.
  float second = 0;
  Tween first = Float(1, 0.01f).OnComplete([&] {
    TweenFloat([&] { return second; }, [&](float v) { second = v; }, 1, 1).SetEase(Ease::Linear);
  });
  // One frame is the first tween's whole duration, so its completion callback runs inside this
  // step.
  engine.Step(0.01);
  EXPECT_FLOAT_EQ(second, 0);
  engine.Step(0.01);
  EXPECT_NEAR(second, 0.01f, 1e-4f);
}

class Waiter : public Component {};

// The handle is passed by value, so the coroutine keeps its own copy while suspended. The log is a
// reference and has to outlive the wait.
Task WaitThenNote(Tween t, Lines& log) {
  co_await t.WaitForCompletion();
  log.push_back("done");
}

TEST_F(TweenTest, ATaskCanWaitForATween) {
  Waiter* waiter = GameObject::Create(u"waiter")->AddComponent<Waiter>();
  Tween t = Float(1, 0.1f);
  waiter->StartCoroutine(WaitThenNote(t, log));
  // Half of the tween's 0.1 s, so the task must still be waiting.
  engine.StepFrames(5, 0.01);
  EXPECT_TRUE(log.empty());
  engine.StepFrames(10, 0.01);
  EXPECT_EQ(log, (Lines{"done"}));
}

TEST(TweenHandleTest, HandlesOutliveTheirEngineSafely) {
  Log::SetEchoToStdout(false);
  // Declared outside the engine's scope so that it outlives both the engine and v. A default
  // handle refers to no tween, and calls on it do nothing.
  Tween t;
  EXPECT_FALSE(t.IsActive());
  t.Kill();
  {
    Engine engine;
    float v = 0;
    t = TweenFloat([&] { return v; }, [&](float x) { v = x; }, 1, 1);
    EXPECT_TRUE(t.IsActive());
  }
  EXPECT_FALSE(t.IsActive());
  t.SetEase(Ease::InQuad).Kill();
  // Completing a live tween would write through the setter to v, which is gone by now, so the call
  // must end at the handle.
  t.Complete();
}

}  // namespace
