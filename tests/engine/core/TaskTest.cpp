/*
 * Drives coroutine tasks frame by frame: a test starts a task on a Host component, calls Step or
 * StepFrames, and compares the lines the task has logged so far. That pins down when a task
 * starts, in which frame each kind of wait resumes, and how a task ends when it finishes, throws,
 * is stopped or loses its owner. The last test runs no task; it scans the source tree's text for a
 * closure pattern that must not appear in a co_await expression.
 */
#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/core/Probe.h"

using namespace engine;
using enginetest::Host;
using Lines = std::vector<std::string>;

namespace {

// The engine is a member and so exists before SetUp creates the host object. Tasks write to log by
// reference, which works because the fixture outlives the steps that resume them.
class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    host = GameObject::Create(u"host")->AddComponent<Host>();
  }
  static constexpr double kFrame = 1.0 / 60;
  Engine engine;
  Host* host = nullptr;
  Lines log;
};

// The wait and the tag are taken by value, so they live in the coroutine's frame across the
// suspension. The log is only referenced and must outlive the task.
Task Waits(Lines& log, WaitAwaiter wait, std::string tag) {
  log.push_back(tag + " start");
  co_await std::move(wait);
  log.push_back(tag + " done");
}

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWait) {
  host->StartCoroutine(Waits(log, NextFrame(), "t"));
  EXPECT_EQ(log, (Lines{"t start"}));
  engine.Step(kFrame);
  EXPECT_EQ(log, (Lines{"t start", "t done"}));
}

// A wait of zero seconds must not complete inline: after the start only "t start" is logged, and
// the second line needs a Step.
TEST_F(TaskTest, ZeroSecondsStillYieldsAFrame) {
  host->StartCoroutine(Waits(log, Seconds(0), "t"));
  EXPECT_EQ(log.size(), 1u);
  engine.Step(kFrame);
  EXPECT_EQ(log.size(), 2u);
}

struct TimedWaitRow {
  const char* name;
  float timeScale;
  bool unscaled;
  // Counts Step calls after the start, which itself runs the body up to its wait.
  int framesToDone;  // -1: never within the run
};

TEST_F(TaskTest, WaitsUnderTimeScale) {
  // Half a second at 1/60 s a frame is 30 frames. At scale 0.5 a frame adds only 1/120 s of scaled
  // time, which makes 60, while the realtime wait ignores the scale and stays at 30 even at scale
  // 0.
  const TimedWaitRow rows[] = {
      {"scaled at 1", 1, false, 30},
      {"scaled at 0 never ends", 0, false, -1},
      {"scaled at 0.5 takes twice as long", 0.5f, false, 60},
      {"unscaled at 0", 0, true, 30},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Engine e;
    Host* h = GameObject::Create(u"h")->AddComponent<Host>();
    e.Time().SetTimeScale(row.timeScale);
    bool done = false;
    // The flag and the mode are parameters rather than captures: parameters are kept in the
    // coroutine's frame, while captures stay in the closure object and are gone once that is
    // destroyed.
    auto body = [](bool& flag, bool unscaled) -> Task {
      if (unscaled) {
        co_await SecondsRealtime(0.5);
      } else {
        co_await Seconds(0.5);
      }
      flag = true;
    };
    h->StartCoroutine(body(done, row.unscaled));
    int frames = 0;
    // The bound of 200 frames ends the row that never finishes; done is then still false and the
    // result reads -1.
    while (!done && frames < 200) {
      e.Step(kFrame);
      ++frames;
    }
    EXPECT_EQ(done ? frames : -1, row.framesToDone);
  }
}

TEST_F(TaskTest, UntilWhileAndAnotherTask) {
  bool gate = false;
  auto waiter = [](Lines& l, bool& g) -> Task {
    co_await Until([&g] { return g; });
    l.push_back("until");
    co_await While([&g] { return g; });
    l.push_back("while");
  };
  TaskHandle first = host->StartCoroutine(waiter(log, gate));
  auto follower = [](Lines& l, TaskHandle h) -> Task {
    // Waiting on a handle doesn't start or own the other task; it resumes this one once that task
    // has ended.
    co_await h;
    l.push_back("after");
  };
  host->StartCoroutine(follower(log, first));
  engine.StepFrames(3);
  EXPECT_TRUE(log.empty());
  gate = true;
  // The gate is open, so Until passes in this step, but the While that follows holds on the same
  // open gate.
  engine.Step(kFrame);
  EXPECT_EQ(log, (Lines{"until"}));
  gate = false;
  // Two frames let the first task leave its While and end, and the follower see that end, without
  // fixing whether both happen in one frame.
  engine.StepFrames(2);
  EXPECT_EQ(log, (Lines{"until", "while", "after"}));
  EXPECT_FALSE(first.IsRunning());
}

// Suspends once before it throws, so the error arises in a later resume and has to travel through
// the awaiting task rather than out of a plain call.
Task Inner(Lines& log, bool fail) {
  log.push_back("inner start");
  co_await NextFrame();
  if (fail) throw std::runtime_error("inner failed");
  log.push_back("inner end");
}

TEST_F(TaskTest, NestedTaskRunsToItsEndAndPropagatesErrors) {
  auto outer = [](Lines& l, bool fail) -> Task {
    l.push_back("outer start");
    try {
      co_await Inner(l, fail);
    } catch (const std::exception& e) {
      l.push_back(std::string("caught ") + e.what());
    }
    l.push_back("outer end");
  };
  host->StartCoroutine(outer(log, false));
  // One step covers the inner task's end and the rest of the outer one: returning from a nested
  // task costs no extra frame.
  engine.Step(kFrame);
  EXPECT_EQ(log, (Lines{"outer start", "inner start", "inner end", "outer end"}));
  log.clear();
  host->StartCoroutine(outer(log, true));
  engine.Step(kFrame);
  EXPECT_EQ(log, (Lines{"outer start", "inner start", "caught inner failed", "outer end"}));
}

// Each counter goes up once at the start and once per resumed frame. With a and b at 1, the first
// step makes both 2; a is then stopped and stays at 2, while b reaches 3 before StopAllCoroutines.
TEST_F(TaskTest, StopOneStopAllAndStopWithTheComponent) {
  auto forever = [](int& n) -> Task {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  int a = 0, b = 0, c = 0;
  TaskHandle ha = host->StartCoroutine(forever(a));
  host->StartCoroutine(forever(b));
  engine.Step(kFrame);
  host->StopCoroutine(ha);
  engine.Step(kFrame);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  host->StopAllCoroutines();
  engine.Step(kFrame);
  EXPECT_EQ(b, 3);

  GameObject* other = GameObject::Create(u"other");
  Host* h2 = other->AddComponent<Host>();
  host->StartCoroutine(forever(c));
  TaskHandle hb = h2->StartCoroutine(forever(b));
  other->SetActive(false);  // deactivating the object stops its tasks
  EXPECT_FALSE(hb.IsRunning());
  // Destroy takes effect at the end of a frame, so c goes from 1 at its start to 2 in the next
  // step and no further. DestroyImmediate would leave it at 1.
  Destroy(host->gameObject());
  engine.StepFrames(3);
  EXPECT_EQ(c, 2) << "it still runs in the frame of the destroy call, then stops";
  EXPECT_EQ(engine.Tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, ATaskMayStopItself) {
  auto selfStop = [](Host* h, Lines& l) -> Task {
    l.push_back("before");
    co_await NextFrame();
    // Stopping from inside can't cut the running code short; the coroutine goes on to its next
    // co_await and is not resumed from there.
    h->StopAllCoroutines();
    l.push_back("still runs to its next wait");
    co_await NextFrame();
    l.push_back("never");
  };
  host->StartCoroutine(selfStop(host, log));
  engine.StepFrames(3);
  EXPECT_EQ(log, (Lines{"before", "still runs to its next wait"}));
}

TEST_F(TaskTest, AnExceptionReachesTheHookAndOthersGoOn) {
  // The hook is set before either task starts, and the failing task is started first, so the
  // healthy one shows that a throw doesn't end the scheduler's round.
  std::vector<TaskFailure> failures;
  engine.Tasks().SetFailureHook([&](const TaskFailure& f) { failures.push_back(f); });
  auto bad = []() -> Task {
    co_await NextFrame();
    throw std::runtime_error("kaput");
  };
  int ticks = 0;
  auto good = [](int& n) -> Task {
    for (int i = 0; i < 5; ++i) {
      ++n;
      co_await NextFrame();
    }
  };
  host->StartCoroutine(bad(), "坏任务");
  host->StartCoroutine(good(ticks));
  engine.StepFrames(5);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].taskName, "坏任务");
  EXPECT_EQ(failures[0].message, "kaput");
  EXPECT_NE(failures[0].file.find("TaskTest.cpp"), std::string::npos);
  EXPECT_GT(failures[0].line, 0);
  // The first tick comes at the start and four more in the first four steps; the fifth step only
  // leaves the loop.
  EXPECT_EQ(ticks, 5);
}

TEST_F(TaskTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  struct Late : Component {
    Lines* out = nullptr;
    void LateUpdate() override { out->push_back("late"); }
  };
  GameObject::Create(u"l")->AddComponent<Late>()->out = &log;
  auto eof = [](Lines& l) -> Task {
    // This first wait moves the task into the step, so that its own line, LateUpdate and the end
    // of the frame all fall within one frame and their order can be compared.
    co_await NextFrame();
    l.push_back("task");
    co_await EndOfFrame();
    l.push_back("eof");
  };
  host->StartCoroutine(eof(log));
  engine.Step(kFrame);
  EXPECT_EQ(log, (Lines{"task", "late", "eof"}));
}

TEST_F(TaskTest, StartOnInactiveObjectFails) {
  host->gameObject()->SetActive(false);
  TaskHandle h = host->StartCoroutine(Waits(log, NextFrame(), "t"));
  // The start is refused before the body runs: the handle is invalid and not even "t start" is
  // logged.
  EXPECT_FALSE(h.Valid());
  EXPECT_TRUE(log.empty());
}

TEST_F(TaskTest, WaitsForAnAsyncOperation) {
  auto op = std::make_shared<AsyncOperation>();
  // The shared pointer is copied into the coroutine's frame, so the task and the test hold the
  // same operation and Finish reaches the waiter.
  auto body = [](Lines& l, AsyncOperationPtr o) -> Task {
    co_await o;
    l.push_back("done");
  };
  host->StartCoroutine(body(log, op));
  engine.StepFrames(2);
  EXPECT_TRUE(log.empty());
  op->Finish();
  engine.Step(kFrame);
  EXPECT_EQ(log, (Lines{"done"}));
}

}  // namespace

namespace {

// A waiter learns how the task it waited for ended: to its end, by a throw, or stopped.
TEST_F(TaskTest, AWaiterTellsAStoppedTaskFromAFinishedOne) {
  // Each row's end brings the worker's task to its finish in one way, and outcome is what both the
  // waiter and the handle must then report.
  struct Row {
    const char* name;
    std::function<void(Engine&, Component* owner, TaskHandle& h)> end;
    TaskOutcome outcome;
  } rows[] = {
      {"ran to its end", [](Engine& e, Component*, TaskHandle&) { e.StepFrames(3); },
       TaskOutcome::Finished},
      {"threw", [](Engine& e, Component*, TaskHandle&) { e.StepFrames(3); }, TaskOutcome::Failed},
      {"stopped", [](Engine&, Component* owner, TaskHandle& h) { owner->StopCoroutine(h); },
       TaskOutcome::Stopped},
      {"its owner was destroyed",
       [](Engine&, Component* owner, TaskHandle&) { DestroyImmediate(owner); },
       TaskOutcome::Stopped},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The worker has an object of its own, because the row that destroys the owner must leave the
    // waiting task on host alive.
    Host* worker = GameObject::Create(u"worker")->AddComponent<Host>();
    bool throws = row.outcome == TaskOutcome::Failed;
    // The closure is a temporary that dies while the task is suspended. That works only because it
    // captures nothing; the flag is a parameter and lives in the frame.
    TaskHandle work = worker->StartCoroutine([](bool fail) -> Task {
      co_await NextFrame();
      if (fail) throw std::runtime_error("no");
    }(throws));
    // Starts as Running, which no row expects, so a waiter that never resumes fails the
    // comparison.
    TaskOutcome seen = TaskOutcome::Running;
    host->StartCoroutine(
        [](TaskHandle h, TaskOutcome& out) -> Task { out = co_await h; }(work, seen));
    row.end(engine, worker, work);
    // Gives the waiter frames to resume in: the stopping and destroying rows end the task without
    // stepping the engine.
    engine.StepFrames(2);
    EXPECT_EQ(seen, row.outcome);
    EXPECT_EQ(work.Outcome(), row.outcome);
  }
}

// g++ 12 destroys a closure that is a temporary inside a co_await expression twice: a captured Ref
// or shared_ptr then drops its count twice and frees what others still hold. Closures that
// capture by value are named before the co_await; this finds any that is not.
TEST(TaskSourceTest, NoCoAwaitTakesAClosureTemporaryThatCapturesByValue) {
  namespace fs = std::filesystem;
  // Group 1 is the text between the brackets. Requiring "(", "{" or mutable after them leaves out
  // plain indexing such as a[i] followed by a semicolon.
  const std::regex capture(R"(\[([^\[\]]*)\]\s*(\(|\{|mutable))");
  std::vector<std::string> found;
  // Every top-level folder of the tree (a new game folder is covered the day it lands), but not
  // build folders.
  std::vector<fs::path> roots;
  for (auto& top : fs::directory_iterator(ZUVO_SOURCE_DIR)) {
    const std::string name = top.path().filename().string();
    // rfind with position 0 tests for a prefix, so "build" and "build-debug" are both skipped.
    if (top.is_directory() && name[0] != '.' && name.rfind("build", 0) != 0)
      roots.push_back(top.path());
  }
  // Guards against a wrong root folder, where the scan would find no sources and pass without
  // having checked anything.
  for (const char* dir : {"app", "core", "engine", "home", "pinyin", "poetry", "services"})
    EXPECT_TRUE(fs::exists(fs::path(ZUVO_SOURCE_DIR) / dir)) << dir;
  for (const fs::path& root : roots) {
    for (auto& entry : fs::recursive_directory_iterator(root)) {
      auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::string text, line;
      while (std::getline(in, line)) {
        // Comments are cut so that a co_await mentioned in prose isn't scanned. The line break is
        // still added for each line, which keeps the line numbers reported below correct.
        if (auto c = line.find("//"); c != std::string::npos) line.erase(c);
        text += line + '\n';
      }
      for (size_t at = text.find("co_await"); at != std::string::npos;
           at = text.find("co_await", at + 1)) {
        if (at >= 9 && text.compare(at - 9, 9, "operator ") == 0) continue;  // a declaration
        // The awaited expression: up to the ';' outside brackets.
        size_t end = at;
        // A semicolon inside a lambda's body has depth 1 or more and doesn't end the expression.
        // In "f(co_await x);" the scan starts inside the parenthesis, so depth falls to -1 at ")";
        // hence the test for <= 0 rather than 0.
        for (int depth = 0; end < text.size(); ++end) {
          char ch = text[end];
          if (ch == '(' || ch == '[' || ch == '{') ++depth;
          if (ch == ')' || ch == ']' || ch == '}') --depth;
          if (ch == ';' && depth <= 0) break;
        }
        std::string expr = text.substr(at, end - at);
        for (std::sregex_iterator m(expr.begin(), expr.end(), capture), none; m != none; ++m) {
          std::stringstream items((*m)[1].str());
          bool byValue = false;
          // Splits the capture list at commas. For "&g, n" the first item is by reference and the
          // second, trimmed to "n", is by value. "=" and "*this" also count as by value, while
          // "[]" yields no item.
          for (std::string item; std::getline(items, item, ',');) {
            // On an item of blanks only, the search returns npos and erase clears the string; the
            // next line then gets npos + 1, which is 0, and has nothing left to erase.
            item.erase(0, item.find_first_not_of(" \n"));
            item.erase(item.find_last_not_of(" \n") + 1);
            if (!item.empty() && item[0] != '&' && item != "this") byValue = true;
          }
          if (byValue)
            found.push_back(fs::relative(entry.path(), ZUVO_SOURCE_DIR).string() + ":" +
                            std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n')));
        }
      }
    }
  }
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print each
  // file and line.
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
