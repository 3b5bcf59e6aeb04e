/*
 * Turns failures into reports and passes them through one hook on the main thread. Log and
 * task-failure listeners, which may run on any thread, append what they saw to a mutex-guarded
 * inbox they share with the capture; at the end of each frame Tick drains it through Complete and
 * Hand. A fatal signal takes another path: its handler writes text prepared ahead by
 * RefreshSignalContext to a file, and the next capture built on the same folder reads it back with
 * ReadPending. Signal handlers and g_signal belong to the whole process, so an earlier capture has
 * to be gone before a new one is constructed.
 */
#include "engine/crash/CrashCapture.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/core/LogicalFrame.h"
#include "engine/core/Task.h"
#include "engine/core/Utf.h"
#include "engine/render/DeviceServices.h"

namespace engine::crash {

namespace {

// Per thread, so errors logged by other threads while the hook runs are still captured.
thread_local bool t_delivering = false;  // the before-send hook runs on this thread now

// Weak, so it never keeps a capture alive: once the engine drops the frame hook, lock() yields
// null and Current() returns null instead of a stale pointer.
std::weak_ptr<CrashCapture>& Live() {
  static std::weak_ptr<CrashCapture> live;
  return live;
}

std::string TaskFrame(const TaskState& task) {
  return LogicalFrame::Format(task.where.function_name(), task.name, task.where.file_name(),
                              static_cast<int>(task.where.line()));
}

// The pending file holds one key=value per line. Without this, a value such as "A\nstack:" would
// make ReadPending take everything after it for stack frames.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// ---- fatal signals: everything the handler touches is here, allocated before any crash ----

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr size_t kContextSize = 8192;

struct SignalState {
  char path[4096];
  char temp[4096 + 8];            // written first, renamed over path once whole
  char context[2][kContextSize];  // written on the main thread into the one not in use
  std::atomic<int> current{0};
  std::atomic<bool> handling{false};
  struct sigaction previous[kSignalCount];
  stack_t previousStack;
  bool haveAltStack = false;
};
SignalState g_signal;
alignas(16) char g_altStack[64 * 1024];  // so a stack overflow can still write its report

// Returns string literals, so the signal handler can call it; the library's strsignal is not
// async-signal-safe.
const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "SIGNAL";
  }
}

const char* SignalMeaning(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "Segmentation fault";
    case SIGBUS:
      return "Bus error";
    case SIGFPE:
      return "Floating-point exception";
    case SIGILL:
      return "Illegal instruction";
    case SIGABRT:
      return "Aborted";
    default:
      return "Fatal signal";
  }
}

// Async-signal-safe writing: write(2) and nothing that allocates. A write that fails marks the
// report as cut, so it is not renamed into place.
bool g_writeFailed = false;
// write(2) may take only part of the buffer, so the loop goes on from where it stopped. An
// interrupted call is retried; a result of zero counts as failure, or the loop could spin forever.
void WriteAll(int fd, const char* s, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, s, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      g_writeFailed = true;
      return;
    }
    s += w;
    n -= static_cast<size_t>(w);
  }
}
void WriteText(int fd, std::string_view s) {
  WriteAll(fd, s.data(), s.size());
}
// Digits come out lowest first and are written back to front: 120 is stored as '0', '2', '1'. The
// do-while makes 0 print as "0", and 24 places hold the 20 digits of the largest 64-bit value.
void WriteNumber(int fd, long value) {
  char digits[24];
  size_t n = 0;
  bool negative = value < 0;
  // Negated as unsigned, because -LONG_MIN overflows a signed long.
  unsigned long v = negative ? 0UL - static_cast<unsigned long>(value) : value;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v && n < sizeof digits);
  if (negative) WriteText(fd, "-");
  while (n > 0) WriteAll(fd, &digits[--n], 1);
}

void OnFatalSignal(int sig, siginfo_t*, void*) {
  // Only the first fatal signal writes a report. A second one, from a fault inside this handler or
  // from another thread, skips to the default action instead of truncating the file being written.
  if (!g_signal.handling.exchange(true)) {
    const int saved = errno;
    int fd = ::open(g_signal.temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
      g_writeFailed = false;
      const char* context = g_signal.context[g_signal.current.load()];
      WriteAll(fd, context, std::strlen(context));
      // These lines follow the format ReadPending parses: key=value lines first, then "stack:",
      // after which every line is a frame. For SIGSEGV the message reads "Fatal signal SIGSEGV
      // (Segmentation fault)".
      WriteText(fd, "error.message=Fatal signal ");
      WriteText(fd, SignalName(sig));
      WriteText(fd, " (");
      WriteText(fd, SignalMeaning(sig));
      WriteText(fd, ")\nclassifier=");
      WriteText(fd, SignalName(sig));
      WriteText(fd, "\nstack:\nengine.crash.FatalSignal (");
      WriteText(fd, SignalName(sig));
      WriteText(fd, ") (?:0)\n");
      // The task this thread was running, if any: its launch point, the one frame we know.
      if (const TaskState* task = TaskScheduler::Current()) {
        // A buffer on the stack, since building a std::string here could allocate, and the crash
        // may have happened inside the allocator with its lock held.
        char name[512];
        size_t n = LogicalFrame::QualifiedNameInto(task->where.function_name(), name, sizeof name);
        WriteAll(fd, name, n);
        WriteText(fd, " (");
        WriteAll(fd, task->name.data(), task->name.size());
        WriteText(fd, ") (");
        WriteText(fd, LogicalFrame::BaseName(task->where.file_name()));
        WriteText(fd, ":");
        WriteNumber(fd, static_cast<long>(task->where.line()));
        WriteText(fd, ")\n");
      }
      // Flushed before the rename, so the final name does not come to stand for data that never
      // reached the disk. Errors that surface only at fsync or close also discard the report.
      if (::fsync(fd) != 0) g_writeFailed = true;
      if (::close(fd) != 0) g_writeFailed = true;
      // Whole or not at all: a report cut by a full disk would read as another crash.
      if (g_writeFailed || ::rename(g_signal.temp, g_signal.path) != 0) ::unlink(g_signal.temp);
    }
    errno = saved;
  }
  // The default action, so the process dies by this very signal (and a core dump, if enabled,
  // still happens). The signal stays blocked until this handler returns.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(sig, &fallback, nullptr);
  ::raise(sig);
}

}  // namespace

// ---- the capture ----

CrashCapture& CrashCapture::Install(Engine& engine, std::filesystem::path dataFolder) {
  // Must come before the constructor, which saves the handlers it finds. In the other order the
  // new capture would save the old one's handlers, and the old destructor would then overwrite the
  // new handlers with those from before either.
  Uninstall();
  auto capture = std::make_shared<CrashCapture>(engine, std::move(dataFolder));
  // The engine owns it through the hook; Live only finds it again.
  capture->hook_ = engine.AddHook(Phase::EndOfFrame, [capture] { capture->Tick(); });
  Live() = capture;
  return *capture;
}

// The pointer stays good after the temporary lock ends because the engine's hook holds the
// capture. Don't keep it across Uninstall, another Install or the end of the engine.
CrashCapture* CrashCapture::Current() {
  return Live().lock().get();
}

void CrashCapture::Uninstall() {
  // This local reference keeps the capture alive while RemoveHook drops the hook's copy; otherwise
  // the destructor would run in the middle of that call.
  if (auto capture = Live().lock()) {
    Live().reset();
    capture->engine_.RemoveHook(capture->hook_);
  }  // the last reference goes here
}

CrashCapture::CrashCapture(Engine& engine, std::filesystem::path dataFolder)
    : engine_(engine), inbox_(std::make_shared<Inbox>()) {
  // The constructing thread is taken as the main thread, so build the capture there: OnLog looks
  // up the running task only on this thread.
  inbox_->mainThread = std::this_thread::get_id();
  // With an empty folder there is no pending file and no signal handlers are installed; log errors
  // and task failures are still captured.
  if (!dataFolder.empty()) {
    pendingFile_ = dataFolder / kPendingFile;
    std::error_code ec;
    if (std::filesystem::exists(pendingFile_, ec)) {
      fromLastRun_ = ReadPending(pendingFile_);
      // Gone before it is delivered, so it is handed over once even if delivery goes wrong.
      if (!std::filesystem::remove(pendingFile_, ec) || ec)
        Log::Error("[CrashCapture] cannot remove " + pendingFile_.string() + ": " + ec.message());
      if (!fromLastRun_) Log::Warning("[CrashCapture] the last run's crash report is unreadable");
    }
    // The signal handler can only open a file, not create its folder, so the folder has to exist
    // beforehand.
    std::filesystem::create_directories(dataFolder, ec);
  }
  std::shared_ptr<Inbox> inbox = inbox_;
  logListener_ = Log::AddListener([inbox](const LogMessage& m) { OnLog(*inbox, m); });
  failureListener_ = engine_.Tasks().AddFailureListener(
      [inbox](const TaskFailure& failure) { OnTaskFailure(*inbox, failure); });
  // Filled before the handlers go in, so a signal arriving right after installation finds a
  // complete context to write.
  RefreshSignalContext();
  if (!pendingFile_.empty()) InstallSignalHandlers();
}

CrashCapture::~CrashCapture() {
  RestoreSignalHandlers();
  Log::RemoveListener(logListener_);
  engine_.Tasks().RemoveFailureListener(failureListener_);
}

// Counts the last run's crash report as one item. The mutex covers only the inbox, not
// fromLastRun_, so call this on the main thread.
size_t CrashCapture::Waiting() const {
  std::lock_guard lock(inbox_->mutex);
  return inbox_->items.size() + (fromLastRun_ ? 1 : 0);
}

// For "engine::Ref<zuvo::HZuvo>::Bad", start becomes 8 after "engine::", the "::" inside the
// brackets is passed over at depth 1, and the one after '>' moves start to 26, leaving "Bad". A
// name with no "::" comes back whole.
std::string CrashCapture::WithoutNamespace(const std::string& name) {
  // The last "::" outside template brackets and parentheses starts the short name.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

// Rethrows the exception because its dynamic type can be asked for only while it is being handled.
// An exception without C++ type information keeps the name "Exception".
std::string CrashCapture::TypeName(const std::exception_ptr& error) {
  if (!error) return "Exception";
  std::string name = "Exception";
  try {
    std::rethrow_exception(error);
  } catch (...) {
    if (const std::type_info* type = abi::__cxa_current_exception_type()) {
      int status = 0;
      char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
      name = status == 0 && demangled ? demangled : type->name();
      // __cxa_demangle returns malloc'd memory, which the caller frees; on failure the pointer is
      // null and free ignores it.
      std::free(demangled);
    }
  }
  return WithoutNamespace(name);
}

void CrashCapture::OnLog(Inbox& inbox, const LogMessage& message) {
  if (t_delivering) return;  // the hook's own lines: no report about a report
  // The capture's own lines can also be logged while no hook runs, for example when
  // InstallSignalHandlers refuses a long path after the listener is already in place.
  if (message.text.starts_with("[CrashCapture] ")) return;
  Captured captured;
  captured.message = message.text;
  captured.stack = message.stack;
  if (message.type == LogType::Exception) {
    // A task's exception arrives through the scheduler's failure listener, with its type and
    // launch point; the scheduler's own log line of it is not a second report.
    if (message.text.starts_with("[Task] ")) return;
    captured.type = "Exception";
    // The engine logs an exception inside its catch block, so it is still at hand.
    captured.classifier = TypeName(std::current_exception());
  } else if (message.type == LogType::Error || message.type == LogType::Assert) {
    captured.type = "Message";
    captured.classifier = "error";
    if (std::this_thread::get_id() == inbox.mainThread) {
      if (const TaskState* task = TaskScheduler::Current()) {
        if (!captured.stack.empty()) captured.stack += '\n';
        captured.stack += TaskFrame(*task);
      }
    }
  } else {
    return;
  }
  // Locked only for the append, so threads that log at once don't wait for each other's type
  // lookup and string building.
  std::lock_guard lock(inbox.mutex);
  inbox.items.push_back(std::move(captured));
}

void CrashCapture::OnTaskFailure(Inbox& inbox, const TaskFailure& failure) {
  if (t_delivering) return;
  Captured captured;
  captured.type = "Exception";
  captured.classifier = TypeName(failure.exception);
  captured.message = failure.message;
  captured.stack =
      LogicalFrame::Format(failure.function, failure.taskName, failure.file, failure.line);
  std::lock_guard lock(inbox.mutex);
  inbox.items.push_back(std::move(captured));
}

// Runs at delivery, not at capture: the scene, device facts and log tail are those of that moment.
// An error logged just before a scene change in the same frame is reported with the new scene.
Report CrashCapture::Complete(Captured captured) const {
  Report report;
  DeviceServices& device = DeviceServices::Current();
  struct utsname name {};
  report.attributes["error.type"] = std::move(captured.type);
  report.attributes["error.message"] = std::move(captured.message);
  report.attributes["scene.active"] = ToUtf8(engine_.Scenes().ActiveSceneName());
  report.attributes["device.model"] = device.Model();
  // The condition is evaluated first, so name is filled in before sysname is read.
  report.attributes["uname.sysname"] = uname(&name) == 0 ? name.sysname : "Linux";
  report.attributes["cpu.count"] = std::to_string(device.CpuCount());
  report.attributes["application.version"] = device.AppVersion();
  report.attributes["os.version"] = device.OperatingSystem();
  report.classifier = std::move(captured.classifier);
  report.stackTrace = std::move(captured.stack);
  std::vector<std::string> lines = Log::Recent();
  // Keeps the last kLogLines lines: with 250 it starts at 150, with 40 at 0. The comparison
  // prevents the unsigned subtraction from wrapping.
  size_t from = lines.size() > kLogLines ? lines.size() - kLogLines : 0;
  Attachment log{"log.txt", "text/plain", {}};
  for (size_t i = from; i < lines.size(); ++i) {
    log.bytes += lines[i];
    log.bytes += '\n';
  }
  report.attachments.push_back(std::move(log));
  return report;
}

// The hook gets the report by reference, so its changes are what is kept. Without a hook every
// report is kept; a hook that throws drops its report. Everything thrown is caught here, so
// t_delivering is always cleared again.
void CrashCapture::Hand(Report report) {
  bool keep = true;
  t_delivering = true;
  if (beforeSend_) {
    try {
      keep = beforeSend_(report);
    } catch (const std::exception& e) {
      Log::Error(std::string("[CrashCapture] the before-send hook threw: ") + e.what());
      keep = false;
    } catch (...) {
      Log::Error("[CrashCapture] the before-send hook threw");
      keep = false;
    }
  }
  t_delivering = false;
  if (!keep) return;
  accepted_.push_back(std::move(report));
  while (accepted_.size() > kKeptReports) accepted_.pop_front();
}

void CrashCapture::Deliver() {
  if (fromLastRun_) {
    // Moved out and cleared before the hook sees it, so a hook that calls Deliver itself does not
    // receive it twice.
    Report last = std::move(*fromLastRun_);
    fromLastRun_.reset();
    Hand(std::move(last));
  }
  std::vector<Captured> items;
  {
    std::lock_guard lock(inbox_->mutex);
    // Swapped out so the hook runs without the lock: a hook calling Waiting() would otherwise
    // deadlock, and other threads' log calls would block behind it. What arrives during the loop
    // below stays in the inbox for the next Deliver.
    items.swap(inbox_->items);
  }
  for (Captured& c : items) Hand(Complete(std::move(c)));
}

void CrashCapture::Tick() {
  std::u16string scene = engine_.Scenes().ActiveSceneName();
  // Rebuilt only when the scene changes, since it queries the device and builds strings. Other
  // facts that change need an explicit RefreshSignalContext.
  if (scene != signalScene_) RefreshSignalContext();
  Deliver();
}

void CrashCapture::RefreshSignalContext() {
  signalScene_ = engine_.Scenes().ActiveSceneName();
  DeviceServices& device = DeviceServices::Current();
  struct utsname name {};
  // ReadPending accepts only a file whose error.type is "Crash", so the two must change together.
  std::string context = "error.type=Crash\n";
  auto add = [&context](const char* key, std::string value) {
    context += key;
    context += '=';
    context += OneLine(std::move(value));
    context += '\n';
  };
  add("scene.active", ToUtf8(signalScene_));
  add("device.model", device.Model());
  add("uname.sysname", uname(&name) == 0 ? name.sysname : "Linux");
  add("cpu.count", std::to_string(device.CpuCount()));
  add("application.version", device.AppVersion());
  add("os.version", device.OperatingSystem());
  if (context.size() >= kContextSize) context.resize(kContextSize - 1);
  // Into the buffer the handler does not read; then the handler is pointed at it.
  const int next = 1 - g_signal.current.load();
  // The extra byte is the terminating zero; the handler finds the length with strlen.
  std::memcpy(g_signal.context[next], context.c_str(), context.size() + 1);
  // Stored after the copy, so a signal during the copy still reads the previous, complete text.
  g_signal.current.store(next);
}

void CrashCapture::InstallSignalHandlers() {
  const std::string path = pendingFile_.string();
  // Uses >= because the terminating zero needs a place too: at most 4095 characters fit.
  if (path.size() >= sizeof g_signal.path) {
    Log::Error("[CrashCapture] data folder path too long; fatal signals are not captured");
    return;
  }
  std::memcpy(g_signal.path, path.c_str(), path.size() + 1);
  const std::string temp = TemporaryPathFor(pendingFile_).string();
  std::memcpy(g_signal.temp, temp.c_str(), std::min(temp.size() + 1, sizeof g_signal.temp));
  g_signal.temp[sizeof g_signal.temp - 1] = '\0';
  // Set again for each installation, since a handler run under an earlier capture would have left
  // it true and later signals would write nothing.
  g_signal.handling.store(false);
  stack_t stack{};
  stack.ss_sp = g_altStack;
  stack.ss_size = sizeof g_altStack;
  // The alternate stack belongs to the calling thread alone. If the call fails, SA_ONSTACK has no
  // effect and the handler runs on the ordinary stack.
  g_signal.haveAltStack = ::sigaltstack(&stack, &g_signal.previousStack) == 0;
  for (size_t i = 0; i < kSignalCount; ++i) {
    struct sigaction action {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(kSignals[i], &action, &g_signal.previous[i]);
  }
  // Stays false on the early return above, so the destructor does not put back handlers that were
  // never saved.
  signalsInstalled_ = true;
}

void CrashCapture::RestoreSignalHandlers() {
  if (!signalsInstalled_) return;
  for (size_t i = 0; i < kSignalCount; ++i)
    ::sigaction(kSignals[i], &g_signal.previous[i], nullptr);
  // After the handlers, since until they are replaced a signal may still run on this stack.
  if (g_signal.haveAltStack) ::sigaltstack(&g_signal.previousStack, nullptr);
  signalsInstalled_ = false;
}

std::optional<Report> CrashCapture::ReadPending(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Report report;
  std::string line;
  bool inStack = false;
  while (std::getline(in, line)) {
    if (inStack) {
      if (line.empty()) continue;
      if (!report.stackTrace.empty()) report.stackTrace += '\n';
      report.stackTrace += line;
      continue;
    }
    if (line == "stack:") {
      inStack = true;
      continue;
    }
    // Splits at the first '=', so a value may contain more of them: "a=b=c" gives key "a" and
    // value "b=c". Lines without one are skipped.
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    if (key == "classifier")
      report.classifier = line.substr(eq + 1);
    else
      report.attributes[key] = line.substr(eq + 1);
  }
  // The handler writes error.message after the prepared context, so a file without it holds no
  // signal's report and is rejected.
  if (report.Attribute("error.type") != "Crash" || report.Attribute("error.message").empty())
    return std::nullopt;
  return report;
}

}  // namespace engine::crash
