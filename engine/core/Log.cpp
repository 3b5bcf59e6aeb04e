#include "engine/core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>

#include "engine/core/Utf.h"

namespace engine {

// A listener entry is shared with every Write calling it, so RemoveListener can wait for calls
// running on other threads while the lock is free.
struct ListenerEntry {
  int id = 0;
  Log::Listener fn;
  int running = 0;  // calls in progress (under the state's lock)
  bool removed = false;
};

struct Log::State {
  std::mutex mutex;
  std::condition_variable idle;  // a listener call ended
  std::deque<std::string> ring;
  std::vector<std::shared_ptr<ListenerEntry>> listeners;
  int nextId = 1;
  bool echo = true;
};

namespace {
// The listener calls on this thread's stack (a listener may log, or remove itself).
thread_local std::vector<const ListenerEntry*> t_running;
}  // namespace

Log::State& Log::S() {
  static State* state = new State();  // never destroyed: logging may happen during static teardown
  return *state;
}

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log:
      return "Log";
    case LogType::Warning:
      return "Warning";
    case LogType::Error:
      return "Error";
    case LogType::Exception:
      return "Exception";
    case LogType::Assert:
      return "Assert";
  }
  return "Log";
}

void Log::Info(std::string_view text) {
  Write(LogType::Log, text);
}
void Log::Warning(std::string_view text) {
  Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogType::Error, text);
}
void Log::Info(std::u16string_view text) {
  Write(LogType::Log, ToUtf8(text));
}
void Log::Warning(std::u16string_view text) {
  Write(LogType::Warning, ToUtf8(text));
}
void Log::Error(std::u16string_view text) {
  Write(LogType::Error, ToUtf8(text));
}
void Log::Exception(std::string_view text, std::string_view stack) {
  Write(LogType::Exception, text, stack);
}

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
  State& s = S();
  LogMessage message{type, std::string(text), std::string(stack)};
  std::string line =
      type == LogType::Log ? message.text : std::string(LogTypeName(type)) + ": " + message.text;
  std::vector<std::shared_ptr<ListenerEntry>> listeners;
  bool echo;
  {
    std::lock_guard lock(s.mutex);
    echo = s.echo;
    s.ring.push_back(line);
    while (s.ring.size() > RingCapacity()) s.ring.pop_front();
    listeners.reserve(s.listeners.size());
    for (auto& l : s.listeners) {
      ++l->running;
      listeners.push_back(l);
    }
  }
  // The file write happens outside the lock; one fwrite keeps a line whole between threads.
  if (echo) {
    std::string out = line + "\n";
    if (!message.stack.empty()) out += message.stack + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
  }
  for (auto& l : listeners) {
    bool call;
    {
      std::lock_guard lock(s.mutex);
      call = !l->removed;
    }
    if (call) {
      t_running.push_back(l.get());
      try {
        l->fn(message);
      } catch (...) {
        // A failing listener must not take logging down with it.
      }
      t_running.pop_back();
    }
    std::lock_guard lock(s.mutex);
    if (--l->running == 0) s.idle.notify_all();
  }
}

int Log::AddListener(Listener listener) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  auto entry = std::make_shared<ListenerEntry>();
  entry->id = s.nextId++;
  entry->fn = std::move(listener);
  s.listeners.push_back(entry);
  return entry->id;
}

void Log::RemoveListener(int id) {
  State& s = S();
  std::unique_lock lock(s.mutex);
  auto it =
      std::find_if(s.listeners.begin(), s.listeners.end(), [id](auto& l) { return l->id == id; });
  if (it == s.listeners.end()) return;
  std::shared_ptr<ListenerEntry> entry = *it;
  s.listeners.erase(it);
  entry->removed = true;
  // Calls already running on other threads finish before this returns (the listener's state may
  // go right after); calls on this thread's own stack are not waited for.
  const int own = static_cast<int>(std::count(t_running.begin(), t_running.end(), entry.get()));
  s.idle.wait(lock, [&] { return entry->running <= own; });
}

std::vector<std::string> Log::Recent() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return {s.ring.begin(), s.ring.end()};
}

void Log::ClearRecent() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.ring.clear();
}

void Log::SetEchoToStdout(bool echo) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

}  // namespace engine
