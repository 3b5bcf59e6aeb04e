/*
 * Drives the facade's error handling and checks what it leaves behind: the stored exception text,
 * the log, and the calls received by a monitoring component. Forwarding depends on a scene object
 * with a fixed name that carries an IErrorMonitoring component, so the tests build, extend and
 * destroy that object themselves. Work done by tasks or by the on-screen log shows up after frames
 * have been stepped, which is why those tests advance time before checking.
 */
#include <stdexcept>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/IErrorMonitoring.h"
#include "engine/core/Settings.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class HZuvoDiagnosticsTest : public zuvotest::FacadeTest {
 protected:
  // Returns the whole stored text, newest line first and each line closed by a newline, so the
  // newest record is the part before the first newline.
  std::u16string Record() { return HPrefs::Me().ExceptionRecords(); }
};

// A recording stand-in for the error reporter.
class FakeMonitor : public engine::Component, public IErrorMonitoring {
 public:
  // Owned copies in order of arrival; the views passed in need not outlive the call.
  std::vector<std::pair<std::u16string, std::u16string>> calls;
  void SendErrorToMonitoring(std::u16string_view message, std::u16string_view detail) override {
    calls.emplace_back(message, detail);
  }
};

// A component that does not implement IErrorMonitoring, used to show that finding the named object
// is not enough.
struct Plain : engine::Component {};

TEST_F(HZuvoDiagnosticsTest, ACustomMessageAloneIsTheNewestLine) {
  // A null exception pointer gives a line without time, frame or type: the custom text stands
  // alone.
  Facade().RecordException(nullptr, u"手动记录");
  EXPECT_EQ(Record(), u"手动记录\n");
  Facade().RecordException(nullptr, u"第二条");
  EXPECT_EQ(Record(), u"第二条\n手动记录\n");
  EXPECT_TRUE(Logged("Exception Recorded: 第二条"));
}

TEST_F(HZuvoDiagnosticsTest, AnExceptionNamesItsFrameTypeAndMessage) {
  std::exception_ptr error;
  try {
    throw std::out_of_range("索引越界");
  } catch (...) {
    // Keeps the thrown object alive beyond the handler, so it can be recorded twice below from
    // lines the test knows.
    error = std::current_exception();
  }
  // Must stay directly above the recording call, because the expected frame contains the line of
  // that call.
  const int line = __LINE__ + 1;
  Facade().RecordException(error, u"x");
  std::u16string expected =
      u"[2026-03-07 09:05:07] [{anonymous}::HZuvoDiagnosticsTest_"
      u"AnExceptionNamesItsFrameTypeAndMessage_Test::TestBody:" +
      engine::ToUtf16(std::to_string(line)) + u"] out_of_range: 索引越界 | x";
  EXPECT_EQ(Record(), expected + u"\n");
  Facade().RecordException(error, u"");
  // The second call sits on another line, so its frame differs and just the tail is compared.
  std::u16string newest = Record().substr(0, Record().find(u'\n'));
  EXPECT_TRUE(newest.ends_with(u"] out_of_range: 索引越界"))
      << "no \" | \" without a custom message";
}

TEST_F(HZuvoDiagnosticsTest, TheRecordKeepsTheNewest150NonEmptyLines) {
  // One more than the limit: 第1 falls out and 第151 down to 第2 remain.
  for (int i = 1; i <= 151; ++i)
    Facade().RecordException(nullptr, engine::ToUtf16("第" + std::to_string(i)));
  auto lines = HZuvoExtension::Zuvo_SplitByString(Record(), u"\n", true);
  ASSERT_EQ(lines.size(), 150u);
  EXPECT_EQ(lines.front(), u"第151");
  EXPECT_EQ(lines.back(), u"第2") << "the oldest has gone";
  // Empty custom messages never make it hold fewer lines once the cut applies.
  Facade().RecordException(nullptr, u"");
  Facade().RecordException(nullptr, u"");
  EXPECT_EQ(HZuvoExtension::Zuvo_SplitByString(Record(), u"\n", true).size(), 150u);
}

TEST_F(HZuvoDiagnosticsTest, ForwardingWaitsForTheCollectorAndSendsOnceItExists) {
  Facade().SendErrorToMonitor(u"e", u"");
  EXPECT_TRUE(Logged("发到Backtrace日志监测： e"));
  EXPECT_FALSE(Logged(" | ")) << "no detail part for an empty detail";

  engine::GameObject* collector = engine::GameObject::Create(u"收集报错信息");
  collector->AddComponent<Plain>();
  Facade().SendErrorToMonitor(u"无实现", u"");  // no IErrorMonitoring on it: nothing, no memory
  // The reporter joins the same object after a failed lookup, so that failure must not be
  // remembered.
  auto* monitor = collector->AddComponent<FakeMonitor>();
  Facade().SendErrorToMonitor(u"e", u"");
  Facade().SendErrorToMonitor(u"错误", u"细节");
  // Two calls, not four: the messages sent before a reporter existed are not delivered late.
  ASSERT_EQ(monitor->calls.size(), 2u);
  EXPECT_EQ(monitor->calls[0], std::make_pair(std::u16string(u"e"), std::u16string()));
  EXPECT_EQ(monitor->calls[1], std::make_pair(std::u16string(u"错误"), std::u16string(u"细节")));
  EXPECT_TRUE(Logged("发到Backtrace日志监测： 错误 | 细节"));
}

TEST_F(HZuvoDiagnosticsTest, AGoneReporterIsLookedUpAgain) {
  engine::GameObject* first = engine::GameObject::Create(u"收集报错信息");
  first->AddComponent<FakeMonitor>();
  Facade().SendErrorToMonitor(u"一", u"");
  // Removes the object at once instead of at the end of the frame, so the very next send meets a
  // reporter that is gone.
  engine::DestroyImmediate(first);
  Facade().SendErrorToMonitor(u"丢失", u"");  // nothing to send to, no crash
  auto* second = engine::GameObject::Create(u"收集报错信息")->AddComponent<FakeMonitor>();
  Facade().SendErrorToMonitor(u"二", u"");
  ASSERT_EQ(second->calls.size(), 1u);
  EXPECT_EQ(second->calls[0].first, u"二");
}

TEST_F(HZuvoDiagnosticsTest, InsideATaskTheFirstFrameIsTheTasksLaunchPoint) {
  // The expected frame is the line that starts the task, not the line inside it that throws.
  const int line = __LINE__ + 1;
  Facade().StartCoroutine([this]() -> engine::Task {
    co_await engine::NextFrame();
    try {
      throw std::runtime_error("任务里");
    } catch (...) {
      Facade().RecordException(std::current_exception(), u"");
    }
  }());
  // The throw lies behind a wait for the next frame, so the record needs frames to run.
  Step(2);
  std::u16string newest = Record().substr(0, Record().find(u'\n'));
  EXPECT_NE(newest.find(u"_Test::TestBody:" + engine::ToUtf16(std::to_string(line)) +
                        u"] runtime_error: 任务里"),
            std::u16string::npos)
      << engine::ToUtf8(newest);
}

TEST_F(HZuvoDiagnosticsTest, TheLogConsoleOpensOnceAndOnlyOnTestDevices) {
  EXPECT_FALSE(Facade().IsTestDevice()) << "an empty marker matches nothing";
  // Part of the model name is enough for a match; equality is not required.
  engine::Settings::Current().Set("test_device_marker", "desk");
  EXPECT_TRUE(Facade().IsTestDevice()) << "the desktop's model is \"desktop\"";
  engine::Settings::Current().Set("test_device_marker", "测试机_");
  EXPECT_FALSE(Facade().IsTestDevice());
  engine::Settings::Current().Clear();

  // Starts from false so that the later true can be credited to the calls below.
  IDebug::Debug::isEnabled = false;
  Facade().PrintLogOnScreen();
  Facade().PrintLogOnScreen();
  EXPECT_TRUE(IDebug::Debug::isEnabled);
  EXPECT_EQ(Dashboard().gameObject()->GetComponents<PrintMyLogOnScreen>().size(), 1u);
  EXPECT_FALSE(Logged("开始查看日志了"));
  StepSeconds(0.05);
  // Both calls announce themselves, although they share one component, and the text appears after
  // frames have run.
  EXPECT_EQ(CountLogged("开始查看日志了，当前操作系统是："), 2);
}

TEST_F(HZuvoDiagnosticsTest, ClassNameOfAnAction) {
  EXPECT_EQ(HZuvo::GetCurrentClassName(nullptr), u"");
  // The name of a lambda's type depends on the compiler, so the test asks for some text and no
  // particular one.
  EXPECT_FALSE(HZuvo::GetCurrentClassName([] {}).empty());
}

}  // namespace
