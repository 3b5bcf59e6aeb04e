/*
 * Tests sequences, which place tweens, callbacks and pauses on one timeline and play them as a
 * single tween. The fixture's helpers make linear child tweens that write their start and
 * completion to a shared log, so a test can compare the order of events as well as the values.
 * Tests build a sequence, step the engine to a chosen time in frames of 1/64 s, check, and then
 * let it run out. They cover placement, loops, going back, nesting, completing and killing, and
 * the death of targets. The last ones cover misuse, which must be logged and otherwise ignored.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    // The list of recent messages outlives a single test, so without this a message from an
    // earlier one could satisfy Logged.
    Log::ClearRecent();
  }
  // A linear tween of `v` that notes its start and completion as "<tag>+" and "<tag>-".
  Tween Float(float& v, float to, float duration, const std::string& tag) {
    // The value is captured by reference and written on later frames, so it has to outlive the
    // tween; the tests pass members of the fixture.
    return TweenFloat([&v] { return v; }, [&v](float x) { v = x; }, to, duration)
        .SetEase(Ease::Linear)
        .OnStart([this, tag] { log.push_back(tag + "+"); })
        .OnComplete([this, tag] { log.push_back(tag + "-"); });
  }
  // Makes a callback that adds the text to the same log as the tweens, so both kinds of event
  // share one order.
  std::function<void()> Note(const std::string& text) {
    return [this, text] { log.push_back(text); };
  }
  // Stops after 20 simulated seconds by default even if the tween is still active, so a stuck
  // sequence fails the checks that follow instead of hanging.
  void RunOut(const Tween& t, double seconds = 20) {
    for (int i = 0; t.IsActive() && i < seconds * 64; ++i) engine.Step(1.0 / 64);
  }
  // Looks for part of a message, so callers need not know the rest of its text.
  bool Logged(const std::string& part) {
    for (auto& line : Log::Recent())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  Engine engine;
  float a = 0, b = 0, c = 0;
  Lines log;
};

// a: 0..1, b joins a: 0..0.5, c appended: 1..1.5, callbacks inserted at 1.25 and 0.25 (in that
// order) and one appended at the end.
TEST_F(SequenceTest, JoinAndInsertFireCallbacksInTimeOrder) {
  // The same timeline is played in small frames and in a single 2 s frame. The log must come out
  // the same, so a long frame has to replay the events inside it in time order and not child by
  // child.
  struct Row {
    const char* name;
    double frame;
  } rows[] = {{"small frames", 1.0 / 64}, {"one frame spans it all", 2}};
  const Lines expected = {"seq start", "a+",      "b+", "at 0.25", "b-",          "a-",
                          "c+",        "at 1.25", "c-", "end",     "seq complete"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log.clear();
    a = b = c = 0;
    // Raises the limit on the length of a frame, so that the 2 s step is not cut short.
    engine.Time().SetMaximumDeltaTime(10);
    Sequence s = Sequence::Create();
    // Join starts b together with a, the child appended last, and b ends sooner, so it adds no
    // length. That gives 1 s for a and 0.5 s for c, 1.5 s in all. At that moment c completes
    // first, then the appended callback runs, then the sequence completes.
    s.Append(Float(a, 1, 1, "a"))
        .Join(Float(b, 1, 0.5f, "b"))
        .Append(Float(c, 1, 0.5f, "c"))
        .InsertCallback(1.25f, Note("at 1.25"))
        .InsertCallback(0.25f, Note("at 0.25"))
        .AppendCallback(Note("end"));
    s.OnStart(Note("seq start")).OnComplete(Note("seq complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    if (row.frame > 1)
      engine.Step(row.frame);
    else
      RunOut(s);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, expected);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 1);
  }
}

TEST_F(SequenceTest, ChildrenReadTheirStartWhenTheirTurnComes) {
  // Two moves of the same value in a row: the second starts where the first ended.
  Sequence s = Sequence::Create();
  // Both tweens are made while the value is 0. Had the second read its start then, it would run
  // from 0 to 4 and not from 10 to 4.
  s.Append(Float(a, 10, 1, "1")).Append(Float(a, 4, 1, "2"));
  engine.StepFrames(32, 1.0 / 64);
  EXPECT_FLOAT_EQ(a, 5);
  engine.StepFrames(64, 1.0 / 64);
  EXPECT_FLOAT_EQ(a, 7);  // halfway from 10 to 4
  RunOut(s);
  EXPECT_FLOAT_EQ(a, 4);
}

TEST_F(SequenceTest, InsertPrependAndIntervals) {
  Sequence s = Sequence::Create();
  // Worked through: a goes to 0.5..0.75 and the pause extends the end to 1. Prepending b moves a
  // to 1..1.25 and the end to 1.5. The last pause puts b at 0.25..0.75, a at 1.25..1.5 and the end
  // at 1.75.
  s.Insert(0.5f, Float(a, 1, 0.25f, "a"))  // 0.5 .. 0.75
      .AppendInterval(0.25f)               // ends at 1
      .Prepend(Float(b, 1, 0.5f, "b"))     // b 0 .. 0.5, the rest moves to 0.5 later
      .PrependInterval(0.25f);             // everything 0.25 later
  EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
  // Exactly on b's start time, which already counts as started.
  engine.StepFrames(16, 1.0 / 64);  // 0.25: b starts
  EXPECT_EQ(log, (Lines{"b+"}));
  engine.StepFrames(48, 1.0 / 64);  // 1.0: a not yet
  EXPECT_EQ(log, (Lines{"b+", "b-"}));
  engine.StepFrames(16, 1.0 / 64);  // 1.25: a starts
  EXPECT_EQ(log, (Lines{"b+", "b-", "a+"}));
  // Also plays the 0.25 s pause left after a, which adds nothing to the log.
  RunOut(s);
  EXPECT_EQ(log, (Lines{"b+", "b-", "a+", "a-"}));
}

TEST_F(SequenceTest, AChildsDelayShiftsItsPlace) {
  Sequence s = Sequence::Create();
  // The delay becomes part of b's place: it takes 0.5..1.25 and starts moving at 0.75, so the
  // total is 0.5 + 0.25 + 0.5.
  s.Append(Float(a, 1, 0.5f, "a")).Append(Float(b, 1, 0.5f, "b").SetDelay(0.25f));
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  engine.StepFrames(48, 1.0 / 64);  // 0.75: b just starts
  EXPECT_EQ(log, (Lines{"a+", "a-", "b+"}));
  EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(SequenceTest, AChildsLoopsPlayInsideItsPlace) {
  // A per-frame callback takes the child off the short path; both paths must agree.
  for (bool perFrame : {false, true}) {
    SCOPED_TRACE(perFrame ? "with on-update" : "plain");
    a = b = 0;
    log.clear();
    int updates = 0;
    // Two loops of 0.5 s fill 0..1, so b cannot start before 1. The completion is logged once,
    // after the last loop, and not once for each.
    Tween first = Float(a, 10, 0.5f, "a").SetLoops(2, LoopType::Yoyo);
    if (perFrame) first.OnUpdate([&] { ++updates; });
    Sequence s = Sequence::Create();
    s.Append(first).Append(Float(b, 10, 0.5f, "b"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    engine.StepFrames(48, 1.0 / 64);  // 0.75: a on its way back
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 0);
    engine.StepFrames(32, 1.0 / 64);  // 1.25: a back at 0, b halfway
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 5);
    if (perFrame) EXPECT_GE(updates, 64);  // each frame of its second (its start renders too)
    RunOut(s);
    EXPECT_EQ(log, (Lines{"a+", "a-", "b+", "b-"}));
  }
}

TEST_F(SequenceTest, YoyoLoopsPlayTheChildrenBackAndEndAtTheStart) {
  Sequence s = Sequence::Create();
  // One pass takes 2 s, so both loops take 4.
  s.Append(Float(a, 10, 1, "a")).Append(Float(b, 10, 1, "b"));
  s.InsertCallback(0.5f, Note("cb"));
  s.SetLoops(2, LoopType::Yoyo);
  engine.StepFrames(64 * 3 / 2, 1.0 / 64);  // halfway into b
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 5);
  // Now at 3.5 s, which is 1.5 s into the way back and so at 0.5 on the timeline: b is at its
  // start again and a is halfway.
  engine.StepFrames(128, 1.0 / 64);  // second loop: back through b, half way into a
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(a, 5);
  RunOut(s);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 0);
  // Played back, callbacks stay silent; the children complete once each, going forward.
  EXPECT_EQ(log, (Lines{"a+", "cb", "a-", "b+", "b-"}));
}

// Going forward a sequence passes over the children that are over or not due yet; sent back, it
// must visit them all again.
TEST_F(SequenceTest, SentBackItPlaysEveryChildAgain) {
  Sequence s = Sequence::Create();
  // The places are a 0..1, b 1..2 and the callback at 2; c, inserted below, overlaps both at
  // 0.5..1.5.
  s.Append(Float(a, 10, 1, "a")).Append(Float(b, 10, 1, "b")).AppendCallback(Note("cb"));
  s.Insert(0.5f, Float(c, 10, 1, "c"));  // out of start order after the rest
  engine.StepFrames(96, 1.0 / 64);       // 1.5: a and c over, b halfway
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_FLOAT_EQ(c, 10);
  // The second argument leaves the sequence playing, so the 48 frames further down carry it from
  // 0.25 to 1.0. Going back must also undo children that lie ahead again: b and c return to 0
  // although they had moved.
  s.Goto(0.25f, true);
  EXPECT_FLOAT_EQ(a, 2.5f);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(c, 0);
  engine.StepFrames(48, 1.0 / 64);  // 1.0
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(c, 5);
  RunOut(s);
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_FLOAT_EQ(c, 10);
  // On the second pass a and c complete again, but their starts are not repeated, since a start is
  // reported once in a tween's life.
  EXPECT_EQ(log, (Lines{"a+", "c+", "a-", "b+", "c-", "a-", "c-", "b-", "cb"}));
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
  int steps = 0;
  Sequence s = Sequence::Create();
  s.Append(Float(a, 10, 0.5f, "a")).AppendCallback(Note("cb"));
  // Without a loop type each loop starts over from the beginning. The step callback runs at the
  // end of each loop, including the last, hence 3.
  s.SetLoops(3).OnStepComplete([&] { ++steps; });
  engine.StepFrames(48, 1.0 / 64);  // 0.75: second loop, a halfway again
  EXPECT_FLOAT_EQ(a, 5);
  RunOut(s);
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_EQ(steps, 3);
  // The child's completion and the callback repeat with each loop, while its start appears once.
  EXPECT_EQ(log, (Lines{"a+", "a-", "cb", "a-", "cb", "a-", "cb"}));
}

TEST_F(SequenceTest, SequencesNest) {
  Sequence inner = Sequence::Create();
  inner.Append(Float(a, 1, 0.5f, "a")).Append(Float(b, 1, 0.5f, "b"));
  Sequence outer = Sequence::Create();
  // The inner sequence takes 0.25..1.25 and c 1.25..1.5. At 1.0 the inner one is at 0.75, halfway
  // through its b.
  outer.AppendInterval(0.25f).Append(inner).Append(Float(c, 1, 0.25f, "c"));
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  engine.StepFrames(64, 1.0 / 64);  // 1.0: inner's b halfway
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_FLOAT_EQ(c, 0);
  RunOut(outer);
  EXPECT_EQ(log, (Lines{"a+", "a-", "b+", "b-", "c+", "c-"}));
}

TEST_F(SequenceTest, CompleteJumpsToTheEndRunningEveryCallbackInOrder) {
  Sequence s = Sequence::Create();
  s.Append(Float(a, 1, 1, "a")).AppendCallback(Note("cb")).Append(Float(b, 2, 1, "b"));
  s.OnComplete(Note("done"));
  engine.Step(0.1);
  // Runs everything that is left within this call: no further frame is stepped before the checks.
  s.Complete();
  EXPECT_FALSE(s.IsActive());
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_EQ(log, (Lines{"a+", "a-", "cb", "b+", "b-", "done"}));
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsChildren) {
  Tween child = Float(a, 10, 1, "a");
  Sequence s = Sequence::Create();
  s.Append(child);
  engine.StepFrames(32, 1.0 / 64);
  s.Kill();
  EXPECT_FALSE(child.IsActive());
  // Killing leaves the value where it was, so it must neither jump to the end nor move in the
  // frames that follow.
  const float at = a;
  engine.StepFrames(32, 1.0 / 64);
  EXPECT_FLOAT_EQ(a, at);
}

TEST_F(SequenceTest, AChildWhoseTargetDiesStopsAndTheRestPlaysOn) {
  GameObject* doomed = GameObject::Create(u"doomed");
  GameObject* other = GameObject::Create(u"other");
  Sequence s = Sequence::Create();
  s.Append(TweenLocalMoveX(doomed, 10, 1).SetEase(Ease::Linear))
      .Join(TweenLocalMoveX(other, 10, 1).SetEase(Ease::Linear));
  engine.StepFrames(16, 1.0 / 64);
  // Destroys the target of one of two joined children a quarter of the way in. The sequence must
  // drop that child and still bring the other to its end.
  DestroyImmediate(doomed);
  RunOut(s);
  EXPECT_FLOAT_EQ(other->LocalPosition().x, 10);
}

TEST_F(SequenceTest, ASequenceDiesWithItsTarget) {
  GameObject* owner = GameObject::Create(u"owner");
  Sequence s = Sequence::Create();
  s.Append(Float(a, 10, 1, "a"));
  s.SetTarget(owner);
  engine.StepFrames(16, 1.0 / 64);
  DestroyImmediate(owner);
  // The step gives the sequence the chance to notice that its target is gone.
  engine.Step(1.0 / 64);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, MisuseIsLoggedAndIgnored) {
  // A mistake to make, and a part of the message it must log.
  struct Row {
    const char* name;
    std::function<void()> act;
    const char* logged;
  };
  const Row rows[] = {
      {"a tween that already started",
       [&] {
         Tween t = Float(c, 1, 1, "c");
         // A tween has started once it has been stepped, so even a short frame is enough to make
         // it too late for adding.
         engine.Step(0.01);
         Sequence::Create().Append(t);
       },
       "[Sequence] the tween already started"},
      {"a tween already in a sequence",
       [&] {
         Tween t = Float(c, 1, 1, "c");
         Sequence::Create().Append(t);
         Sequence::Create().Append(t);
       },
       "[Sequence] the tween is already inside a sequence"},
      {"itself",
       [] {
         Sequence s = Sequence::Create();
         s.Append(s);
       },
       "[Sequence] a sequence cannot contain itself"},
      {"its own parent",
       [] {
         Sequence inner = Sequence::Create();
         Sequence outer = Sequence::Create();
         outer.Append(inner);
         // This would close a loop between the two sequences, so it is refused with the same
         // message as adding a sequence to itself.
         inner.Append(outer);
       },
       "[Sequence] a sequence cannot contain itself"},
      {"a dead tween",
       [&] {
         Tween t = Float(c, 1, 1, "c");
         t.Kill();
         Sequence::Create().Append(t);
       },
       "[Sequence] the tween to add is gone"},
      {"after the start",
       [&] {
         Sequence s = Sequence::Create();
         s.AppendInterval(1);
         engine.Step(0.01);
         s.Append(Float(c, 1, 1, "c"));
       },
       "[Sequence] cannot change a sequence that already started"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Needed for each row: two rows expect the same message, and the second could otherwise pass
    // on what the first had logged.
    Log::ClearRecent();
    row.act();
    EXPECT_TRUE(Logged(row.logged));
  }
}

TEST_F(SequenceTest, EndlessChildrenPlayOnceAndChildrenAreControlledThroughTheSequence) {
  // An endless child would leave the sequence without an end, so it is reduced to a single loop
  // and the duration is 0.5.
  Tween endless = Float(a, 1, 0.5f, "a").SetLoops(-1);
  Sequence s = Sequence::Create();
  s.Append(endless);
  EXPECT_TRUE(Logged("[Sequence] endless loops cannot play inside a sequence"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  // Has no effect beyond the message: the sequence still brings the value to 1.
  endless.Pause();
  EXPECT_TRUE(Logged("[Tween] a tween inside a sequence is controlled through its sequence"));
  RunOut(s);
  EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(SequenceTest, AnEmptySequenceOfCallbacksRunsThemAtOnce) {
  Sequence s = Sequence::Create();
  s.AppendCallback(Note("one")).AppendCallback(Note("two"));
  // The sequence has no length, so its first step runs both callbacks in the order they were added
  // and completes it.
  engine.Step(1.0 / 64);
  EXPECT_EQ(log, (Lines{"one", "two"}));
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
