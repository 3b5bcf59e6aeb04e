#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Utf.h"

namespace engine {

struct Log::State {
  std::mutex mutex;
  std::deque<std::string> ring;
  std::vector<std::pair<int, Listener>> listeners;
  int nextId = 1;
  bool echo = true;
};

Log::State& Log::S() {
  static State* state = new State();  // never destroyed: logging may happen during static teardown
  return *state;
}

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    case LogType::Assert: return "Assert";
  }
  return "Log";
}

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Info(std::u16string_view text) { Write(LogType::Log, ToUtf8(text)); }
void Log::Warning(std::u16string_view text) { Write(LogType::Warning, ToUtf8(text)); }
void Log::Error(std::u16string_view text) { Write(LogType::Error, ToUtf8(text)); }
void Log::Exception(std::string_view text, std::string_view stack) {
  Write(LogType::Exception, text, stack);
}

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
  State& s = S();
  LogMessage message{type, std::string(text), std::string(stack)};
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    std::string line = type == LogType::Log ? message.text
                                            : std::string(LogTypeName(type)) + ": " + message.text;
    if (s.echo) {
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
      if (!message.stack.empty()) std::fprintf(stdout, "%s\n", message.stack.c_str());
      std::fflush(stdout);
    }
    s.ring.push_back(std::move(line));
    while (s.ring.size() > RingCapacity()) s.ring.pop_front();
    listeners.reserve(s.listeners.size());
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  for (auto& l : listeners) {
    try {
      l(message);
    } catch (...) {
      // A failing listener must not take logging down with it.
    }
  }
}

int Log::AddListener(Listener listener) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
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
