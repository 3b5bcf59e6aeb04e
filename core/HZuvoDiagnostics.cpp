// HZuvo's diagnostics hooks: the exception record, the error forwarder, the log switch and the
// on-screen log console of test devices.
#include <string>

#include "util/ExceptionText.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "core/IErrorMonitoring.h"
#include "util/LocalClock.h"
#include "data/HPrefs.h"
#include "core/FacadeHooks.h"
#include "engine/core/FunctionName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Task.h"
#include "engine/core/Utf.h"
#include "engine/render/DeviceServices.h"
#include "core/DashboardMono.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kCollectorName = u"收集报错信息";
constexpr size_t kExceptionRecordLines = 150;

// "void zuvo::A::B(int)" -> ("zuvo::A", "B").
std::pair<std::string, std::string> TypeAndMethod(const char* function) {
  std::string head = engine::QualifiedFunctionName(function ? function : "");
  if (head.empty()) return {"Unknown", "Unknown"};
  size_t colons = head.rfind("::");
  if (colons == std::string::npos) return {"Unknown", head};
  return {head.substr(0, colons), head.substr(colons + 2)};
}
}  // namespace

void HZuvo::RecordException(const std::exception_ptr& error, std::u16string_view customMessage,
                            std::source_location where) {
  try {
    std::u16string line;
    if (!error) {
      line.assign(customMessage);
    } else {
      // Inside a task the error's first frame is the task's launch point.
      const engine::TaskState* task = engine::TaskScheduler::Current();
      const std::source_location frame = task ? task->where : where;
      auto [type, method] = TypeAndMethod(frame.function_name());
      line = u"[" + LocalClock::NowText(u"yyyy-MM-dd HH:mm:ss") + u"] [" + engine::ToUtf16(type) +
             u"::" + engine::ToUtf16(method) + u":" +
             engine::ToUtf16(std::to_string(frame.line())) + u"] " +
             engine::ToUtf16(ExceptionText::TypeName(error)) + u": " +
             engine::ToUtf16(ExceptionText::Message(error));
      if (!customMessage.empty()) line += u" | " + std::u16string(customMessage);
    }
    HPrefs& prefs = HPrefs::Me();
    std::u16string record = line + u"\n" + prefs.ExceptionRecords();
    auto lines = HZuvoExtension::Zuvo_SplitByString(record, u"\n", true);
    if (lines.size() > kExceptionRecordLines) {
      record.clear();
      for (size_t i = 0; i < kExceptionRecordLines; ++i) {
        if (i > 0) record += u'\n';
        record += lines[i];
      }
    }
    prefs.SetExceptionRecords(record);
    IDebug::Debug::LogError(u"Exception Recorded: " + line);
  } catch (const std::exception& e) {
    IDebug::Debug::LogError(std::string("Failed to record exception: ") + e.what());
  } catch (...) {
    IDebug::Debug::LogError("Failed to record exception: unknown exception");
  }
}

void HZuvo::SendErrorToMonitor(std::u16string_view errorMessage, std::u16string_view detail) {
  std::u16string line = u"发到Backtrace日志监测： " + std::u16string(errorMessage);
  if (!HZuvoExtension::Zuvo_IsNull(detail)) line += u" | " + std::u16string(detail);
  IDebug::Debug::Log(line);
  IErrorMonitoring* reporter = nullptr;
  if (engine::Component* known = errorMonitoring_.Get(); known && !known->IsDestroyPending())
    reporter = dynamic_cast<IErrorMonitoring*>(known);
  if (!reporter) {
    errorMonitoring_.Reset();
    engine::GameObject* collector = engine::GameObject::FindInScenes(kCollectorName);
    if (!collector) return;
    for (const auto& c : collector->Components()) {
      if (c->IsDestroyPending()) continue;
      if (auto* found = dynamic_cast<IErrorMonitoring*>(c.get())) {
        errorMonitoring_.Reset(c.get());
        reporter = found;
        break;
      }
    }
    if (!reporter) return;
  }
  reporter->SendErrorToMonitoring(errorMessage, detail);
}

void HZuvo::ShowOrHideLog(bool isEnabled) {
  IDebug::Debug::isEnabled = isEnabled;
}

void HZuvo::PrintLogOnScreen() {
  ShowOrHideLog(true);
  engine::GameObject* state = Dashboard().gameObject();
  FacadeHooks& hooks = FacadeHooks::Current();
  if (hooks.Ready(hooks.AddLogConsole, "AddLogConsole")) hooks.AddLogConsole(*state);
  MyInvoke(
      [] {
        std::string os;
        try {
          os = engine::DeviceServices::Current().OperatingSystem();
        } catch (...) {
        }
        IDebug::Debug::Log("开始查看日志了，当前操作系统是：" + os);
      },
      0.01f);
}

bool HZuvo::IsTestDevice() {
  const std::string marker = engine::Settings::Current().Get("test_device_marker");
  if (marker.empty()) return false;
  try {
    return engine::DeviceServices::Current().Model().find(marker) != std::string::npos;
  } catch (...) {
    return false;
  }
}

std::u16string HZuvo::GetCurrentClassName(const std::function<void()>& action) {
  if (!action) return {};
  return engine::ToUtf16(ExceptionText::Demangle(action.target_type()));
}

}  // namespace zuvo
