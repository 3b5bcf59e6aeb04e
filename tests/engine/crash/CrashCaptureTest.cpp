/*
 * Provokes failures of each kind and inspects the reports that CrashCapture makes of them.
 * Exceptions and logged errors become reports in the running process and reach the hook on the
 * main thread, from a Step or from Deliver. A fatal signal can't be handled that way: the dying
 * process leaves a pending file, and the next Install on the same folder takes it and delivers it
 * in a later step. The signal tests therefore crash a child process and share only the folder with
 * it.
 */
#include "engine/crash/CrashCapture.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogicalFrame.h"
#include "engine/render/DesktopDeviceServices.h"

using namespace engine;
using engine::crash::CrashCapture;
using engine::crash::Report;
namespace fs = std::filesystem;

namespace {

// Adds nothing to Component; tasks need some component to be started on.
class Host : public Component {};

class Thrower : public Component {
 protected:
  void Update() override { throw std::out_of_range("index 9 of 3"); }
};

class CrashCaptureTest : public ::testing::Test {
 protected:
  // The device services are installed before a test installs its capture, so reports can carry the
  // model name. The folder is only removed here; a test that writes to it before Install has to
  // create it.
  void SetUp() override {
    Log::SetEchoToStdout(false);
    folder = fs::temp_directory_path() /
             ("zuvo-crash-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    auto device = std::make_unique<DesktopDeviceServices>();
    DesktopDeviceServices::Info info;
    info.model = "TEST-MODEL";
    device->SetInfo(info);
    DeviceServices::Install(std::move(device));
  }
  // The hook set by Capture holds this fixture's address, so the capture is uninstalled while the
  // fixture still exists, and before the device services and the folder it works with go away.
  void TearDown() override {
    CrashCapture::Uninstall();
    DeviceServices::Install(nullptr);
    fs::remove_all(folder);
  }
  // Installs a capture whose hook records each report and lets it through.
  CrashCapture& Capture(Engine& e) {
    CrashCapture& capture = CrashCapture::Install(e, folder);
    // Reports are copied, since the hook only borrows them, and the thread is noted with each one
    // so that tests can check where the hook ran. Returning true keeps the report.
    capture.SetBeforeSend([this](Report& r) {
      reports.push_back(r);
      hookThreads.push_back(std::this_thread::get_id());
      return true;
    });
    return capture;
  }

  fs::path folder;
  std::vector<Report> reports;
  std::vector<std::thread::id> hookThreads;
};

Task ThrowsAfterAFrame() {
  co_await NextFrame();
  throw std::runtime_error("lesson table missing");
}

TEST_F(CrashCaptureTest, ATasksExceptionIsOneReportWhoseTopFrameIsItsLaunchPoint) {
  Engine engine;
  Capture(engine);
  auto* host = GameObject::Create(u"host")->AddComponent<Host>();
  // clang-format off
  const auto here = std::source_location::current(); host->StartCoroutine(ThrowsAfterAFrame(), "Task#7");
  // clang-format on
  engine.StepFrames(2);
  ASSERT_EQ(reports.size(), 1u) << "the scheduler's log line of it is no second report";
  const Report& r = reports[0];
  EXPECT_EQ(r.Attribute("error.type"), "Exception");
  EXPECT_EQ(r.Attribute("error.message"), "lesson table missing");
  EXPECT_EQ(r.classifier, "runtime_error");
  // The location and the StartCoroutine call share one source line because the expected frame
  // includes the line number; wrapping that line would break the match.
  EXPECT_EQ(r.TopFrame(), LogicalFrame::Format(here, "Task#7"));
  EXPECT_NE(r.TopFrame().find("(Task#7) (CrashCaptureTest.cpp:"), std::string::npos);
  EXPECT_EQ(r.Attribute("device.model"), "TEST-MODEL");
  EXPECT_EQ(r.Attribute("uname.sysname"), "Linux");
  EXPECT_GE(std::stoi(r.Attribute("cpu.count")), 1);
  EXPECT_EQ(r.Attribute("application.version"), DeviceServices::BuildVersion());
  ASSERT_NE(r.FindAttachment("log.txt"), nullptr);
  EXPECT_NE(r.FindAttachment("log.txt")->bytes.find("lesson table missing"), std::string::npos);
  EXPECT_EQ(hookThreads[0], std::this_thread::get_id());
}

TEST_F(CrashCaptureTest, ExceptionsEscapingHooksAndCallbacksAreReportedByType) {
  Engine engine;
  CrashCapture& capture = Capture(engine);
  GameObject::Create(u"broken")->AddComponent<Thrower>();
  // The exception from Update must not leave Step, or the test would end here.
  engine.Step(1.0 / 60);
  auto op = std::make_shared<AsyncOperation>();
  op->OnCompleted([](AsyncOperation&) { throw std::logic_error("callback bug"); });
  op->Finish();
  // Hands over what is waiting without another frame, in which Thrower would throw again.
  capture.Deliver();
  // Only the first and the last report are examined, so extra ones in between don't matter.
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports[0].Attribute("error.type"), "Exception");
  EXPECT_EQ(reports[0].classifier, "out_of_range");
  EXPECT_NE(reports[0].Attribute("error.message").find("index 9 of 3"), std::string::npos);
  EXPECT_NE(reports[0].stackTrace.find("Update"), std::string::npos) << reports[0].stackTrace;
  EXPECT_EQ(reports.back().classifier, "logic_error");
}

TEST_F(CrashCaptureTest, AnErrorLoggedOnAWorkerReachesTheHookOnTheMainThread) {
  Engine engine;
  CrashCapture& capture = Capture(engine);
  std::thread worker([] { Log::Error("[Downloader] disk full"); });
  // Joining first means the error has certainly been logged before the two checks below, so an
  // empty list shows that delivery waits for the main thread.
  worker.join();
  EXPECT_TRUE(reports.empty()) << "not on the worker";
  EXPECT_EQ(capture.Waiting(), 1u);
  engine.Step(1.0 / 60);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(hookThreads[0], std::this_thread::get_id());
  EXPECT_EQ(reports[0].Attribute("error.type"), "Message");
  EXPECT_EQ(reports[0].classifier, "error");
  EXPECT_EQ(reports[0].Attribute("error.message"), "[Downloader] disk full");
  Log::Warning("[Downloader] slow");  // warnings and plain lines are no reports
  Log::Info("[Downloader] done");
  engine.Step(1.0 / 60);
  EXPECT_EQ(reports.size(), 1u);
}

// Never suspends, so the error is logged while StartCoroutine is still running; the launch point
// has to be known before the body starts. The co_return is what makes this function a coroutine.
Task LogsAnError() {
  Log::Error("[Lesson] no audio for 字");
  co_return;
}

TEST_F(CrashCaptureTest, AnErrorInsideATaskCarriesTheTasksLaunchPoint) {
  Engine engine;
  Capture(engine);
  auto* host = GameObject::Create(u"host")->AddComponent<Host>();
  // clang-format off
  const auto here = std::source_location::current(); host->StartCoroutine(LogsAnError(), "Task#2");
  // clang-format on
  engine.Step(1.0 / 60);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].TopFrame(), LogicalFrame::Format(here, "Task#2"));
}

TEST_F(CrashCaptureTest, AHookThatDropsAReportLeavesNothingAndAHookThatLogsCannotLoop) {
  Engine engine;
  CrashCapture& capture = CrashCapture::Install(engine, folder);
  int seen = 0;
  capture.SetBeforeSend([&](Report&) {
    ++seen;
    Log::Error("[Reporter] dropping a report");  // not captured: no report about a report
    return false;
  });
  Log::Error("[Lesson] bad row");
  // Three frames give a loop the chance to show: if the hook's own error were captured, seen would
  // go past 1.
  engine.StepFrames(3);
  EXPECT_EQ(seen, 1);
  EXPECT_TRUE(capture.Accepted().empty());
  EXPECT_EQ(capture.Waiting(), 0u);
  EXPECT_FALSE(fs::exists(capture.PendingFile()));

  capture.SetBeforeSend([](Report&) -> bool { throw std::runtime_error("hook bug"); });
  Log::Error("[Lesson] another bad row");
  engine.StepFrames(3);
  EXPECT_TRUE(capture.Accepted().empty()) << "a throwing hook drops the report";

  // An empty function removes the hook. Accepted then holds exactly one report, which also shows
  // that the two dropped earlier never got in.
  capture.SetBeforeSend({});
  Log::Error("[Lesson] kept");
  engine.Step(1.0 / 60);
  ASSERT_EQ(capture.Accepted().size(), 1u) << "without a hook a report is kept, never uploaded";
}

// The signal is raised inside the task's body, so the report can name the task by its launch
// point.
Task RaisesInsideATask() {
  ::raise(SIGSEGV);
  co_return;
}

TEST_F(CrashCaptureTest, AFatalSignalKillsTheProcessAndTheNextStartDeliversItsReportOnce) {
  // The statement runs in a child process, so its engine, capture and signal handlers don't touch
  // this one. Should the signal fail to kill it, _Exit(0) ends it normally and the expectation
  // fails.
  EXPECT_EXIT(
      {
        Log::SetEchoToStdout(false);
        Engine child;
        CrashCapture::Install(child, folder);
        child.Step(1.0 / 60);
        GameObject::Create(u"host")->AddComponent<Host>()->StartCoroutine(RaisesInsideATask(),
                                                                          "Task#9");
        std::_Exit(0);  // not reached
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  ASSERT_TRUE(fs::exists(folder / CrashCapture::kPendingFile));

  {
    Engine next;
    // Install takes the pending file before Capture has set the hook. The report still reaches the
    // hook because delivery waits for the Step below.
    Capture(next);
    EXPECT_FALSE(fs::exists(folder / CrashCapture::kPendingFile)) << "taken at start";
    next.Step(1.0 / 60);
    ASSERT_EQ(reports.size(), 1u);
    const Report& r = reports[0];
    EXPECT_EQ(r.Attribute("error.type"), "Crash");
    EXPECT_EQ(r.Attribute("error.message"), "Fatal signal SIGSEGV (Segmentation fault)");
    EXPECT_EQ(r.classifier, "SIGSEGV");
    EXPECT_EQ(r.Attribute("device.model"), "TEST-MODEL");
    EXPECT_EQ(r.Attribute("uname.sysname"), "Linux");
    EXPECT_FALSE(r.Attribute("cpu.count").empty());
    // A signal has no source position, so the top frame carries "?:0" and the task's launch point
    // stands further down the trace.
    EXPECT_EQ(r.TopFrame(), "engine.crash.FatalSignal (SIGSEGV) (?:0)");
    // The task it died in, by its launch point.
    EXPECT_NE(r.stackTrace.find("_Test.TestBody (Task#9) (CrashCaptureTest.cpp:"),
              std::string::npos)
        << r.stackTrace;
    next.StepFrames(3);
    EXPECT_EQ(reports.size(), 1u);
  }
  // The earlier engine is gone by now and the list is emptied, so a report seen from here on could
  // only come from a second delivery.
  reports.clear();
  Engine again;
  Capture(again);
  again.StepFrames(3);
  EXPECT_TRUE(reports.empty()) << "delivered exactly once";
}

// On a disk that takes only a few bytes more (a file size limit, SIGXFSZ ignored) the report is
// written whole or not at all: a cut one would read as a crash with half its facts.
TEST_F(CrashCaptureTest, AFatalSignalOnAFullDiskLeavesNoCutReport) {
  fs::create_directories(folder);
  // The file size limit applies to the child alone and is set after Install and a first step, so
  // only what is written later meets it. Ignoring SIGXFSZ makes an oversized write return an
  // error; otherwise that signal could end the child instead of SIGSEGV.
  EXPECT_EXIT(
      {
        Log::SetEchoToStdout(false);
        Engine child;
        CrashCapture::Install(child, folder);
        child.Step(1.0 / 60);
        signal(SIGXFSZ, SIG_IGN);
        rlimit tight{};
        getrlimit(RLIMIT_FSIZE, &tight);
        tight.rlim_cur = 40;
        setrlimit(RLIMIT_FSIZE, &tight);
        ::raise(SIGSEGV);
        std::_Exit(0);  // not reached
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  // No file of any name may remain, which covers a temporary one as well as the pending report.
  for (const auto& entry : fs::directory_iterator(folder))
    ADD_FAILURE() << "left behind: " << entry.path().filename();
}

TEST_F(CrashCaptureTest, AnUnreadablePendingReportIsLoggedAndRemoved) {
  // An ofstream doesn't create folders, so without this the garbage would never be written and the
  // test would check nothing.
  fs::create_directories(folder);
  std::ofstream(folder / CrashCapture::kPendingFile) << "garbage\n";
  Engine engine;
  Capture(engine);
  engine.Step(1.0 / 60);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(fs::exists(folder / CrashCapture::kPendingFile));
}

TEST_F(CrashCaptureTest, TypeNamesWithoutNamespaces) {
  EXPECT_EQ(CrashCapture::TypeName(std::make_exception_ptr(std::runtime_error("x"))),
            "runtime_error");
  // Anything can be thrown in C++, so a type that isn't a class must get a name too.
  EXPECT_EQ(CrashCapture::TypeName(std::make_exception_ptr(42)), "int");
  // A null exception_ptr has no type to name and gets the general word instead.
  EXPECT_EQ(CrashCapture::TypeName({}), "Exception");
}

}  // namespace

// Only a "::" outside brackets separates a namespace. In "engine::Ref<zuvo::HZuvo>::Bad" the last
// such one precedes Bad, while in "a::b::f(c::D)" the one inside the parentheses is left alone,
// giving "f(c::D)".
TEST(CrashCaptureNames, WithoutNamespaceKeepsTemplateArgumentsAndCallSignatures) {
  const std::pair<const char*, const char*> cases[] = {
      {"std::runtime_error", "runtime_error"},
      {"Bare", "Bare"},
      {"", ""},
      {"engine::Ref<zuvo::HZuvo>::Bad", "Bad"},
      {"zuvo::Box<std::map<int, a::B>>", "Box<std::map<int, a::B>>"},
      {"a::b::f(c::D)", "f(c::D)"},
  };
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(CrashCapture::WithoutNamespace(name), expected) << name;
}
