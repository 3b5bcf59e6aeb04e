/*
 * Turns captured errors and custom messages into reports and queues them for sending. Errors enter
 * through OnIntercept and messages through SendErrorToMonitoring; each road filters its input,
 * takes a slot from the shared rate limit, builds text and summary, masks them and ends in Queue.
 * Queue keeps a copy in memory and, with relays on, adds an outbox entry for the pump coroutine
 * that Awake starts. While a report is built, building_ is above zero, which stops an error raised
 * there from starting another report. The plain log buffer has its own lock because lines may come
 * from any thread; the queue and the rate counters have none.
 */
#include "diagnostics/ZuvoBacktraceReporter.h"

#include <algorithm>
#include <span>

#include "util/ExceptionText.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "core/PhoneMask.h"
#include "data/HPrefs.h"
#include "core/ZuvoCoroutineTracker_zandor_20260818.h"
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"
#include "engine/core/Engine.h"
#include "engine/core/Md5.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf.h"
#include "engine/render/DeviceServices.h"
#include "engine/render/Display.h"

namespace zuvo {

// Both hooks used in this code, TextBuilt and CaptureJpeg, are optional: each is tested before it
// is called.
ZuvoBacktraceReporter::Seams& ZuvoBacktraceReporter::seams() {
  return engine::Engine::Current().Local<ZuvoBacktraceReporter::Seams>();
}

namespace {
using Debug = IDebug::Debug;

// Top frames of the crash capture itself (its class and namespace), of the engine's pointer
// routing and of its frame drawing: errors there are not the app's.
constexpr std::string_view kTopFrameFilters[] = {"CrashCapture", "engine.crash.", "EventSystem",
                                                 "FrameRenderer"};
// Frames of the reporting itself: its tasks and callbacks are launched from these (qualified
// names "zuvo.ZuvoBacktraceReporter.Method", task names "ZuvoBacktraceReporter.Outbox").
constexpr std::string_view kOwnFrames[] = {"ZuvoBacktraceReporter.",
                                           "ReportOutbox.",
                                           "HZuvoExtension.Zuvo_SendReportToTelegram",
                                           "HZuvoExtension.Zuvo_SendToTelegramFile",
                                           "HZuvoExtension.SendSingleFileToTelegram",
                                           "HZuvoExtension.Zuvo_UploadImageToR2"};
// "FinishOnceStudy" stands in both lists, but SendErrorToMonitoring tests this one first and stops
// there. By that road only the "[MEM]" messages go on as telemetry.
constexpr std::u16string_view kStashOnlyPrefixes[] = {u"FinishOnceStudy", u"打开日志权限了"};
constexpr std::u16string_view kTelemetryPrefixes[] = {u"FinishOnceStudy", u"[MEM]"};
constexpr double kRateWindowSeconds = 60;

// Shared by the whole process and not tied to a reporter, so the lines outlive any one instance.
// Touch it only while holding BufferLock().
std::deque<std::string>& Lines() {
  static std::deque<std::string> lines;
  return lines;
}

std::filesystem::path& DataFolder() {
  static std::filesystem::path folder;
  return folder;
}

// Read it through Instance(), which also turns away a reporter whose destruction is pending.
engine::Ref<ZuvoBacktraceReporter>& LiveReporter() {
  static engine::Ref<ZuvoBacktraceReporter> live;
  return live;
}

bool Blank(std::string_view t) {
  return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Breaks are removed, not replaced by a space: "a\r\nb" becomes "ab". Messages and buffered log
// lines thus stay on one line.
std::string WithoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  return text;
}

bool StartsWithAny(std::u16string_view text, std::span<const std::u16string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::u16string_view p) { return text.starts_with(p); });
}

double Unscaled() {
  return engine::Engine::Current().Time().UnscaledTimeSeconds();
}

// Commas in the model become dots: "Model12,1" gives "Model12.1".
std::string DeviceName(std::string model) {
  std::replace(model.begin(), model.end(), ',', '.');
  return model;
}

// What leaves the device: masked phone numbers, no configured secret.
std::string Outgoing(std::string_view text) {
  return PhoneMask::ForReport(HZuvoExtension::Zuvo_WithoutSecrets(text));
}

std::string ForLog(std::string_view text) {
  return PhoneMask::MaskPhonesInText(text, engine::ToUtf8(HPrefs::Me().UserPhoneNumber()));
}

// Counts report building on the main thread, however it ends.
struct Building {
  // The destructor lowers the count on early returns and exceptions too; a count left above zero
  // would block all later reports.
  explicit Building(int& depth) : depth_(depth) { ++depth_; }
  ~Building() { --depth_; }
  int& depth_;
};

// Runs one part of a report and turns an exception into a logged warning and false. The caller
// decides what that means: without its text a report is given up, while a failed summary or
// screenshot only leaves that part out.
template <class F>
bool Step(const char* what, F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("[ZuvoBacktraceReporter] report ") + what +
                      " failed: " + ForLog(e.what()));
  } catch (...) {
    Debug::LogWarning(std::string("[ZuvoBacktraceReporter] report ") + what + " failed");
  }
  return false;
}
}  // namespace

// Code holding this lock must not write to the log: the line could come back through HandleLog,
// and one thread cannot lock a std::mutex twice.
std::mutex& ZuvoBacktraceReporter::BufferLock() {
  static std::mutex lock;
  return lock;
}

// A reporter that is about to be destroyed counts as none, so a new one waking in the meantime can
// take its place in Awake.
ZuvoBacktraceReporter* ZuvoBacktraceReporter::Instance() {
  ZuvoBacktraceReporter* r = LiveReporter().Get();
  return r && !r->IsDestroyPending() ? r : nullptr;
}

// Call this before the reporter wakes: Awake reads the folder once to build the outbox, and a
// later change does not move that outbox.
void ZuvoBacktraceReporter::SetDataFolder(std::filesystem::path dataFolder) {
  DataFolder() = std::move(dataFolder);
}

// An empty path means no data folder was set; the outbox then works in memory only.
std::filesystem::path ZuvoBacktraceReporter::ReportFolder() {
  return DataFolder().empty() ? std::filesystem::path() : DataFolder() / kFolderName;
}

// ---- lifecycle ----

void ZuvoBacktraceReporter::Awake() {
  if (ZuvoBacktraceReporter* first = Instance(); first && first != this) {
    engine::Destroy(gameObject());  // a second copy of the collector, client and all
    return;
  }
  // Set before anything below can log or fail, so Instance() already finds this reporter while the
  // rest of Awake runs.
  LiveReporter().Reset(this);
  engine::DontDestroyOnLoad(gameObject()->Root());
  // Only plain lines, under the buffer's lock: safe on any thread, reads nothing else.
  logListener_ =
      engine::Log::AddListener([](const engine::LogMessage& m) { HandleLog(m.text, m.type); });
  // The handler is empty on purpose: only the subscription matters, since SceneName asks
  // sceneWatch_.Active() whether the scene manager can still be used.
  sceneWatch_.Subscribe([](engine::Scene&, engine::LoadSceneMode) {});
  // The stored reports are loaded before the pump starts, so its first pass already sees those
  // left by an earlier run.
  outbox_ = ReportOutbox(ReportFolder(), ReportOutbox::Limits::FromSettings());
  outbox_.Load();
  StartCoroutine(PumpOutbox(), "ZuvoBacktraceReporter.Outbox");
  hooked_ = true;
}

// A second copy turned away in Awake never set hooked_, so it leaves here without touching the
// listener or the live reporter.
void ZuvoBacktraceReporter::OnDestroy() {
  if (!hooked_) return;
  engine::Log::RemoveListener(logListener_);
  hooked_ = false;
  sceneWatch_.Reset();
  // Checked because a successor may have registered itself while this one was waiting to be
  // destroyed; its entry must stay.
  if (LiveReporter().Get() == this) LiveReporter().Reset();
}

void ZuvoBacktraceReporter::Update() {
  ZuvoFlowProbe_zandor_20260818::TickInput_zandor_20260818();
}

// ---- records ----

std::string ZuvoBacktraceReporter::SceneName() {
  // While the engine tears down its scene manager is gone before the objects.
  ZuvoBacktraceReporter* r = Instance();
  if (!engine::Engine::HasCurrent() || (r && !r->sceneWatch_.Active())) return "?";
  return engine::ToUtf8(engine::Engine::Current().Scenes().ActiveSceneName());
}

std::string ZuvoBacktraceReporter::DeviceModelName() {
  try {
    return engine::DeviceServices::Current().Model();
  } catch (...) {
    return "unknown";
  }
}

// Builds the key the cooldown compares: the digest of "message|top frame|type". A missing
// attribute or a blank top frame counts as "null", so message "boom" and type "E" without a frame
// give "boom|null|E". An attribute that is present but empty stays empty.
std::string ZuvoBacktraceReporter::GenerateErrorKey(const CrashReport& report) {
  auto attribute = [&report](const char* key) {
    auto it = report.attributes.find(key);
    return it == report.attributes.end() ? std::string("null") : it->second;
  };
  std::string top = GetTopFrame_zandor_20260818(report);
  std::string text = attribute("error.message") + "|" + (Blank(top) ? std::string("null") : top) +
                     "|" + attribute("error.type");
  return engine::Md5::Base64Digest(text);
}

// Decided by the message text, not by error.type: the word may stand anywhere in the message.
bool ZuvoBacktraceReporter::IsDeviceReportException(const CrashReport& report) {
  return report.Attribute("error.message").find("DeviceReportException") != std::string::npos;
}

bool ZuvoBacktraceReporter::IsStashOnlyMessage_zandor_20260818(std::u16string_view message) {
  return StartsWithAny(message, kStashOnlyPrefixes);
}

bool ZuvoBacktraceReporter::IsTelemetryMessage_zandor_20260818(std::u16string_view message) {
  return StartsWithAny(message, kTelemetryPrefixes);
}

// Searches the whole stack trace, not just the top frame. This catches failures in the reporting's
// own coroutines, which run after building_ has dropped back to zero.
bool ZuvoBacktraceReporter::IsOwnFailure(const CrashReport& report) {
  for (std::string_view word : kOwnFrames)
    if (report.stackTrace.find(word) != std::string::npos) return true;
  return false;
}

// ---- the rate limit ----

bool ZuvoBacktraceReporter::TakeReportSlot() {
  // The limits are read from the settings on every call. Crash reports and custom messages draw on
  // the same two counters, and a slot stays used even if building the report fails afterwards.
  const engine::Settings& settings = engine::Settings::Current();
  const int64_t perMinute = settings.GetInt("report_rate_per_minute", kReportsPerMinute);
  const int64_t perRun = settings.GetInt("report_rate_per_run", kReportsPerRun);
  const double now = Unscaled();
  // Times are appended in order, so the expired ones are all at the front. With a limit of 3 and
  // reports at 0, 10 and 20 s, one at 30 s is held back; at 60 s the first has aged out (60 - 0 >=
  // 60) and a slot is free.
  while (!recentReports_.empty() && now - recentReports_.front() >= kRateWindowSeconds)
    recentReports_.pop_front();
  // Tested before the minute limit because it is final: reportsThisRun_ is not lowered here, so
  // one log line is enough for the rest of the run.
  if (reportsThisRun_ >= perRun) {
    ++suppressed_;
    if (!runLimitLogged_) {
      Debug::LogWarning("[ZuvoBacktraceReporter] " + std::to_string(perRun) +
                        " reports in this run: the rest are held back (counted)");
      runLimitLogged_ = true;
    }
    return false;
  }
  if (static_cast<int64_t>(recentReports_.size()) >= perMinute) {
    ++suppressed_;
    if (!suppressionLogged_) {
      Debug::LogWarning("[ZuvoBacktraceReporter] " + std::to_string(perMinute) +
                        " reports within a minute: the rest are held back (counted)");
      suppressionLogged_ = true;
    }
    return false;
  }
  // The first report let through after a minute limit re-arms its warning, so each new burst is
  // logged once. suppressed_ is not reset and counts both limits over the run.
  if (suppressionLogged_) {
    Debug::Log("[ZuvoBacktraceReporter] reports go again; " + std::to_string(suppressed_) +
               " held back so far");
    suppressionLogged_ = false;
  }
  recentReports_.push_back(now);
  ++reportsThisRun_;
  return true;
}

// ---- the crash road ----

void ZuvoBacktraceReporter::OnIntercept(const CrashReport* report) {
  Debug::Log("==== 崩溃点 ====");
  // Cleared before the early returns, so a report that is filtered out does not leave the path of
  // an earlier document behind.
  lastJsonPath.clear();
  if (!report) return;
  const std::string errorType = report->Attribute("error.type");
  if (errorType == "Message") {
    Debug::Log("error.type: " + errorType);
    return;
  }
  if (report->classifier == "error") return;
  const std::string top = GetTopFrame_zandor_20260818(*report);
  // A fatal signal's report names the capture's signal frame on top: it is the app's crash.
  if (!Blank(top) && errorType != "Crash") {
    // Plain substring match on the top frame only: an app error that merely passes through one of
    // these classes further down is still reported.
    for (std::string_view word : kTopFrameFilters) {
      if (top.find(word) != std::string::npos) {
        Debug::Log("关键词过滤(栈顶): " + top);
        return;
      }
    }
  }
  // building_ covers errors raised while a report is being put together, as the capture's hook
  // leads straight back into this method; IsOwnFailure covers the later asynchronous work.
  if (building_ > 0 || IsOwnFailure(*report)) {
    Debug::LogWarning("[ZuvoBacktraceReporter] an error inside error reporting is not reported: " +
                      ForLog(WithoutLineBreaks(report->Attribute("error.message"))));
    return;
  }
  // Held until the method returns, so it also covers RecordException, the document and the
  // queueing.
  Building building(building_);
  const bool device = IsDeviceReportException(*report);
  const double now = engine::Engine::Current().Time().TimeSeconds();
  const std::string key = GenerateErrorKey(*report);
  // Device reports are asked for on purpose: every request gets its report.
  if (!device && key == lastErrorKey && now - lastUploadTime < CooldownSeconds) {
    Debug::Log("⏱️ 错误 " + key + " 在 60 秒内重复，跳过上传");
    return;
  }
  // Set before the rate limit is asked, so a report held back there still starts the cooldown for
  // its repeats.
  lastErrorKey = key;
  lastUploadTime = now;

  const std::string message = WithoutLineBreaks(report->Attribute("error.message"));
  // Recorded ahead of the rate limit: errors held back by TakeReportSlot still get here, repeats
  // within the cooldown do not.
  HZuvo::Me().RecordException(nullptr, u"[" + LocalClock::NowText(u"yyyy.MM.dd HH:mm:ss") + u"][" +
                                           engine::ToUtf16(errorType) + u":" +
                                           engine::ToUtf16(top) + u":" + engine::ToUtf16(message) +
                                           u"]");
  if (!TakeReportSlot()) return;

  const bool guest = HZuvoExtension::Zuvo_IsNull(HPrefs::Me().UserPhoneNumber());
  Debug::Log(std::u16string(u"👤 用户类型：") + (guest ? u"游客" : u"注册用户"));

  KeptReport kept;
  kept.guest = guest;
  kept.errorType = errorType;
  kept.classifier = report->classifier;
  kept.message = message;
  kept.topFrame = top;
  kept.key = key;
  kept.scene = report->Attribute("scene.active");
  kept.deviceModel = DeviceName(report->Attribute("device.model"));
  kept.failureContext =
      ZuvoCoroutineTracker_zandor_20260818::GetFreshFailureContext_zandor_20260818(
          report->stackTrace);
  kept.gameTime = now;
  // A guest's device report is kept as a crash; Queue then labels it "guest", because it tests
  // that flag first.
  kept.kind = !guest && device ? ReportKind::DeviceDetails : ReportKind::Crash;
  const bool relays = RelaysOn();

  std::string closing;
  std::string documentKind;
  if (guest) {
    Debug::Log("👤 游客用户：只发送基本错误信息，不生成文件");
    // Without a text there is nothing to send, so the report ends here; the summary below may fail
    // and stay empty.
    if (!Step("text", [&] { kept.text = TelegramMessageForGuest(*report); })) return;
    Step("summary", [&] {
      kept.summary =
          SummaryLine_zandor_20260818("👤游客", Identity_zandor_20260818(*report), kept.scene,
                                      report->Attribute("device.model"), false, report->classifier);
    });
    closing = "✅ 游客用户错误信息发送完毕（仅文本）";
  } else {
    Debug::Log(std::string("🚨 捕获异常，是否设备详情上报：") + (device ? "True" : "False"));
    // Only the name is chosen now, because the text has to mention it. The capture itself starts
    // further down, once the text exists; if naming fails the name stays empty and no picture is
    // taken.
    if (relays && ScreenshotsAllowed())
      Step("screenshot name",
           [&] { kept.screenshotName = ScreenshotName("snap", kept.deviceModel); });
    const std::string screenshotLine = ScreenshotLine(kept.screenshotName);
    // The text comes before the summary: building it refreshes the snapshot the summary reads.
    bool built = Step("text", [&] {
      kept.text = device ? DeviceReportTelegramMessage(*report, screenshotLine)
                         : TelegramMessage(*report, screenshotLine);
    });
    if (!built) return;
    Step("summary", [&] {
      if (device)
        kept.summary = SummaryLine_zandor_20260818("🔧设备详情",
                                                   Shorten_zandor_20260818(message, 40), kept.scene,
                                                   kept.deviceModel, true, "deviceReportException");
      else
        kept.summary =
            SummaryLine_zandor_20260818("🚨崩溃", Identity_zandor_20260818(*report), kept.scene,
                                        kept.deviceModel, true, report->classifier);
    });
    documentKind = device ? "DEVICE_REPORT" : report->classifier;
    closing = "✅ 报错信息发送完毕（正文+附件[含摘要caption]+截图）";
  }
  if (seams().TextBuilt && !Step("text", [&] { seams().TextBuilt(kept.text); })) return;
  // Done after the TextBuilt hook, which may still change the text, and before WriteDocument and
  // Queue, so document, kept copy and outbox entry all get the masked text.
  kept.text = Outgoing(kept.text);
  kept.summary = Outgoing(kept.summary);
  if (relays && !guest) {
    // Guests never reach this part: their report is text only, even with relays on.
    kept.documentPath = WriteDocument(documentKind, kept.deviceModel, kept.text, device);
    lastJsonPath = kept.documentPath;
    if (!kept.screenshotName.empty())
      Step("screenshot", [&] {
        StartCoroutine(CaptureAndAttachScreenshot(kept.screenshotName),
                       "ZuvoBacktraceReporter.Screenshot");
      });
  }
  Queue(std::move(kept));
  Debug::Log(closing);
}

// ---- custom messages ----

void ZuvoBacktraceReporter::SendErrorToMonitoring(std::u16string_view errorMessage,
                                                  std::u16string_view detail) {
  // A later copy of the collector, destroyed at once, hands the message to the one that stays.
  if (ZuvoBacktraceReporter* live = Instance(); live && live != this) {
    live->SendErrorToMonitoring(errorMessage, detail);
    return;
  }
  // Covers only what happens up to the start of the coroutine, such as converting the text or a
  // failing log call.
  try {
    Debug::Log(u"📤 SendErrorToMonitoring: " + std::u16string(errorMessage));
    if (IsStashOnlyMessage_zandor_20260818(errorMessage)) {
      Debug::Log(u"🚫 暂存类打点已停发（不上报 worker）: " + std::u16string(errorMessage));
      return;
    }
    if (building_ > 0) {
      Debug::LogWarning(
          "[ZuvoBacktraceReporter] a message sent while a report is built is not "
          "reported");
      return;
    }
    StartCoroutine(SendCustomMessageReport(engine::ToUtf8(errorMessage), engine::ToUtf8(detail)),
                   "ZuvoBacktraceReporter.CustomMessage");
  } catch (...) {
    // The caller relies on this never throwing.
  }
}

// Takes its strings by value: the coroutine goes on after the caller's views may be gone, so it
// needs copies of its own.
engine::Task ZuvoBacktraceReporter::SendCustomMessageReport(std::string message,
                                                            std::string detail) {
  if (HZuvoExtension::Zuvo_IsNull(HPrefs::Me().UserPhoneNumber())) {
    Debug::Log(u"👤 游客用户：跳过纯消息上报");
    co_return;
  }
  lastJsonPath.clear();
  const bool telemetry = IsTelemetryMessage_zandor_20260818(engine::ToUtf16(message));
  KeptReport kept;
  kept.kind = ReportKind::CustomMessage;
  kept.telemetry = telemetry;
  kept.message = message;
  kept.detail = detail;
  kept.scene = SceneName();
  kept.deviceModel = DeviceName(DeviceModelName());
  kept.gameTime = engine::Engine::Current().Time().TimeSeconds();
  // Asked before waiting for the frame, so a message that is held back costs no screenshot and no
  // upload.
  if (!TakeReportSlot()) co_return;
  const bool relays = RelaysOn();
  if (!telemetry) {
    // Telemetry skips this whole block: it is built without waiting and carries neither screenshot
    // nor document.
    co_await engine::EndOfFrame();
    // The screenshot is taken before the texts are built, as the frame stands now.
    if (relays && ScreenshotsAllowed()) {
      Step("screenshot", [&] {
        kept.screenshotName = ScreenshotName("msg", kept.deviceModel);
        std::string jpeg = seams().CaptureJpeg ? seams().CaptureJpeg()
                           : engine::Display::Current()
                               ? engine::Display::Current()->CaptureJpeg(3, 60)
                               : std::string();
        // Without a display, or when the capture yields nothing, the exception leaves the step
        // before the upload starts; Step logs it and the message is still sent.
        if (jpeg.empty()) throw std::runtime_error("no picture");
        StartCoroutine(
            HZuvoExtension::Zuvo_UploadImageToR2(this, std::move(jpeg), kept.screenshotName),
            "ZuvoBacktraceReporter.Screenshot");
      });
    }
  }
  // Starts only after the co_await above. Held across the wait, it would make OnIntercept discard
  // app errors that happen in the meantime.
  Building building(building_);
  const std::string screenshotLine = ScreenshotLine(kept.screenshotName);
  if (!Step("text", [&] {
        kept.text = CustomMessageTelegramMessage(message, screenshotLine, detail);
        if (seams().TextBuilt) seams().TextBuilt(kept.text);
      }))
    co_return;
  Step("summary", [&] {
    kept.summary = SummaryLine_zandor_20260818("📋断言", Shorten_zandor_20260818(message, 60),
                                               kept.scene, kept.deviceModel, true, "customMessage");
  });
  kept.text = Outgoing(kept.text);
  kept.summary = Outgoing(kept.summary);
  if (relays && !telemetry) {
    kept.documentPath = WriteDocument("CustomMessage", kept.deviceModel, kept.text, false);
    lastJsonPath = kept.documentPath;
  }
  Queue(std::move(kept));
  Debug::Log("✅ 纯消息上报完毕" + std::string(telemetry ? "(遥测轻装:无截图无附件)" : "") + ": " +
             message);
}

// ---- the queue ----

void ZuvoBacktraceReporter::Queue(KeptReport report) {
  // This must be a copy: the strings are moved out of report below, and kept_ needs them whole. It
  // happens even with relays off, when the report goes no further than this list.
  kept_.push_back(report);
  while (kept_.size() > kKeptReports) kept_.pop_front();
  if (!RelaysOn()) return;
  Step("queue", [&] {
    ReportOutbox::Entry entry;
    entry.id = ReportOutbox::NewId();
    // The order of the tests matters: custom messages first, then guests, then device reports, and
    // whatever remains is a crash.
    entry.kind = report.kind == ReportKind::CustomMessage
                     ? (report.telemetry ? "telemetry" : "custom")
                 : report.guest                             ? "guest"
                 : report.kind == ReportKind::DeviceDetails ? "device"
                                                            : "crash";
    entry.text = std::move(report.text);
    entry.summary = std::move(report.summary);
    // Only the file name is stored, since the outbox looks for documents in its own folder.
    if (!report.documentPath.empty())
      entry.document = std::filesystem::path(report.documentPath).filename().string();
    outbox_.Add(std::move(entry), Unscaled());
    // Signals the pump that there is new work; not reached if adding the entry throws.
    pumpAsked_ = true;
  });
}

// ---- plain log lines ----

void ZuvoBacktraceReporter::HandleLog(std::string_view text, engine::LogType type) {
  // Warnings and errors are left out, so the reporter's own warnings do not push app lines from
  // the buffer.
  if (type != engine::LogType::Log) return;
  // Prepared before taking the lock, to keep other logging threads waiting as briefly as possible.
  std::string line = WithoutLineBreaks(std::string(text));
  std::lock_guard lock(BufferLock());
  auto& lines = Lines();
  // Makes room first, so the buffer never exceeds MaxLogLines; the oldest line goes.
  if (lines.size() >= MaxLogLines) lines.pop_front();
  lines.push_back(std::move(line));
}

std::vector<std::string> ZuvoBacktraceReporter::LogBufferLines() {
  std::lock_guard lock(BufferLock());
  // Returns a copy, oldest line first, made while the lock is still held; callers can read it
  // freely while new lines arrive.
  return {Lines().begin(), Lines().end()};
}

void ZuvoBacktraceReporter::ClearLogBuffer() {
  std::lock_guard lock(BufferLock());
  Lines().clear();
}

}  // namespace zuvo
