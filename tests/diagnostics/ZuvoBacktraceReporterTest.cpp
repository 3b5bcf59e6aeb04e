#include "diagnostics/ZuvoBacktraceReporter.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "diagnostics/DeviceReportException.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;
using Reporter = ZuvoBacktraceReporter;

namespace {

// A component whose Update throws, as a broken screen would.
struct BrokenScreen : engine::Component {
  void Update() override { throw std::invalid_argument("坏的参数"); }
};

class ReporterTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    reporter =
        engine::GameObject::Create(std::u16string(Reporter::kObjectName))->AddComponent<Reporter>();
    Reporter::deliver = [this](const Reporter::KeptReport& r) { delivered.push_back(r); };
    SetPref(u"手机号", u"13800000000");
  }
  static Reporter::CrashReport Crash(std::string message, std::string top,
                                     std::string classifier = "NullReferenceException") {
    Reporter::CrashReport r;
    r.attributes = {{"error.type", "Unhandled exception"},
                    {"error.message", std::move(message)},
                    {"scene.active", "01首页面"},
                    {"device.model", "Pixel,7"}};
    r.classifier = std::move(classifier);
    r.stackTrace = top + "\nnext frame";
    return r;
  }
  Reporter* reporter = nullptr;
  std::vector<Reporter::KeptReport> delivered;
};

TEST_F(ReporterTest, TheFirstReporterStaysAndALaterCopyRemovesItsObject) {
  EXPECT_EQ(Reporter::Instance(), reporter);
  EXPECT_EQ(reporter->gameObject()->GetScene(), &engine.World().KeptScene());
  engine::GameObject* copy = engine::GameObject::Create(u"收集报错信息");
  copy->AddComponent<Reporter>();
  EXPECT_TRUE(copy->IsDestroyPending());
  EXPECT_EQ(Reporter::Instance(), reporter);
  Facade().SendErrorToMonitor(u"经由门面", u"");
  ASSERT_EQ(delivered.size(), 1u) << "the facade finds it on its object";
  EXPECT_EQ(delivered[0].message, "经由门面");
}

TEST_F(ReporterTest, NoiseIsDroppedBeforeAnythingIsRecorded) {
  struct Row {
    const char* name;
    Reporter::CrashReport report;
    const char* line;  // the skip line, or "" for none
  };
  Reporter::CrashReport message = Crash("m", "f");
  message.attributes["error.type"] = "Message";
  const Row rows[] = {
      {"a report made from a message", message, "error.type: Message"},
      {"an error log line", Crash("m", "f", "error"), ""},
      {"the reporter's own frame", Crash("m", "ZuvoBacktraceReporter.OnIntercept"),
       "关键词过滤(栈顶): ZuvoBacktraceReporter.OnIntercept"},
      {"the event system's frame", Crash("m", "EventSystem.Route"),
       "关键词过滤(栈顶): EventSystem"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    reporter->OnIntercept(&row.report);
    EXPECT_TRUE(Logged("==== 崩溃点 ===="));
    if (*row.line) EXPECT_TRUE(Logged(row.line));
    EXPECT_FALSE(Logged("用户类型"));
  }
  EXPECT_TRUE(reporter->Kept().empty());
  EXPECT_EQ(HPrefs::Me().ExceptionRecords(), u"");
  reporter->OnIntercept(nullptr);
}

TEST_F(ReporterTest, ACrashIsRecordedKeptAndDelivered) {
  Reporter::CrashReport r = Crash("对象为空\r\n第二行", "Game.Update");
  reporter->OnIntercept(&r);
  ASSERT_EQ(delivered.size(), 1u);
  const Reporter::KeptReport& k = delivered[0];
  EXPECT_EQ(k.kind, Reporter::ReportKind::Crash);
  EXPECT_FALSE(k.guest);
  EXPECT_EQ(k.message, "对象为空第二行");
  EXPECT_EQ(k.topFrame, "Game.Update");
  EXPECT_EQ(k.deviceModel, "Pixel.7");
  EXPECT_EQ(k.scene, "01首页面");
  EXPECT_EQ(k.key, Reporter::GenerateErrorKey(r));
  EXPECT_EQ(HPrefs::Me().ExceptionRecords(),
            u"[2026.03.07 09:05:07][Unhandled exception:Game.Update:对象为空第二行]\n");
  EXPECT_TRUE(Logged("👤 用户类型：注册用户"));
  EXPECT_TRUE(Logged("🚨 捕获异常，是否设备详情上报：False"));
  EXPECT_TRUE(Logged("✅ 报错信息发送完毕（正文+附件[含摘要caption]+截图）"));
}

TEST_F(ReporterTest, TheSameErrorWithinAMinuteIsSkipped) {
  Reporter::CrashReport a = Crash("A", "f");
  Reporter::CrashReport b = Crash("B", "f");
  reporter->OnIntercept(&a);
  StepSeconds(30);
  reporter->OnIntercept(&a);
  EXPECT_EQ(delivered.size(), 1u);
  EXPECT_TRUE(Logged("在 60 秒内重复，跳过上传"));
  StepSeconds(31);
  reporter->OnIntercept(&a);
  EXPECT_EQ(delivered.size(), 2u) << "after the minute it goes again";
  reporter->OnIntercept(&b);
  reporter->OnIntercept(&a);
  EXPECT_EQ(delivered.size(), 4u) << "only the last key is remembered: A, B, A all go";
  EXPECT_EQ(Facade().GetFlagFromDict(u"x"), false);
}

TEST_F(ReporterTest, GuestsAndDeviceReports) {
  Reporter::CrashReport device = Crash("Exception of type 'DeviceReportException' was thrown.",
                                       "task HZuvo.MyInvoke", "DeviceReportException");
  reporter->OnIntercept(&device);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].kind, Reporter::ReportKind::DeviceDetails);
  EXPECT_TRUE(Logged("🚨 捕获异常，是否设备详情上报：True"));

  SetPref(u"手机号", u"   ");  // only spaces: a guest
  Reporter::CrashReport crash = Crash("guest crash", "g");
  reporter->OnIntercept(&crash);
  reporter->OnIntercept(&device);
  ASSERT_EQ(delivered.size(), 3u);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_TRUE(delivered[i].guest);
    EXPECT_EQ(delivered[i].kind, Reporter::ReportKind::Crash) << "a guest gets the guest text";
  }
  EXPECT_TRUE(Logged("👤 用户类型：游客"));
  EXPECT_TRUE(Logged("✅ 游客用户错误信息发送完毕（仅文本）"));
}

TEST_F(ReporterTest, ErrorKeys) {
  Reporter::CrashReport none;
  EXPECT_EQ(Reporter::GenerateErrorKey(none), "Gsr49733BU6CebiheVX8Zg==") << "null|null|null";
  Reporter::CrashReport r = Crash("仪表盘", "task Task#2 started at x:1 (f)");
  EXPECT_EQ(Reporter::GenerateErrorKey(r).size(), 24u);
  EXPECT_NE(Reporter::GenerateErrorKey(r), Reporter::GenerateErrorKey(Crash("仪表盘", "other")));
}

TEST_F(ReporterTest, CustomMessages) {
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
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetPref(u"手机号", row.guest ? u"" : u"13800000000");
    delivered.clear();
    messages.clear();
    reporter->SendErrorToMonitoring(row.message, u"细节");
    EXPECT_TRUE(Logged("📤 SendErrorToMonitoring: " + engine::ToUtf8(row.message)));
    ASSERT_EQ(delivered.size(), row.kept ? 1u : 0u);
    if (row.kept) {
      EXPECT_EQ(delivered[0].kind, Reporter::ReportKind::CustomMessage);
      EXPECT_EQ(delivered[0].telemetry, row.telemetry);
      EXPECT_EQ(delivered[0].detail, "细节");
      EXPECT_EQ(Logged("(遥测轻装:无截图无附件)"), row.telemetry);
    }
  }
  EXPECT_TRUE(Logged("👤 游客用户：跳过纯消息上报"));
  EXPECT_EQ(HPrefs::Me().ExceptionRecords(), u"") << "custom messages are not recorded";
}

TEST_F(ReporterTest, AnExceptionEscapingAHookArrivesWithItsType) {
  engine::GameObject::Create(u"坏屏")->AddComponent<BrokenScreen>();
  Step();
  ASSERT_EQ(delivered.size(), 1u) << "and is reported once a minute";
  EXPECT_EQ(delivered[0].classifier, "invalid_argument");
  EXPECT_NE(delivered[0].topFrame.find(".Update on \"坏屏\""), std::string::npos)
      << delivered[0].topFrame;
  Step(10);
  EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(ReporterTest, ErrorLinesReachItAndAreDroppedLikeTheClientsLogReports) {
  engine::Log::Error("[Screen] something went wrong");
  EXPECT_TRUE(reporter->Kept().empty());
  EXPECT_TRUE(Logged("==== 崩溃点 ===="));
}

TEST_F(ReporterTest, ErrorsLoggedOffTheMainThreadWaitForTheNextFrame) {
  std::thread([] { engine::Log::Exception("[Worker] failed", "worker frame"); }).join();
  EXPECT_TRUE(reporter->Kept().empty());
  Step();
  ASSERT_EQ(reporter->Kept().size(), 1u);
  EXPECT_EQ(reporter->Kept()[0].topFrame, "worker frame");
  EXPECT_EQ(reporter->Kept()[0].classifier, "Exception");
}

TEST_F(ReporterTest, TheLogBufferKeepsTheNewestFiftyPlainLines) {
  Reporter::ClearLogBuffer();
  for (int i = 1; i <= 51; ++i) engine::Log::Info("行" + std::to_string(i) + "\r\n");
  engine::Log::Warning("warn");
  std::vector<std::string> lines = Reporter::LogBufferLines();
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines.front(), "行2");
  EXPECT_EQ(lines.back(), "行51") << "line breaks removed, warnings not kept";
}

TEST_F(ReporterTest, AGoneReporterUnhooksTheEngine) {
  engine::DestroyImmediate(reporter->gameObject());
  EXPECT_EQ(Reporter::Instance(), nullptr);
  engine::GameObject::Create(u"坏屏")->AddComponent<BrokenScreen>();
  Step();
  EXPECT_TRUE(delivered.empty());
}

// Logs an error and throws while the engine tears down around it.
struct NoisyOnTeardown : engine::Component {
  void OnDisable() override { throw std::runtime_error("bye"); }
  void OnDestroy() override { engine::Log::Error("[Noisy] destroyed"); }
};

class ReporterTeardownTest : public zuvotest::FacadeTest {};

TEST_F(ReporterTeardownTest, ErrorsDuringEngineTeardownAreSafe) {
  {
    engine::Engine own;  // current until it goes
    engine::GameObject::Create(u"收集报错信息")->AddComponent<Reporter>();
    // Kept after the reporter, so it goes first while the reporter still listens.
    engine::GameObject* noisy = engine::GameObject::Create(u"吵闹");
    noisy->AddComponent<NoisyOnTeardown>();
    engine::DontDestroyOnLoad(noisy);
    own.Step(kFrame);
  }
  EXPECT_EQ(Reporter::Instance(), nullptr);
  EXPECT_TRUE(Logged("[Noisy] destroyed"));
}

}  // namespace
