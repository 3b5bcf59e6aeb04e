#pragma once
// Crash capture: turns what goes wrong into reports (Report) and hands each to one before-send
// hook on the main thread, which may keep, change or drop it. The engine uploads nothing; a report
// the hook lets through is only kept in a short ring (Accepted) for inspection.
//
// Sources:
//   an exception escaping a task       "Exception", classifier its type name, the stack the
//                                      task's launch point ("ns.Type.Method (task) (file:line)")
//   an exception escaping a hook or a  "Exception" (any exception the engine logs as such), the
//   callback                           frame the engine logged with it
//   an error log line, any thread      "Message", classifier "error", the logged stack and, on
//                                      the main thread inside a task, the task's launch point
//   a fatal signal (SIGSEGV, SIGBUS,   "Crash", classifier the signal's name: the handler writes
//   SIGFPE, SIGILL, SIGABRT)           a pending report into the data folder from a preallocated
//                                      buffer (nothing but async-signal-safe calls), then re-raises
//                                      the signal with its default action; the next Install hands
//                                      that report to the hook once
// Reports wait in a queue and are delivered by the capture's end-of-frame hook (or Deliver()).
// Messages logged while the hook runs are not captured, so a hook that logs cannot loop.
//
// One capture at a time (fatal signals are the process's): Install replaces an earlier one. It
// is owned through its engine's frame hook and goes with the engine, restoring the signal
// handlers it replaced.
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/crash/Report.h"

namespace engine {
class Engine;
struct LogMessage;
struct TaskFailure;
}  // namespace engine

namespace engine::crash {

class CrashCapture {
 public:
  // True to let the report through, false to drop it.
  using BeforeSend = std::function<bool(Report&)>;
  static constexpr const char* kPendingFile = "crash-pending.txt";
  static constexpr size_t kKeptReports = 20;
  static constexpr size_t kLogLines = 100;

  static CrashCapture& Install(Engine& engine, std::filesystem::path dataFolder);
  static CrashCapture* Current();
  static void Uninstall();

  CrashCapture(Engine& engine, std::filesystem::path dataFolder);
  ~CrashCapture();
  CrashCapture(const CrashCapture&) = delete;
  CrashCapture& operator=(const CrashCapture&) = delete;

  void SetBeforeSend(BeforeSend hook) { beforeSend_ = std::move(hook); }
  // Hands every waiting report to the hook (main thread). The frame hook calls it.
  void Deliver();
  size_t Waiting() const;
  const std::deque<Report>& Accepted() const { return accepted_; }
  const std::filesystem::path& PendingFile() const { return pendingFile_; }
  // What a fatal signal writes about the run (scene, device, version). Kept up to date by the
  // frame hook; call it after changing device facts in a test.
  void RefreshSignalContext();

  // "runtime_error" for a std::runtime_error; "Exception" for an empty pointer.
  static std::string TypeName(const std::exception_ptr& error);
  // `name` without its leading namespaces and classes (template arguments left alone):
  // "engine::Ref<zuvo::HZuvo>::Bad" gives "Bad".
  static std::string WithoutNamespace(const std::string& name);
  // A pending report file as a report; nothing when it is missing or unreadable.
  static std::optional<Report> ReadPending(const std::filesystem::path& file);

 private:
  // What a source saw, before the main thread completes it into a report.
  struct Captured {
    std::string type;
    std::string classifier;
    std::string message;
    std::string stack;
  };
  // Where the listeners put what they saw (any thread). The listeners hold it, not the capture,
  // so one still running on another thread never reaches a capture being torn down.
  struct Inbox {
    std::mutex mutex;
    std::vector<Captured> items;
    std::thread::id mainThread;
  };

  static void OnLog(Inbox& inbox, const LogMessage& message);
  static void OnTaskFailure(Inbox& inbox, const TaskFailure& failure);
  Report Complete(Captured captured) const;
  void Hand(Report report);
  void InstallSignalHandlers();
  void RestoreSignalHandlers();
  void Tick();

  Engine& engine_;
  std::filesystem::path pendingFile_;
  BeforeSend beforeSend_;
  std::shared_ptr<Inbox> inbox_;
  int hook_ = 0;
  int logListener_ = 0;
  int failureListener_ = 0;
  std::optional<Report> fromLastRun_;
  std::deque<Report> accepted_;
  std::u16string signalScene_;
  bool signalsInstalled_ = false;
};

}  // namespace engine::crash
