#pragma once
// The app's log wrapper, IDebug::Debug: almost every app log line goes through it. It stamps
// each line with the local time and can be switched off as a whole (the home page's hidden log
// switch, the test-device console). It keeps no state beyond its two switches and may be called
// from any thread that engine::Log accepts.
//
// What it does not do: it does not filter by level and keeps no lines of its own; the exception
// record and the error reporter are independent of the switch.
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace zuvo::IDebug {

class Debug {
 public:
  Debug() = delete;

  // While false every line is dropped, unstyled. True at start.
  static inline bool isEnabled = true;
  // Nothing reads it.
  static inline bool isDebugBuild = false;

  // One line at the level of the name; the texts are UTF-16 app texts or UTF-8.
  static void Log(std::u16string_view message);
  static void Log(std::string_view message);
  static void LogWarning(std::u16string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::u16string_view message);
  static void LogError(std::string_view message);
  // The error line also names the object it points at.
  static void LogError(std::u16string_view message, const engine::Object* context);

  // "[" + local time "HH:mm:ss" + "] " + message + "\n".
  static std::u16string ApplyStyle(std::u16string_view message);
};

}  // namespace zuvo::IDebug
