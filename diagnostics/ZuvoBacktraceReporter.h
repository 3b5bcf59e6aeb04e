#pragma once
// The error reporter on the object "收集报错信息": the IErrorMonitoring implementation that turns
// every report the engine's crash capture makes (through ZuvoBacktraceInitializer's hook) and
// every explicit error message into a report for the maker's report chat. Its front throws away
// noise and repeats, records each remaining crash in the exception record, builds the report's
// text and summary line, its details document and its screenshot, and queues the report in the
// outbox (ReportOutbox), which delivers one report at a time to the relays. The texts are in
// ZuvoBacktraceReporterTexts.cpp, the document, names and screenshot in
// ZuvoBacktraceReporterDocument.cpp, the delivery in ZuvoBacktraceReporterDelivery.cpp.
//
// What leaves the device: nothing while "report_message_url" is unset (one log line; the report
// is still recorded and kept in Kept()). A document only with "report_document_url", a
// screenshot only with "image_upload_url" and the parent's agreement (HPrefs::
// ReportsShowPhoneNumber). Phone numbers are masked in every text, document and name unless the
// parent agreed (then only the user's own number shows), and no configured secret is ever in a
// text. A real-time limit (10 reports a minute, 100 a run; "report_rate_per_minute",
// "report_rate_per_run") stops floods; what it holds back is counted and logged once.
//
// Re-entrancy: a failure inside the reporting itself (a report whose trace names the reporter or
// its senders, or one raised while a report is built) gives one warning and no report; each step
// (text, document, screenshot, queue) catches its own failures, so the app goes on.
//
// Lifecycle: the first reporter that wakes becomes Instance, keeps its object across scene
// loads, loads the outbox and starts its pump (a task on itself); a later copy destroys its own
// object. Instance is cleared when that reporter is destroyed.
//
// Threads: HandleLog (the log listener) may run on any thread and touches only LogBuffer under
// its lock, the only lock of the app; nothing logs while it is held. Everything else runs on the
// main thread.
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/IErrorMonitoring.h"
#include "data/AllConst.h"
#include "diagnostics/ReportOutbox.h"
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/crash/Report.h"
#include "services/SceneLoadedSubscription.h"

namespace zuvo {

class ZuvoBacktraceReporter : public engine::Component, public IErrorMonitoring {
 public:
  static constexpr std::u16string_view kObjectName = u"收集报错信息";
  static constexpr double CooldownSeconds = 60;  // repeat window of one error key, game time
  static constexpr size_t MaxLogLines = 50;
  static constexpr size_t kKeptReports = 20;  // newest reports kept for inspection
  static constexpr const char* kFolderName = "error-reports";

  // Texts.
  static constexpr int STACK_FRAMES_20260818 = 6;
  static constexpr int OPLIST_ENTRIES_20260818 = 10;
  static constexpr int COROUTINE_LAUNCHES_20260818 = 8;
  static constexpr size_t DETAIL_MAX_20260818 = 1500;
  static constexpr size_t SUMMARY_DEVICE_MAX_20260818 = 24;
  // Hang check.
  static constexpr int HANG_SHIELD_HARD_20260818 = 2;
  static constexpr int HANG_SHIELD_SOFT_20260818 = 1;
  static constexpr int HANG_CLICKS_20260818 = 5;
  static constexpr double HANG_SEC_20260818 = 30;
  // Documents.
  static constexpr size_t TG_FILENAME_BUDGET_20260818 = 61;
  static constexpr size_t kDocumentNameMax = 65;
  static constexpr std::array<std::u16string_view, 10> PREFS_WHITELIST_20260818 = {
      AllConst::PrefKey_LocalOpList,           AllConst::PrefKey_ManualErrorRecord,
      AllConst::PrefKey_PhoneNumber,           AllConst::PrefKey_CurrentWord,
      AllConst::PrefKey_StudyResumeCheckpoint, AllConst::PrefKey_LearnedWordsInThisRound,
      AllConst::PrefKey_WordsPerLesson,        AllConst::PrefKey_LatestVersionStored,
      AllConst::PrefKey_XXLLooserDevices,      AllConst::PrefKey_FirstInstall};
  // Rate limit defaults (real time).
  static constexpr int kReportsPerMinute = 10;
  static constexpr int kReportsPerRun = 100;

  // The crash capture's report as the reporter reads it: "error.type", "error.message",
  // "scene.active", "device.model" (required), "uname.sysname", "cpu.count" (optional), the
  // classifier and the logical stack, innermost frame first.
  using CrashReport = engine::crash::Report;

  enum class ReportKind { Crash, DeviceDetails, CustomMessage };
  // One report as it was built; the outbox carries its text, summary and document.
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
    std::string deviceModel;  // "," written "."
    // The task tracker's note of the failing task, when fresh and about this error.
    std::optional<std::string> failureContext;
    double gameTime = 0;
    std::string text;
    std::string summary;
    std::string documentPath;    // "" for a text-only report
    std::string screenshotName;  // "" when no screenshot was taken
  };

  struct Seams {
    // Tests: sees each report text once built; a throw fails the text step.
    engine::Hook<void(std::string& text)> TextBuilt{"ZuvoBacktraceReporter.TextBuilt",
                                                    engine::HookEmpty::Quiet};
    // The screenshot's JPEG bytes; empty: the display's CaptureJpeg(3, 60).
    engine::Hook<std::string()> CaptureJpeg{"ZuvoBacktraceReporter.CaptureJpeg",
                                            engine::HookEmpty::Quiet};
  };
  // The current engine's.
  static Seams& seams();

  // Snapshot of the last link block (summary line, hang check).
  static inline int _snapShield_zandor_20260818 = -1;
  static inline int _snapBox_zandor_20260818 = -1;
  static inline double _snapSecSinceLinkChange_zandor_20260818 = -1;
  static inline int _snapClicks_zandor_20260818 = 0;
  static inline std::string _snapLastLink_zandor_20260818 = "-";

  static ZuvoBacktraceReporter* Instance();
  // The data folder; the reporter keeps its documents and outbox in its folder "error-reports".
  // Set at boot before the reporter wakes. Empty: the outbox lives in memory, no documents.
  static void SetDataFolder(std::filesystem::path dataFolder);
  static std::filesystem::path ReportFolder();

  // ---- the front ----
  // The whole crash road for one record: filters, repeat window, exception record, rate limit,
  // texts, document, screenshot, outbox.
  void OnIntercept(const CrashReport* report);
  // Custom messages: stash-only kinds are dropped, guests send none; the report is built by a
  // task (after the end of the frame unless telemetry). Never throws.
  void SendErrorToMonitoring(std::u16string_view errorMessage, std::u16string_view detail) override;
  // Keeps plain log lines (line breaks removed), at most 50; any thread.
  static void HandleLog(std::string_view text, engine::LogType type);
  static std::vector<std::string> LogBufferLines();
  static void ClearLogBuffer();

  const std::deque<KeptReport>& Kept() const { return kept_; }
  const ReportOutbox& Outbox() const { return outbox_; }
  // Reports the rate limit held back in this run.
  int SuppressedCount() const { return suppressed_; }

  // message (or "null") + "|" + top frame (or "null") + "|" + type (or "null"), MD5, Base64.
  static std::string GenerateErrorKey(const CrashReport& report);
  static bool IsDeviceReportException(const CrashReport& report);
  static bool IsStashOnlyMessage_zandor_20260818(std::u16string_view message);
  static bool IsTelemetryMessage_zandor_20260818(std::u16string_view message);
  // On the snapshot of the last link block.
  static bool IsHangSuspect_zandor_20260818();
  // The first trimmed line that has no "Exception:" or has a "("; "" for a blank trace.
  static std::string GetTopFrame_zandor_20260818(std::string_view stackTrace);
  static std::string GetTopFrame_zandor_20260818(const CrashReport& report) {
    return GetTopFrame_zandor_20260818(report.stackTrace);
  }
  // A failure inside the reporting itself: a frame of the trace names the reporter, its pump or
  // its senders.
  static bool IsOwnFailure(const CrashReport& report);

  // ---- texts (ZuvoBacktraceReporterTexts.cpp) ----
  static std::string TelegramMessageForGuest(const CrashReport& report);
  static std::string TelegramMessage(const CrashReport& report, std::string_view screenshotLine);
  static std::string DeviceReportTelegramMessage(const CrashReport& report,
                                                 std::string_view screenshotLine);
  static std::string CustomMessageTelegramMessage(std::string_view message,
                                                  std::string_view screenshotLine,
                                                  std::string_view detail);
  static std::string SummaryLine_zandor_20260818(std::string_view head, std::string_view identity,
                                                 std::string_view scene, std::string_view device,
                                                 bool includePhone, std::string_view typeTag);
  static std::string Identity_zandor_20260818(const CrashReport& report);
  static std::string Shorten_zandor_20260818(std::string_view text, size_t maximum);
  static std::string FormatOneFrame_zandor_20260818(std::string_view frameLine);
  static std::string StackTraceLog(const CrashReport& report);
  // Refreshes the snapshot.
  static std::string LinkAndStuckFields_zandor_20260818();
  static std::string FinishCallbackSection_zandor_20260818(const CrashReport& report);
  static std::string CoroutineSection_zandor_20260818(const CrashReport& report);
  static std::string FormatRecentOpList_zandor_20260818(int count);
  // A frame of a task's step: the engine's task frame "ns.Type.Method (name) (file:line)".
  static bool IsTaskStepFrame(std::string_view frame);
  // Text for the inside of a fence: never three backticks in a row, never ending on one.
  static std::string FenceSafe(std::string_view text);

  // ---- document, names and screenshot (ZuvoBacktraceReporterDocument.cpp) ----
  using PrefsMap = std::vector<std::pair<std::u16string, std::u16string>>;
  static std::string Ascii_zandor_20260818(std::string_view text, size_t maximum);
  // A new document's path in the report folder; a name already taken (on disk or queued) gets a
  // "-2", "-3" ... before ".txt", still within 65 characters.
  std::filesystem::path BuildReportFilePath_zandor_20260818(std::string_view kind,
                                                            std::string_view deviceModel) const;
  // Ordinary reports: the whitelist, in the defaults table's order. Device reports: every key of
  // the table only with the parent's agreement, else the whitelist too.
  static PrefsMap CollectPrefsAsDict(bool deviceReport);
  // Removes the two list keys from `prefs`.
  static std::string BuildDocumentText_zandor_20260818(std::string_view reportText, PrefsMap& prefs,
                                                       bool deviceReport);
  static void AppendSlicedSection_zandor_20260818(std::string& builder, PrefsMap& prefs,
                                                  std::u16string_view key, std::string_view title,
                                                  std::u16string_view separator, int count);
  // Nothing calls it.
  static std::string AddExtraFieldsToJson(std::string_view json, PrefsMap prefs, bool deviceReport);
  // Waits for the end of the frame, captures a third of each side as JPEG 60 in memory and
  // starts its upload; a failure logs one warning.
  engine::Task CaptureAndAttachScreenshot(std::string screenshotName);
  // "login/" + phone + "." + device + "." + part + "." + time + "." + random id + ".jpg".
  static std::string ScreenshotName(std::string_view part, std::string_view deviceName);
  // "📸 [screenshot](" + view base + name + ")"; "" without a name or a view base.
  static std::string ScreenshotLine(std::string_view screenshotName);
  static bool ScreenshotsAllowed();

  // ---- delivery (ZuvoBacktraceReporterDelivery.cpp) ----
  // One attempt at the outbox's report `id`: text, document with the summary as caption, clean-up,
  // fallback text; the outbox learns how it went.
  engine::Task DeliverReport_zandor_20260818(std::string id);
  // Empties LogBuffer and keeps the four newest of the reporter's own documents (never one still
  // queued).
  void CleanupOldZuvoErrorFiles();
  // Nothing calls it: asks the pump to look at the outbox now.
  void OnUploadSuccess();
  // True while the text relay is set; logs once a run when it is not.
  bool RelaysOn();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Task SendCustomMessageReport(std::string message, std::string detail);
  engine::Task PumpOutbox();
  // The rate limit: true when one more report may go now.
  bool TakeReportSlot();
  // The built report into the ring and, with relays on, the outbox.
  void Queue(KeptReport report);
  // Writes the document; "" when it could not be written.
  std::string WriteDocument(std::string_view kind, std::string_view device, std::string_view text,
                            bool deviceReport);
  static std::string SceneName();
  static std::string DeviceModelName();
  static std::mutex& BufferLock();

  std::string lastErrorKey;
  double lastUploadTime = -999;
  std::string lastJsonPath;
  std::deque<KeptReport> kept_;
  ReportOutbox outbox_;
  std::deque<double> recentReports_;  // unscaled times of the reports within the last minute
  int reportsThisRun_ = 0;
  int suppressed_ = 0;
  bool suppressionLogged_ = false;
  bool runLimitLogged_ = false;
  int building_ = 0;  // depth of report building on the main thread
  int logListener_ = 0;
  bool hooked_ = false;
  bool pumpAsked_ = false;
  bool relaysOffLogged_ = false;
  // Held only to learn when the engine's scene manager is gone (engine teardown).
  SceneLoadedSubscription sceneWatch_;
};

}  // namespace zuvo
