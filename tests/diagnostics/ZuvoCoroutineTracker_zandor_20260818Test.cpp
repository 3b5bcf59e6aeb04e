/*
 * Checks how coroutine launches are remembered and how a failing one is tied back to the place
 * that started it. RecordLaunch puts the launch in a ring and returns its number, which Guard
 * takes along with the task; when the task throws, the guard notes the failure and lets the error
 * go on. The failure context can then be fetched with a stack trace for 30 seconds. All of this is
 * static state, and the tests count on it being empty, with launch numbers from 1, when each
 * begins.
 */
#include "core/ZuvoCoroutineTracker_zandor_20260818.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/core/FacadeFixture.h"

using namespace zuvo;
using Tracker = ZuvoCoroutineTracker_zandor_20260818;

namespace {

class TrackerTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    host = engine::GameObject::Create(u"宿主")->AddComponent<Host>();
  }
  struct Host : engine::Component {};
  Host* host = nullptr;
};

engine::Task Idle() {
  co_await engine::NextFrame();
}

// Counts how many of it have been destroyed (with the coroutine frame that holds it).
struct Sentinel {
  int* destroyed;
  explicit Sentinel(int* d) : destroyed(d) {}
  // The moved-from object gives up its pointer, so only the last holder counts. Otherwise every
  // move on the way into the coroutine frame would add one.
  Sentinel(Sentinel&& o) noexcept : destroyed(o.destroyed) { o.destroyed = nullptr; }
  ~Sentinel() {
    if (destroyed) ++*destroyed;
  }
};

// The sentinel is taken by value, so it lives in the coroutine frame. The loop has no end, so the
// frame goes only when someone destroys it.
engine::Task WaitsForever(Sentinel s) {
  for (;;) co_await engine::NextFrame();
}

// The counter is held by reference and must outlive the task.
engine::Task ThrowsInThirdStep(int& steps) {
  ++steps;
  co_await engine::NextFrame();
  ++steps;
  co_await engine::NextFrame();
  ++steps;
  throw std::logic_error("第三步");
}

TEST_F(TrackerTest, TheRingKeepsTheEightNewestLaunches) {
  EXPECT_EQ(Tracker::DumpRecentLaunches_zandor_20260818(8), "(无记录)");
  // Nine launches go into eight slots, so the ninth takes the place of the first.
  for (int i = 1; i <= 9; ++i) {
    engine::Task t = Idle();
    EXPECT_EQ(Tracker::RecordLaunch_zandor_20260818("src/a/File.cpp", i, "Run", t,
                                                    "体" + std::to_string(i)),
              i);
  }
  std::string dump = Tracker::DumpRecentLaunches_zandor_20260818(8);
  std::vector<std::string> lines = {""};
  for (char c : dump) c == '\n' ? lines.push_back("") : (void)lines.back().push_back(c);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines.front(), "[#9 t-0.0s] File.cpp:9 Run → 体9");
  EXPECT_EQ(lines.back(), "[#2 t-0.0s] File.cpp:2 Run → 体2") << "#1 was overwritten";
  // A shorter dump also starts with the newest launch, so its first line ends at the same
  // position.
  EXPECT_EQ(Tracker::DumpRecentLaunches_zandor_20260818(2).find('\n'), dump.find('\n'));
}

TEST_F(TrackerTest, AShortRingShowsWhatItHasWithItsAge) {
  for (int i = 0; i < 3; ++i) {
    engine::Task t = Idle();
    Tracker::RecordLaunch_zandor_20260818("x.cpp", 10 + i, "M", t, "b");
  }
  // An empty task is still recorded and numbered, but "null" replaces the body text given for it.
  engine::Task none;
  Tracker::RecordLaunch_zandor_20260818("y.cpp", 1, "N", none, "ignored");
  StepSeconds(1.5);
  std::string dump = Tracker::DumpRecentLaunches_zandor_20260818(8);
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 3) << "four lines";
  EXPECT_EQ(dump.substr(0, dump.find('\n')), "[#4 t-1.5s] y.cpp:1 N → null") << "no task: null";
}

TEST_F(TrackerTest, BaseNames) {
  struct Row {
    const char* path;
    const char* base;
  };
  // Both kinds of slash separate. An empty path gives "?", while a path ending in a slash gives an
  // empty name.
  const Row rows[] = {{"", "?"},
                      {"core/HZuvo.cpp", "HZuvo.cpp"},
                      {"C:\\src\\Game.cs", "Game.cs"},
                      {"plain.cpp", "plain.cpp"},
                      {"dir/", ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(Tracker::BaseName_zandor_20260818(row.path), row.base);
  }
}

TEST_F(TrackerTest, AGuardedTaskThatThrowsIsNotedAndItsErrorGoesOn) {
  std::vector<engine::TaskFailure> failures;
  engine.Tasks().SetFailureHook([&](const engine::TaskFailure& f) { failures.push_back(f); });
  int steps = 0;
  engine::Task inner = ThrowsInThirdStep(steps);
  // The launch is recorded while inner still holds the task; the guard then takes it over by move.
  int seq = Tracker::RecordLaunch_zandor_20260818("/w/study/Game.cpp", 42, "Begin", inner, "体");
  host->StartCoroutine(
      Tracker::Guard_zandor_20260818(std::move(inner), seq, "/w/study/Game.cpp", 42, "Begin", "体"),
      "体");
  Step(3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(Tracker::LastFailureContext_zandor_20260818(),
            "协程 体 抛 logic_error，启动点 Game.cpp:42 Begin（启动记录 #1）");
  EXPECT_EQ(Tracker::LastFailureBody_zandor_20260818(), "体");
  ASSERT_EQ(failures.size(), 1u) << "the error still reaches the engine's failure hook";
  EXPECT_EQ(failures[0].message, "第三步");
  // The hook refers to the local vector, so it is removed before the vector goes away.
  engine.Tasks().SetFailureHook(nullptr);
}

TEST_F(TrackerTest, TheInnerTaskIsDisposedWhenTheGuardIsStopped) {
  int destroyed = 0;
  engine::Task inner = WaitsForever(Sentinel(&destroyed));
  engine::TaskHandle h = host->StartCoroutine(
      Tracker::Guard_zandor_20260818(std::move(inner), 1, "f.cpp", 1, "m", "体"));
  Step(2);
  // Zero here shows that the moves into the guard were not counted and that the inner task is
  // still alive. Stopping the guard destroys its frame, and the inner task it owns goes with it.
  EXPECT_EQ(destroyed, 0);
  host->StopCoroutine(h);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(TrackerTest, AFailureContextIsFreshFor30SecondsAndOnlyForItsOwnTrace) {
  EXPECT_FALSE(Tracker::GetFreshFailureContext_zandor_20260818("task 体").has_value());
  Tracker::NoteFailure_zandor_20260818(3, nullptr, "a/b.cpp", 7, "Go", "体#3");
  EXPECT_EQ(Tracker::LastFailureContext_zandor_20260818(),
            "协程 体#3 抛 Exception，启动点 b.cpp:7 Go（启动记录 #3）")
      << "no error: Exception";
  StepSeconds(1);
  // The trace has to contain the noted body name. The context then comes back with its age added.
  auto fresh = Tracker::GetFreshFailureContext_zandor_20260818("task 体#3 started at b.cpp:7");
  ASSERT_TRUE(fresh.has_value());
  EXPECT_EQ(*fresh, Tracker::LastFailureContext_zandor_20260818() + "（1.0s 前）");
  EXPECT_FALSE(Tracker::GetFreshFailureContext_zandor_20260818("task 别的").has_value());
  EXPECT_FALSE(Tracker::GetFreshFailureContext_zandor_20260818("  ").has_value());
  // The age is now 1 + 30 = 31 seconds, over the limit, even though the trace still names the
  // right task.
  StepSeconds(30);
  EXPECT_FALSE(Tracker::GetFreshFailureContext_zandor_20260818("task 体#3").has_value())
      << "31 s later it is stale";
  Tracker::NoteFailure_zandor_20260818(1, nullptr, "a/b.cpp", 7, "Go", "Task#1");
  EXPECT_FALSE(Tracker::GetFreshFailureContext_zandor_20260818("zuvo.A.Go (Task#12) (b.cpp:7)"))
      << "the exact task name: Task#1 is not Task#12";
  EXPECT_TRUE(Tracker::GetFreshFailureContext_zandor_20260818("zuvo.A.Go (Task#1) (b.cpp:7)"));
  // An empty body is stored as "?".
  Tracker::NoteFailure_zandor_20260818(4, nullptr, "", 0, "", "");
  EXPECT_EQ(Tracker::LastFailureBody_zandor_20260818(), "?");
}

}  // namespace
