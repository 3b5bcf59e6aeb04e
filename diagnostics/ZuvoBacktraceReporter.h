#pragma once
// The error reporter's front, on the object "收集报错信息": the IErrorMonitoring implementation
// that receives every engine error and every explicit error message, throws away noise and
// repeats, records each remaining crash in the exception record, and keeps what is left as a
// report for delivery. Building the report texts, the details document, the screenshot and
// sending them to the relays is the job of the `deliver` seam (the diagnostics issue).
//
// Engine errors arrive through the engine's hooks, turned into the crash-report record the
// reporter reads (CrashReport): a task failure through the task scheduler's failure hook, an
// exception escaping a component hook and an error log line through the log listener. Error
// log lines carry the classifier "error" and are dropped like the crash-report client's own log
// reports; exceptions keep their type name as classifier. The reporter also keeps the newest 50
// plain log lines for the details document, and ticks the flow probe's press count every frame.
//
// Lifecycle: the first reporter that wakes becomes Instance, keeps its object across scene loads
// and hooks the engine; a later copy destroys its own object. Instance is cleared (and the hooks
// removed) when that reporter is destroyed.
//
// Threads: the log listener may run on any thread; the log buffer is guarded by a lock, and an
// error logged off the main thread waits in a queue (under the same lock) for the next Update.
// Everything else runs on the main thread.
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/IErrorMonitoring.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "services/SceneLoadedSubscription.h"

namespace zuvo {

class ZuvoBacktraceReporter : public engine::Component, public IErrorMonitoring {
 public:
  static constexpr std::u16string_view kObjectName = u"收集报错信息";
  static constexpr double CooldownSeconds = 60;  // repeat window of one error key, game time
  static constexpr size_t MaxLogLines = 50;
  static constexpr size_t kKeptReports = 20;  // newest reports kept for inspection

  // The crash-report record as the reporter reads it (UTF-8 texts).
  struct CrashReport {
    // "error.type", "error.message", "scene.active", "device.model" (and optional others).
    std::map<std::string, std::string> attributes;
    std::string classifier;  // the error's type name, "error" for an error log line
    std::string stackTrace;  // logical frames, innermost first; empty without an error object
  };

  enum class ReportKind { Crash, DeviceDetails, CustomMessage };
  // A report that passed the filters, ready for delivery.
  struct KeptReport {
    ReportKind kind = ReportKind::Crash;
    bool guest = false;      // no phone number stored: text only
    bool telemetry = false;  // custom messages starting "FinishOnceStudy" or "[MEM]"
    std::string errorType;
    std::string classifier;
    std::string message;
    std::string detail;
    std::string topFrame;
    std::string key;
    std::string scene;
    std::string deviceModel;
    // The task tracker's note of the failing task, when fresh and about this error.
    std::optional<std::string> failureContext;
    double gameTime = 0;
  };

  // Delivery of each kept report (texts, document, screenshot, relays). Empty: kept only.
  static inline std::function<void(const KeptReport&)> deliver;
  // The device model the reports name (device layer); empty: "desktop".
  static inline std::function<std::string()> deviceModel;

  static ZuvoBacktraceReporter* Instance();

  // The whole crash road for one record: filters, repeat window, exception record, kept report.
  void OnIntercept(const CrashReport* report);
  // Custom messages: stash-only kinds are dropped, guests send none, others are kept.
  void SendErrorToMonitoring(std::u16string_view errorMessage, std::u16string_view detail) override;
  // Keeps plain log lines (line breaks removed), at most 50; any thread.
  static void HandleLog(std::string_view text, engine::LogType type);
  static std::vector<std::string> LogBufferLines();
  static void ClearLogBuffer();

  const std::deque<KeptReport>& Kept() const { return kept_; }

  // message (or "null") + "|" + top frame (or "null") + "|" + type (or "null"), MD5, Base64.
  static std::string GenerateErrorKey(const CrashReport& report);
  static bool IsDeviceReportException(const CrashReport& report);
  static bool IsStashOnlyMessage_zandor_20260818(std::u16string_view message);
  static bool IsTelemetryMessage_zandor_20260818(std::u16string_view message);
  // The first line of the stack trace ("" without one).
  static std::string GetTopFrame_zandor_20260818(const CrashReport& report);

  // The records the engine's failures become.
  static CrashReport FromTaskFailure(const engine::TaskFailure& failure);
  static CrashReport FromLogMessage(const engine::LogMessage& message,
                                    const std::string& classifier);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnLogMessage(const engine::LogMessage& message);
  void Keep(KeptReport report);
  static std::string SceneName();
  static std::string DeviceModelName();
  static std::mutex& BufferLock();

  std::string lastErrorKey;
  double lastUploadTime = 0;
  std::deque<KeptReport> kept_;
  int logListener_ = 0;
  bool hooked_ = false;
  std::thread::id mainThread_;
  // Held only to learn when the engine's scene manager is gone (engine teardown).
  SceneLoadedSubscription sceneWatch_;
};

}  // namespace zuvo
