#include "diagnostics/ZuvoBacktraceReporter.h"

#include <algorithm>
#include <span>

#include "core/ExceptionText.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/IDebug.h"
#include "core/LocalClock.h"
#include "data/HPrefs.h"
#include "diagnostics/ZuvoCoroutineTracker_zandor_20260818.h"
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"
#include "engine/core/Engine.h"
#include "engine/core/Md5.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {
using Debug = IDebug::Debug;

// Top frames that belong to the reporting machinery or the engine's event routing, not the app.
constexpr std::string_view kTopFrameFilters[] = {
    "ZuvoBacktraceReporter", "ZuvoBacktraceInitializer", "EventSystem", "DebugManager"};
constexpr std::u16string_view kStashOnlyPrefixes[] = {u"FinishOnceStudy", u"打开日志权限了"};
constexpr std::u16string_view kTelemetryPrefixes[] = {u"FinishOnceStudy", u"[MEM]"};

struct Shared {
  std::deque<std::string> lines;
  std::vector<ZuvoBacktraceReporter::CrashReport> offThread;  // errors logged off the main thread
};
Shared& S() {
  static Shared shared;
  return shared;
}

// Set while the reporter handles a record, so that its own error lines are not reported again.
thread_local bool g_intercepting = false;

std::string Attribute(const ZuvoBacktraceReporter::CrashReport& r, const std::string& key) {
  auto it = r.attributes.find(key);
  return it == r.attributes.end() ? std::string() : it->second;
}

std::optional<std::string> OptionalAttribute(const ZuvoBacktraceReporter::CrashReport& r,
                                             const std::string& key) {
  auto it = r.attributes.find(key);
  if (it == r.attributes.end()) return std::nullopt;
  return it->second;
}

bool Blank(std::string_view t) {
  return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string WithoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  return text;
}

bool StartsWithAny(std::u16string_view text, std::span<const std::u16string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::u16string_view p) { return text.starts_with(p); });
}

engine::Ref<ZuvoBacktraceReporter>& LiveReporter() {
  static engine::Ref<ZuvoBacktraceReporter> live;
  return live;
}
}  // namespace

std::mutex& ZuvoBacktraceReporter::BufferLock() {
  static std::mutex lock;
  return lock;
}

ZuvoBacktraceReporter* ZuvoBacktraceReporter::Instance() {
  ZuvoBacktraceReporter* r = LiveReporter().Get();
  return r && !r->IsDestroyPending() ? r : nullptr;
}

// ---- lifecycle ----

void ZuvoBacktraceReporter::Awake() {
  if (ZuvoBacktraceReporter* first = Instance(); first && first != this) {
    engine::Destroy(gameObject());  // a second copy of the collector, client and all
    return;
  }
  LiveReporter().Reset(this);
  engine::DontDestroyOnLoad(gameObject()->Root());
  mainThread_ = std::this_thread::get_id();
  engine::Ref<ZuvoBacktraceReporter> self(this);
  const std::thread::id main = mainThread_;
  logListener_ = engine::Log::AddListener([self, main](const engine::LogMessage& m) {
    HandleLog(m.text, m.type);
    if (m.type != engine::LogType::Error && m.type != engine::LogType::Exception) return;
    // Task failures come through the scheduler's hook with their launch point.
    if (m.type == engine::LogType::Exception && m.text.starts_with("[Task] ")) return;
    if (g_intercepting) return;
    // An exception escaping a hook is logged inside its catch: its type is still at hand.
    std::string classifier = "error";
    if (m.type == engine::LogType::Exception) {
      std::exception_ptr current = std::current_exception();
      classifier = current ? ExceptionText::TypeName(current) : std::string("Exception");
    }
    CrashReport report = FromLogMessage(m, classifier);
    if (std::this_thread::get_id() != main) {
      std::lock_guard lock(BufferLock());
      S().offThread.push_back(std::move(report));
      return;
    }
    if (ZuvoBacktraceReporter* r = self.Get()) r->OnIntercept(&report);
  });
  engine::Engine::Current().Tasks().SetFailureHook([self](const engine::TaskFailure& failure) {
    if (ZuvoBacktraceReporter* r = self.Get()) {
      CrashReport report = FromTaskFailure(failure);
      r->OnIntercept(&report);
    }
  });
  sceneWatch_.Subscribe([](engine::Scene&, engine::LoadSceneMode) {});
  hooked_ = true;
}

void ZuvoBacktraceReporter::OnDestroy() {
  if (!hooked_) return;
  engine::Log::RemoveListener(logListener_);
  engine::Engine::Current().Tasks().SetFailureHook(nullptr);
  hooked_ = false;
  sceneWatch_.Reset();
  if (LiveReporter().Get() == this) LiveReporter().Reset();
}

void ZuvoBacktraceReporter::Update() {
  std::vector<CrashReport> pending;
  {
    std::lock_guard lock(BufferLock());
    pending.swap(S().offThread);
  }
  for (const auto& report : pending) OnIntercept(&report);
  ZuvoFlowProbe_zandor_20260818::TickInput_zandor_20260818();
}

// ---- records ----

std::string ZuvoBacktraceReporter::SceneName() {
  // While the engine tears down its scene manager is gone before the objects: an error logged by
  // a dying component then names no scene.
  ZuvoBacktraceReporter* r = Instance();
  if (r && !r->sceneWatch_.Active()) return "?";
  return engine::ToUtf8(engine::Engine::Current().Scenes().ActiveSceneName());
}

std::string ZuvoBacktraceReporter::DeviceModelName() {
  return deviceModel ? deviceModel() : std::string("desktop");
}

ZuvoBacktraceReporter::CrashReport ZuvoBacktraceReporter::FromTaskFailure(
    const engine::TaskFailure& failure) {
  CrashReport r;
  r.attributes["error.type"] = "Unhandled exception";
  r.attributes["error.message"] = failure.message;
  r.attributes["scene.active"] = SceneName();
  r.attributes["device.model"] = DeviceModelName();
  r.classifier = ExceptionText::TypeName(failure.exception);
  // The same frame the engine logs for the task: its body name and launch point.
  r.stackTrace = "task " + failure.taskName + " started at " + failure.file + ":" +
                 std::to_string(failure.line) + " (" + failure.function + ")";
  return r;
}

ZuvoBacktraceReporter::CrashReport ZuvoBacktraceReporter::FromLogMessage(
    const engine::LogMessage& message, const std::string& classifier) {
  CrashReport r;
  r.attributes["error.type"] = "Unhandled exception";
  r.attributes["error.message"] = message.text;
  r.attributes["scene.active"] = SceneName();
  r.attributes["device.model"] = DeviceModelName();
  r.classifier = classifier;
  r.stackTrace = message.stack;
  return r;
}

std::string ZuvoBacktraceReporter::GetTopFrame_zandor_20260818(const CrashReport& report) {
  std::string_view trace = report.stackTrace;
  return std::string(trace.substr(0, trace.find('\n')));
}

std::string ZuvoBacktraceReporter::GenerateErrorKey(const CrashReport& report) {
  std::optional<std::string> message = OptionalAttribute(report, "error.message");
  std::optional<std::string> type = OptionalAttribute(report, "error.type");
  std::string top = GetTopFrame_zandor_20260818(report);
  std::string text = message.value_or("null") + "|" + (Blank(top) ? std::string("null") : top) +
                     "|" + type.value_or("null");
  return engine::Md5::Base64Digest(text);
}

bool ZuvoBacktraceReporter::IsDeviceReportException(const CrashReport& report) {
  return Attribute(report, "error.message").find("DeviceReportException") != std::string::npos;
}

bool ZuvoBacktraceReporter::IsStashOnlyMessage_zandor_20260818(std::u16string_view message) {
  return StartsWithAny(message, kStashOnlyPrefixes);
}

bool ZuvoBacktraceReporter::IsTelemetryMessage_zandor_20260818(std::u16string_view message) {
  return StartsWithAny(message, kTelemetryPrefixes);
}

// ---- the crash road ----

void ZuvoBacktraceReporter::OnIntercept(const CrashReport* report) {
  bool outer = !g_intercepting;
  g_intercepting = true;
  struct Release {
    bool outer;
    ~Release() {
      if (outer) g_intercepting = false;
    }
  } release{outer};

  Debug::Log("==== 崩溃点 ====");
  if (!report) return;
  const std::string errorType = Attribute(*report, "error.type");
  if (errorType == "Message") {
    Debug::Log("error.type: " + errorType);
    return;
  }
  if (report->classifier == "error") return;
  const std::string top = GetTopFrame_zandor_20260818(*report);
  if (!Blank(top)) {
    for (std::string_view word : kTopFrameFilters) {
      if (top.find(word) != std::string::npos) {
        Debug::Log("关键词过滤(栈顶): " + top);
        return;
      }
    }
  }
  const bool device = IsDeviceReportException(*report);
  const double now = engine::Engine::Current().Time().TimeSeconds();
  const std::string key = GenerateErrorKey(*report);
  // Device reports are asked for on purpose: every request gets its report.
  if (!device && key == lastErrorKey && now - lastUploadTime < CooldownSeconds) {
    Debug::Log("⏱️ 错误 " + key + " 在 60 秒内重复，跳过上传");
    return;
  }
  lastErrorKey = key;
  lastUploadTime = now;

  const std::string message = WithoutLineBreaks(Attribute(*report, "error.message"));
  HZuvo::Me().RecordException(nullptr, u"[" + LocalClock::NowText(u"yyyy.MM.dd HH:mm:ss") + u"][" +
                                           engine::ToUtf16(errorType) + u":" +
                                           engine::ToUtf16(top) + u":" + engine::ToUtf16(message) +
                                           u"]");

  const bool guest = HZuvoExtension::Zuvo_IsNull(HPrefs::Me().UserPhoneNumber());
  Debug::Log(std::u16string(u"👤 用户类型：") + (guest ? u"游客" : u"注册用户"));

  KeptReport kept;
  kept.guest = guest;
  kept.errorType = errorType;
  kept.classifier = report->classifier;
  kept.message = message;
  kept.topFrame = top;
  kept.key = key;
  kept.scene = Attribute(*report, "scene.active");
  std::string model = Attribute(*report, "device.model");
  std::replace(model.begin(), model.end(), ',', '.');
  kept.deviceModel = model;
  kept.failureContext =
      ZuvoCoroutineTracker_zandor_20260818::GetFreshFailureContext_zandor_20260818(
          report->stackTrace);
  kept.gameTime = now;
  std::string closing;
  if (guest) {
    Debug::Log("👤 游客用户：只发送基本错误信息，不生成文件");
    kept.kind = ReportKind::Crash;
    closing = "✅ 游客用户错误信息发送完毕（仅文本）";
  } else {
    Debug::Log(std::string("🚨 捕获异常，是否设备详情上报：") + (device ? "True" : "False"));
    kept.kind = device ? ReportKind::DeviceDetails : ReportKind::Crash;
    closing = "✅ 报错信息发送完毕（正文+附件[含摘要caption]+截图）";
  }
  Keep(std::move(kept));
  Debug::Log(closing);
}

void ZuvoBacktraceReporter::SendErrorToMonitoring(std::u16string_view errorMessage,
                                                  std::u16string_view detail) {
  bool outer = !g_intercepting;
  g_intercepting = true;
  try {
    Debug::Log(u"📤 SendErrorToMonitoring: " + std::u16string(errorMessage));
    if (IsStashOnlyMessage_zandor_20260818(errorMessage)) {
      Debug::Log(u"🚫 暂存类打点已停发（不上报 worker）: " + std::u16string(errorMessage));
    } else if (HZuvoExtension::Zuvo_IsNull(HPrefs::Me().UserPhoneNumber())) {
      Debug::Log(u"👤 游客用户：跳过纯消息上报");
    } else {
      KeptReport kept;
      kept.kind = ReportKind::CustomMessage;
      kept.telemetry = IsTelemetryMessage_zandor_20260818(errorMessage);
      kept.message = engine::ToUtf8(errorMessage);
      kept.detail = engine::ToUtf8(detail);
      kept.scene = SceneName();
      std::string model = DeviceModelName();
      std::replace(model.begin(), model.end(), ',', '.');
      kept.deviceModel = model;
      kept.gameTime = engine::Engine::Current().Time().TimeSeconds();
      const bool telemetry = kept.telemetry;
      Keep(std::move(kept));
      Debug::Log(u"✅ 纯消息上报完毕" +
                 std::u16string(telemetry ? u"(遥测轻装:无截图无附件)" : u"") + u": " +
                 std::u16string(errorMessage));
    }
  } catch (...) {
    // The caller relies on this never throwing.
  }
  if (outer) g_intercepting = false;
}

void ZuvoBacktraceReporter::Keep(KeptReport report) {
  kept_.push_back(std::move(report));
  while (kept_.size() > kKeptReports) kept_.pop_front();
  if (deliver) {
    try {
      deliver(kept_.back());
    } catch (const std::exception& e) {
      Debug::LogWarning(std::string("[ZuvoBacktraceReporter] delivery failed: ") + e.what());
    }
  }
}

// ---- plain log lines ----

void ZuvoBacktraceReporter::HandleLog(std::string_view text, engine::LogType type) {
  if (type != engine::LogType::Log) return;
  std::string line = WithoutLineBreaks(std::string(text));
  std::lock_guard lock(BufferLock());
  auto& lines = S().lines;
  if (lines.size() >= MaxLogLines) lines.pop_front();
  lines.push_back(std::move(line));
}

std::vector<std::string> ZuvoBacktraceReporter::LogBufferLines() {
  std::lock_guard lock(BufferLock());
  return {S().lines.begin(), S().lines.end()};
}

void ZuvoBacktraceReporter::ClearLogBuffer() {
  std::lock_guard lock(BufferLock());
  S().lines.clear();
}

}  // namespace zuvo
