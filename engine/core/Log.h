#pragma once
// The app's one log sink: every line goes to stdout and into a ring of recent lines, and listeners
// (diagnostics) see each message with its type and logical stack. Safe to call from any thread;
// stdout is written and listeners run on the calling thread, outside the lock. RemoveListener
// returns once no other thread is inside that listener, so its state may go right after.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

const char* LogTypeName(LogType type);

struct LogMessage {
  LogType type = LogType::Log;
  std::string text;   // UTF-8
  std::string stack;  // logical frames, innermost first, one per line
};

class Log {
 public:
  using Listener = std::function<void(const LogMessage&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Info(std::u16string_view text);
  static void Warning(std::u16string_view text);
  static void Error(std::u16string_view text);
  // An exception that escaped a task or callback; `stack` says where (task launch, callback).
  static void Exception(std::string_view text, std::string_view stack);
  static void Write(LogType type, std::string_view text, std::string_view stack = {});

  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Most recent lines, oldest first (at most RingCapacity()).
  static std::vector<std::string> Recent();
  static size_t RingCapacity() { return 500; }
  static void ClearRecent();

  // Tests and the headless demo may silence stdout; the ring and listeners still see everything.
  static void SetEchoToStdout(bool echo);

 private:
  struct State;
  static State& S();
};

}  // namespace engine
