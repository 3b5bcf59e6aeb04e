/*
 * Feeds the reporter through its entry points (a crash report to OnIntercept, a message to
 * SendErrorToMonitoring, an error rising through the engine) and checks the kept reports, the
 * exception records and the log. Noise is dropped first, then repeats and rate limits decide what
 * is built and kept. OnIntercept does its work within the call, while messages and errors caught
 * by the engine need a frame, so those tests step before they look. Unless a test sets up relays
 * nothing is sent, and the kept reports are the evidence.
 */
#include "diagnostics/ZuvoBacktraceReporter.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/DeviceReportException.h"
#include "tests/diagnostics/ReporterFixture.h"

using namespace zuvo;
using Reporter = ZuvoBacktraceReporter;

namespace {

// A component whose Update throws, as a broken screen would.
struct BrokenScreen : engine::Component {
  // Throws again in every frame, so a test that steps on also exercises the repeat check.
  void Update() override { throw std::invalid_argument("坏的参数"); }
};

// Runs with a reporter but no relays, so reports are built and kept without being sent. A test
// that wants delivery sets up the relays itself.
class FrontTest : public zuvotest::ReporterTest {
 protected:
  void SetUp() override {
    ReporterTest::SetUp();
    MakeReporter();
  }
  // Returns the reporter's own queue by reference, so each call sees the current state. Don't hold
  // an element across a step that may add reports.
  const std::deque<Reporter::KeptReport>& Kept() const { return reporter->Kept(); }
};

TEST_F(FrontTest, TheFirstReporterStaysAndALaterCopyRemovesItsObject) {
  EXPECT_EQ(Reporter::Instance(), reporter);
  // The reporter's object sits in the kept scene, so a change of scene does not remove it.
  EXPECT_EQ(reporter->gameObject()->GetScene(), &engine.World().KeptScene());
  engine::GameObject* copy = engine::GameObject::Create(u"收集报错信息");
  copy->AddComponent<Reporter>();
  // The copy gives up while it is being added, before any frame runs, and takes its whole object
  // with it.
  EXPECT_TRUE(copy->IsDestroyPending());
  EXPECT_EQ(Reporter::Instance(), reporter);
  // Asked while the copy is still pending destruction, so two objects carry the same name and the
  // message must still reach the first reporter.
  Facade().SendErrorToMonitor(u"经由门面", u"");
  Step();
  ASSERT_EQ(Kept().size(), 1u) << "the facade finds it on its object";
  EXPECT_EQ(Kept()[0].message, "经由门面");
}

TEST_F(FrontTest, NoiseIsDroppedBeforeAnythingIsRecorded) {
  struct Row {
    const char* name;
    Reporter::CrashReport report;
    const char* line;  // the skip line, or "" for none
  };
  // The type attribute marks this one as noise; its message and frame are ordinary.
  Reporter::CrashReport message = Crash("m", "f");
  message.attributes["error.type"] = "Message";
  // The filters look at the error type, the classifier and the top frame. The row with the
  // classifier "error" is dropped with no skip line, which its empty string stands for.
  const Row rows[] = {
      {"a report made from a message", message, "error.type: Message"},
      {"an error log line", Crash("m", "f", "error"), ""},
      {"the crash capture's own frame", Crash("m", "engine.crash.CrashCapture.Hand (x) (C.cpp:1)"),
       "关键词过滤(栈顶): engine.crash.CrashCapture.Hand"},
      {"the event system's frame", Crash("m", "EventSystem.Route"),
       "关键词过滤(栈顶): EventSystem"},
      {"the frame drawing", Crash("m", "engine.FrameRenderer.Build (f) (F.cpp:3)"),
       "关键词过滤(栈顶): engine.FrameRenderer"},
      {"the reporting itself",
       Crash("m", "zuvo.ZuvoBacktraceReporter.PumpOutbox (ZuvoBacktraceReporter.Outbox) (D.cpp:4)"),
       "an error inside error reporting is not reported"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    reporter->OnIntercept(&row.report);
    // The crash banner is logged for dropped reports too, so it shows that a report arrived, not
    // that it was accepted.
    EXPECT_TRUE(Logged("==== 崩溃点 ===="));
    if (*row.line) EXPECT_EQ(CountLogged(row.line), 1);
    // The user type is logged only after the filters, so its absence shows that handling stopped
    // there.
    EXPECT_FALSE(Logged("用户类型"));
  }
  EXPECT_TRUE(Kept().empty());
  EXPECT_EQ(HPrefs::Me().ExceptionRecords(), u"");
  // A null report must be ignored; the test passes if this call returns.
  reporter->OnIntercept(nullptr);
}

TEST_F(FrontTest, ACrashIsRecordedKeptAndBuilt) {
  Reporter::CrashReport r = Crash("对象为空\r\n第二行", "Game.Update");
  reporter->OnIntercept(&r);
  ASSERT_EQ(Kept().size(), 1u);
  const Reporter::KeptReport& k = Kept()[0];
  EXPECT_EQ(k.kind, Reporter::ReportKind::Crash);
  EXPECT_FALSE(k.guest);
  // The line break is removed, not replaced by a space, so the two halves join.
  EXPECT_EQ(k.message, "对象为空第二行");
  EXPECT_EQ(k.topFrame, "Game.Update");
  EXPECT_EQ(k.deviceModel, "Pixel.7 Pro");
  EXPECT_EQ(k.scene, "01首页面");
  // The key comes from the report as it was handed in, line break included.
  EXPECT_EQ(k.key, Reporter::GenerateErrorKey(r));
  EXPECT_TRUE(k.text.starts_with("*波莫识字*\n")) << k.text;
  EXPECT_NE(k.text.find("phone.number: *138****8000*"), std::string::npos);
  EXPECT_TRUE(k.summary.starts_with("🚨崩溃 NullReferenceException")) << k.summary;
  EXPECT_TRUE(k.documentPath.empty()) << "no relay set: nothing is written";
  // One record is one line, as time, type, top frame and message. The details document splits the
  // records at line breaks, so a break left in the message would turn one record into two.
  EXPECT_EQ(HPrefs::Me().ExceptionRecords(),
            u"[2026.03.07 09:05:07][Exception:Game.Update:对象为空第二行]\n");
  EXPECT_TRUE(Logged("👤 用户类型：注册用户"));
  EXPECT_TRUE(Logged("🚨 捕获异常，是否设备详情上报：False"));
  EXPECT_TRUE(Logged("✅ 报错信息发送完毕（正文+附件[含摘要caption]+截图）"));
  EXPECT_EQ(CountLogged("report_message_url is not set"), 1);
}

TEST_F(FrontTest, TheSameErrorWithinAMinuteIsSkipped) {
  Reporter::CrashReport a = Crash("A", "f");
  Reporter::CrashReport b = Crash("B", "f");
  reporter->OnIntercept(&a);
  // At 30 s the repeat is skipped. The skip does not restart the minute: at 61 s, only 31 s after
  // it, the same error goes again.
  StepSeconds(30);
  reporter->OnIntercept(&a);
  EXPECT_EQ(Kept().size(), 1u);
  EXPECT_TRUE(Logged("在 60 秒内重复，跳过上传"));
  StepSeconds(31);
  reporter->OnIntercept(&a);
  EXPECT_EQ(Kept().size(), 2u) << "after the minute it goes again";
  // B replaces A as the remembered key, so the A right after it passes although it was sent a
  // moment ago. That makes 2 + 2 = 4 reports.
  reporter->OnIntercept(&b);
  reporter->OnIntercept(&a);
  EXPECT_EQ(Kept().size(), 4u) << "only the last key is remembered: A, B, A all go";
}

TEST_F(FrontTest, ThirtyErrorsInOneSecondGiveTenReportsAndOneLine) {
  // Every message is different, so the repeat check lets them all through and the limit per minute
  // alone stops them: 10 are kept and 20 held back.
  for (int i = 0; i < 30; ++i) {
    Reporter::CrashReport r = Crash("错误" + std::to_string(i), "f");
    reporter->OnIntercept(&r);
    StepSeconds(1.0 / 30);
  }
  EXPECT_EQ(Kept().size(), 10u);
  EXPECT_EQ(reporter->SuppressedCount(), 20);
  EXPECT_EQ(CountLogged("reports within a minute: the rest are held back"), 1);
  // Moves past the minute, so the ten earlier reports no longer count against the limit.
  StepSeconds(61);
  Reporter::CrashReport later = Crash("一分钟后", "f");
  reporter->OnIntercept(&later);
  EXPECT_EQ(Kept().size(), 11u) << "a minute later reports go again";
  // The total is logged when the next report gets through, which is why it needs another error and
  // not just time.
  EXPECT_EQ(CountLogged("reports go again; 20 held back"), 1);
}

TEST_F(FrontTest, TheRunLimitHoldsBackTheHundredAndFirst) {
  // Lifts the limit per minute far above 101, so that only the limit of 100 for the whole run can
  // take effect.
  engine::Settings::Current().Set("report_rate_per_minute", "1000");
  for (int i = 0; i < 101; ++i) {
    Reporter::CrashReport r = Crash("e" + std::to_string(i), "f");
    reporter->OnIntercept(&r);
  }
  EXPECT_EQ(reporter->SuppressedCount(), 1);
  EXPECT_EQ(CountLogged("100 reports in this run"), 1);
}

TEST_F(FrontTest, GuestsAndDeviceReports) {
  // The classifier makes this a device report; OnIntercept receives it like any crash.
  Reporter::CrashReport device = Crash("Exception of type 'DeviceReportException' was thrown.",
                                       "task HZuvo.MyInvoke", "DeviceReportException");
  reporter->OnIntercept(&device);
  ASSERT_EQ(Kept().size(), 1u);
  EXPECT_EQ(Kept()[0].kind, Reporter::ReportKind::DeviceDetails);
  EXPECT_TRUE(Kept()[0].text.starts_with("🔧 *设备详情主动上报*"));
  EXPECT_TRUE(Logged("🚨 捕获异常，是否设备详情上报：True"));

  SetPref(u"手机号", u"   ");  // only spaces: a guest
  Reporter::CrashReport crash = Crash("guest crash", "g");
  reporter->OnIntercept(&crash);
  // The guest's crash in between has replaced the remembered key, so this second copy of the
  // device report is not taken for a repeat.
  reporter->OnIntercept(&device);
  ASSERT_EQ(Kept().size(), 3u);
  // Starts at 1 because entry 0 was built while the user was still registered.
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_TRUE(Kept()[i].guest);
    EXPECT_EQ(Kept()[i].kind, Reporter::ReportKind::Crash) << "a guest gets the guest text";
    EXPECT_TRUE(Kept()[i].text.starts_with("👤 *游客用户错误上报*"));
    EXPECT_EQ(Kept()[i].summary.find("📱"), std::string::npos);
  }
  EXPECT_TRUE(Logged("👤 用户类型：游客"));
  EXPECT_TRUE(Logged("✅ 游客用户错误信息发送完毕（仅文本）"));
}

TEST_F(FrontTest, ErrorKeys) {
  // Missing fields enter the key as the word "null", so an empty report still has a stable key.
  Reporter::CrashReport none;
  EXPECT_EQ(Reporter::GenerateErrorKey(none), "Gsr49733BU6CebiheVX8Zg==") << "null|null|null";
  Reporter::CrashReport r = Crash("仪表盘", "task Task#2 started at x:1 (f)");
  EXPECT_EQ(Reporter::GenerateErrorKey(r).size(), 24u);
  // The message is the same and the frame differs, so the frame must be part of the key.
  EXPECT_NE(Reporter::GenerateErrorKey(r), Reporter::GenerateErrorKey(Crash("仪表盘", "other")));
}

TEST_F(FrontTest, CustomMessages) {
  struct Row {
    const char* name;
    std::u16string message;
    bool guest;
    bool kept;
    bool telemetry;
  };
  const Row rows[] = {{"stash-only lesson telemetry", u"FinishOnceStudy 天地", false, false, false},
                      {"stash-only log permission", u"打开日志权限了", false, false, false},
                      {"memory telemetry", u"[MEM] 低内存", false, true, true},
                      {"assertion", u"断言失败", false, true, false},
                      {"blank is never stash-only", u"", false, true, false},
                      {"guest", u"断言失败", true, false, false}};
  // Kept reports pile up over the rows, so each row is measured against the count before it. Rows
  // three to five raise it from 0 to 3.
  size_t before = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set anew for each row, since the guest row would otherwise leave its empty number behind.
    SetPref(u"手机号", row.guest ? u"" : engine::ToUtf16(zuvotest::kPhone));
    messages.clear();
    reporter->SendErrorToMonitoring(row.message, u"细节");
    // Logged for every row, so dropped messages still leave a trace in the log.
    EXPECT_TRUE(Logged("📤 SendErrorToMonitoring: " + engine::ToUtf8(row.message)));
    Step();  // other messages wait for the end of the frame
    ASSERT_EQ(Kept().size(), before + (row.kept ? 1u : 0u));
    if (row.kept) {
      const Reporter::KeptReport& k = Kept().back();
      EXPECT_EQ(k.kind, Reporter::ReportKind::CustomMessage);
      EXPECT_EQ(k.telemetry, row.telemetry);
      EXPECT_EQ(k.detail, "细节");
      EXPECT_TRUE(k.summary.starts_with("📋断言")) << k.summary;
      // The light form is logged for telemetry and must not be logged for other messages;
      // comparing the two flags checks both.
      EXPECT_EQ(Logged("(遥测轻装:无截图无附件)"), row.telemetry);
      ++before;
    }
  }
  EXPECT_TRUE(Logged("👤 游客用户：跳过纯消息上报"));
  EXPECT_EQ(HPrefs::Me().ExceptionRecords(), u"") << "custom messages are not recorded";
}

TEST_F(FrontTest, AnExceptionEscapingAHookArrivesWithItsType) {
  // The object's name matters, as it appears in the top frame checked below.
  engine::GameObject::Create(u"坏屏")->AddComponent<BrokenScreen>();
  Step();
  ASSERT_EQ(Kept().size(), 1u) << "and is reported once a minute";
  // The type's own name, without its namespace.
  EXPECT_EQ(Kept()[0].classifier, "invalid_argument");
  EXPECT_NE(Kept()[0].topFrame.find(".Update on \"坏屏\""), std::string::npos)
      << Kept()[0].topFrame;
  EXPECT_EQ(Kept()[0].deviceModel, "Pixel.7 Pro") << "the capture names the device";
  // Ten more frames throw the same error. The key is the same and less than a minute has passed,
  // so none is added.
  Step(10);
  EXPECT_EQ(Kept().size(), 1u);
}

TEST_F(FrontTest, ATaskFailureNamesItsTaskAndLaunch) {
  // The lambda captures nothing, so the coroutine may outlive it.
  Facade().StartCoroutine([]() -> engine::Task {
    // Waits one frame so that the throw comes when the task is resumed, not inside StartCoroutine.
    co_await engine::NextFrame();
    throw std::logic_error("任务坏了");
  }());
  Step(3);
  ASSERT_EQ(Kept().size(), 1u);
  EXPECT_EQ(Kept()[0].classifier, "logic_error");
  // Must stop the test on failure, since the next line reads the optional.
  ASSERT_TRUE(Kept()[0].failureContext.has_value()) << Kept()[0].topFrame;
  EXPECT_NE(Kept()[0].failureContext->find("协程 Task#1 抛 logic_error"), std::string::npos);
  EXPECT_NE(Kept()[0].text.find("coroutine:\n```text\n⚠️ 协程 Task#1"), std::string::npos)
      << Kept()[0].text;
}

TEST_F(FrontTest, ErrorLinesReachItAndAreDroppedLikeTheClientsLogReports) {
  engine::Log::Error("[Screen] something went wrong");
  // The error line does reach the reporter, as the banner shows, but arrives with the type
  // "Message" and falls to the noise filter.
  Step();
  EXPECT_TRUE(Kept().empty());
  EXPECT_TRUE(Logged("==== 崩溃点 ===="));
  EXPECT_TRUE(Logged("error.type: Message"));
}

TEST_F(FrontTest, ErrorsLoggedOffTheMainThreadWaitForTheNextFrame) {
  // Joined at once, so the error has certainly been logged before the checks. The empty list after
  // it then means waiting, not a thread that has yet to run.
  std::thread([] { engine::Log::Exception("[Worker] failed", "worker frame"); }).join();
  EXPECT_TRUE(Kept().empty());
  Step();
  ASSERT_EQ(Kept().size(), 1u);
  EXPECT_EQ(Kept()[0].topFrame, "worker frame");
  EXPECT_EQ(Kept()[0].classifier, "Exception");
}

TEST_F(FrontTest, TheLogBufferKeepsTheNewestFiftyPlainLines) {
  Reporter::ClearLogBuffer();
  // One line more than the buffer holds, so the first is pushed out.
  for (int i = 1; i <= 51; ++i) engine::Log::Info("行" + std::to_string(i) + "\r\n");
  engine::Log::Warning("warn");
  engine::Log::Error("err");
  std::vector<std::string> lines = Reporter::LogBufferLines();
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines.front(), "行2");
  EXPECT_EQ(lines.back(), "行51") << "line breaks removed, warnings and errors not kept";
}

TEST_F(FrontTest, AGoneReporterLeavesTheCaptureSendingNothing) {
  // The capture stays installed, so what it does with a report when there is no reporter can be
  // checked.
  engine::DestroyImmediate(reporter->gameObject());
  EXPECT_EQ(Reporter::Instance(), nullptr);
  engine::GameObject::Create(u"坏屏")->AddComponent<BrokenScreen>();
  Step();
  EXPECT_TRUE(engine::crash::CrashCapture::Current()->Accepted().empty())
      << "the hook consumes every report";
}

TEST_F(FrontTest, AFailingStepGivesOneWarningAndNoSecondReport) {
  struct Row {
    const char* name;
    std::function<void(std::string&)> textBuilt;
    const char* warning;
  };
  // The hook runs while the report text is being built. The first row breaks the building, the
  // second tries to send another message from inside it, which could otherwise start a report
  // within a report.
  const Row rows[] = {
      {"a throwing text builder", [](std::string&) { throw std::runtime_error("builder broke"); },
       "report text failed: builder broke"},
      {"a message sent while building",
       [](std::string&) { Reporter::Instance()->SendErrorToMonitoring(u"嵌套", u""); },
       "a message sent while a report is built is not reported"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    Reporter::seams().TextBuilt = row.textBuilt;
    // The row's name goes into the message so that the second crash is not skipped as a repeat of
    // the first.
    Reporter::CrashReport r = Crash(std::string("坏") + row.name, "f");
    reporter->OnIntercept(&r);
    // Messages are handled at the end of a frame, so a nested one that slipped through would show
    // up in these steps.
    Step(3);
    EXPECT_EQ(CountLogged(row.warning), 1);
  }
  // The hook is shared by all reporters and stays set until cleared; the crash below needs a
  // normal build.
  Reporter::seams().TextBuilt = {};
  // The first row built no report; the second built its own, and nothing about the nested one.
  EXPECT_EQ(Kept().size(), 1u);
  Reporter::CrashReport after = Crash("之后", "f");
  reporter->OnIntercept(&after);
  EXPECT_EQ(Kept().size(), 2u) << "the app goes on";
}

TEST_F(FrontTest, AFailingScreenshotGivesOneWarningAndTheReportStillGoes) {
  // A screenshot is tried only with an upload address and the agreement, so both must be set for
  // the failure to happen at all.
  UseRelays();
  HPrefs::Me().SetReportsShowPhoneNumber(true);
  Reporter::seams().CaptureJpeg = []() -> std::string { throw std::runtime_error("no GPU"); };
  Reporter::CrashReport r = Crash("截图坏了", "f");
  reporter->OnIntercept(&r);
  ASSERT_TRUE(PumpUntilDelivered(2));  // text and document, no picture
  // The condition never holds, so this pumps up to its limit and gives a late upload or a second
  // warning time to appear.
  Pump([] { return false; }, 30);
  EXPECT_EQ(CountLogged("screenshot failed: no GPU"), 1);
  EXPECT_EQ(Kept().size(), 1u);
  EXPECT_TRUE(RequestsTo("/uploadImage").empty());
  EXPECT_EQ(RequestsTo("/bot/sendMessage").size(), 1u);
}

// Logs an error and throws while the engine tears down around it.
struct NoisyOnTeardown : engine::Component {
  // Throws from a hook that runs while the engine is being taken down, when reporting is itself
  // about to go.
  void OnDisable() override { throw std::runtime_error("bye"); }
  // Logs an error at an even later point, which travels the same way to a reporter that may be
  // going too.
  void OnDestroy() override { engine::Log::Error("[Noisy] destroyed"); }
};

// Built on the plain facade fixture because the test makes and destroys an engine of its own.
class ReporterTeardownTest : public zuvotest::FacadeTest {};

TEST_F(ReporterTeardownTest, ErrorsDuringEngineTeardownAreSafe) {
  {
    engine::Engine own;  // current until it goes
    engine::GameObject::Create(u"收集报错信息")->AddComponent<Reporter>();
    // Kept after the reporter, so it goes first while the reporter still listens.
    engine::GameObject* noisy = engine::GameObject::Create(u"吵闹");
    noisy->AddComponent<NoisyOnTeardown>();
    engine::DontDestroyOnLoad(noisy);
    // One frame with both objects alive; the engine and everything in it goes at the brace below.
    own.Step(kFrame);
  }
  // The static pointer must be cleared with the reporter, or the next user would follow it to a
  // destroyed object.
  EXPECT_EQ(Reporter::Instance(), nullptr);
  EXPECT_TRUE(Logged("[Noisy] destroyed"));
}

// The last run died by a signal: the capture hands its report over at this launch.
class FatalSignalTest : public zuvotest::ReporterTest {};

TEST_F(FatalSignalTest, TheLastRunsFatalSignalIsReportedAtTheNextLaunch) {
  // Written before the capture is installed, since installing is what finds it. The stream is a
  // temporary that closes at the end of this statement, so the file is complete by then.
  std::ofstream(dataDir / engine::crash::CrashCapture::kPendingFile)
      << "error.type=Crash\nerror.message=Fatal signal SIGSEGV (Segmentation fault)\n"
         "classifier=SIGSEGV\nscene.active=01首页面\ndevice.model=Pixel,7 Pro\n"
         "stack:\nengine.crash.FatalSignal (SIGSEGV) (?:0)\n"
         "zuvo.Game.Start (Task#3) (Game.cpp:12)\n";
  engine::crash::CrashCapture::Install(engine, dataDir);
  // The reporter is made after the capture is installed, and the report still reaches it with the
  // next step.
  MakeReporter();
  Step();
  // The noise filter names engine.crash.CrashCapture, and the frame here is
  // engine.crash.FatalSignal. Widening the filter to all of engine.crash would lose these reports.
  ASSERT_EQ(reporter->Kept().size(), 1u) << "the signal frame on top is no capture noise";
  EXPECT_EQ(reporter->Kept()[0].classifier, "SIGSEGV");
  EXPECT_FALSE(Logged("关键词过滤"));
  EXPECT_NE(zuvo::HPrefs::Me().ExceptionRecords().find(
                u"[Crash:engine.crash.FatalSignal (SIGSEGV) (?:0):Fatal signal SIGSEGV"),
            std::u16string::npos);
  // The file must be gone once handed over, or every later launch would report the same signal
  // again.
  EXPECT_FALSE(std::filesystem::exists(dataDir / engine::crash::CrashCapture::kPendingFile));
  Step(3);
  EXPECT_EQ(reporter->Kept().size(), 1u) << "once";
}

}  // namespace
