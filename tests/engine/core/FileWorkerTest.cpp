// Files written off the main thread: a job queued in one frame is on the disk and its outcome
// runs on the main thread in the next frame, in queue order; failures (no folder, nothing made,
// a throwing encoder) come back as outcomes, and an engine that goes writes what was queued and
// logs a failure it could not hand back. A window's frames (no waiting) never block on a job.
#include "engine/core/FileWorker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Engine;
using engine::FileWorker;

namespace fileworkertest {
namespace {

// Opened in binary so the bytes come back unchanged. A file that cannot be opened reads as an
// empty string, so comparing with a non-empty text also proves that the file exists.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A substring match over the recent log lines. SetUp clears those lines first, so a hit comes from
// the running test and not from an earlier one.
bool Logged(const std::string& part) {
  for (const std::string& line : engine::Log::Recent())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

class FileWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStdout(false);
    engine::Log::ClearRecent();
    // The process id keeps test processes that run side by side out of each other's folders.
    // Removing the folder before creating it clears what a killed run with the same id left.
    dir_ = fs::path(::testing::TempDir()) / ("fileworker-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  static FileWorker::Make Bytes(std::string text) {
    // The text is captured by value because the job runs later on another thread, when the
    // argument is gone. Leaving the error string untouched marks the encoding as successful.
    return [text](std::string&) { return text; };
  }
  fs::path dir_;
};

// One outcome as it arrived, with the frame number and thread taken inside the callback, so the
// checks can tell when and where it ran.
struct Seen {
  fs::path file;
  bool ok;
  std::string error;
  int64_t frame;
  std::thread::id thread;
};

TEST_F(FileWorkerTest, OutcomesComeBackInTheNextFrameInOrderWithTheirFailures) {
  Engine engine;
  FileWorker& worker = FileWorker::For(engine);
  std::vector<Seen> seen;
  auto record = [&](const FileWorker::Outcome& o) {
    seen.push_back({o.file, o.ok, o.error, engine.Time().FrameCount(), std::this_thread::get_id()});
  };
  // Queued inside frame 1, as a click or a render hook would.
  const int hook = engine.AddHook(engine::Phase::Render, [&] {
    // The hook runs in both steps. Without this test the second frame would queue five more jobs
    // and Pending() would not drop to 0.
    if (engine.Time().FrameCount() != 1) return;
    worker.Write(dir_ / "a.png", Bytes("first"), record);
    // The folder "missing" is never created, so the encoder succeeds and the failure comes from
    // the write itself.
    worker.Write(dir_ / "missing" / "b.png", Bytes("second"), record);
    worker.Write(dir_ / "c.png", [](std::string& error) {
      error = "cannot encode PNG: no pixels";
      return std::string();
    }, record);
    worker.Write(dir_ / "d.png", [](std::string&) -> std::string {
      throw std::runtime_error("encoder broke");
    }, record);
    worker.Write(dir_ / "e.png", Bytes("fifth"), record);
  });
  engine.Step(1.0 / 60);
  EXPECT_TRUE(seen.empty()) << "nothing comes back in the frame that asked";
  // Still five however far the writing has got: a job counts as pending until its outcome has run,
  // not just until its file is written.
  EXPECT_EQ(worker.Pending(), 5);
  engine.Step(1.0 / 60);
  // An ASSERT, because the loop below indexes five entries.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(worker.Pending(), 0);
  struct Want {
    const char* name;
    bool ok;
    const char* error;
  };
  const Want want[] = {{"a.png", true, ""},
                       {"b.png", false, "b.png"},
                       {"c.png", false, "cannot encode PNG: no pixels"},
                       {"d.png", false, "encoder broke"},
                       {"e.png", true, ""}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(seen[i].file.filename(), want[i].name);
    EXPECT_EQ(seen[i].ok, want[i].ok);
    // Looks for part of the message, since the rest may hold a path or a system error text. An
    // empty expected text is found at position 0, so the successful rows rest on `ok`.
    EXPECT_NE(seen[i].error.find(want[i].error), std::string::npos) << seen[i].error;
    EXPECT_EQ(seen[i].frame, 2);
    EXPECT_EQ(seen[i].thread, std::this_thread::get_id()) << "outcomes run on the main thread";
  }
  EXPECT_EQ(ReadAll(dir_ / "a.png"), "first");
  EXPECT_EQ(ReadAll(dir_ / "e.png"), "fifth");
  EXPECT_FALSE(fs::exists(dir_ / "c.png"));
  EXPECT_FALSE(fs::exists(dir_ / "d.png"));
  engine.RemoveHook(hook);
}

TEST_F(FileWorkerTest, WindowFramesDoNotWaitAndFlushWritesEverything) {
  Engine engine;
  FileWorker& worker = FileWorker::For(engine);
  worker.SetFramesWaitForWrites(false);
  std::promise<void> release;
  // A shared future can be copied into the job, which then holds its own handle on the gate.
  std::shared_future<void> gate = release.get_future().share();
  int done = 0;
  worker.Write(dir_ / "slow.png", [gate](std::string&) {
    gate.wait();
    // The job returns its bytes only after the gate opens, so slow.png stays unfinished for as
    // long as the test wants.
    return std::string("slow");
  }, [&](const FileWorker::Outcome& o) { done += o.ok; });
  worker.Write(dir_ / "next.png", Bytes("next"), [&](const FileWorker::Outcome& o) {
    done += o.ok;
  });
  engine.StepFrames(5);  // would hang here if a frame waited
  // next.png needs no gate, but it was queued second and its outcome may not overtake that of
  // slow.png.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(worker.Pending(), 2);
  // Must come before Flush(), which waits for both jobs on this same thread; in the other order
  // the gate would never open.
  release.set_value();
  worker.Flush();
  // `done` adds up `ok`, so 2 means that both writes succeeded, not just that both outcomes ran.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(ReadAll(dir_ / "next.png"), "next");
}

TEST_F(FileWorkerTest, AnEngineThatGoesWritesTheQueueAndLogsAFailureItCouldNotHandBack) {
  // Declared outside the block because the outcomes refer to it and the engine is destroyed at the
  // block's end.
  bool ran = false;
  {
    Engine engine;
    FileWorker& worker = FileWorker::For(engine);
    // No frame is stepped after this, so the engine's destruction is what gets the queue written.
    worker.Write(dir_ / "kept.png", Bytes("kept"), [&](const FileWorker::Outcome&) { ran = true; });
    worker.Write(dir_ / "nowhere" / "lost.png", Bytes("x"),
                 [&](const FileWorker::Outcome&) { ran = true; });
  }
  EXPECT_FALSE(ran) << "no outcome runs after its engine";
  EXPECT_EQ(ReadAll(dir_ / "kept.png"), "kept");
  EXPECT_TRUE(Logged("[FileWorker]") && Logged("lost.png"));
}

}  // namespace
}  // namespace fileworkertest
