#pragma once
// Runtime permissions of the platform ("android.permission.RECORD_AUDIO"), as a small service the
// app queries and requests. Every permission starts as NotAsked. The desktop has no permission
// dialog: a request is answered at once with the answer set for it (Granted unless a test or the
// platform layer says otherwise), and every call is counted so tests can observe the flow.
// Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class PermissionState { NotAsked, Granted, Denied };

class Permissions {
 public:
  static constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

  PermissionState State(std::string_view permission) const;
  bool Has(std::string_view permission) const {
    return State(permission) == PermissionState::Granted;
  }
  // Asks for `permission`; `done` (if given) gets the answer, which is also the new state.
  void Request(std::string_view permission, std::function<void(PermissionState)> done = {});
  int RequestCount(std::string_view permission) const;

  // Opens the app's page in the system settings, where a refused permission can be granted.
  // The desktop only counts it.
  void OpenAppSettings() { ++settingsOpened_; }
  int SettingsOpenedCount() const { return settingsOpened_; }

  // ---- the platform's side (and tests) ----
  void SetState(std::string_view permission, PermissionState state);
  // The answer the next requests of `permission` get (NotAsked leaves the state as it is: a
  // dialog dismissed without an answer).
  void SetAnswer(std::string_view permission, PermissionState answer);

 private:
  struct Entry {
    PermissionState state = PermissionState::NotAsked;
    PermissionState answer = PermissionState::Granted;
    int requests = 0;
  };
  std::map<std::string, Entry, std::less<>> entries_;
  int settingsOpened_ = 0;
};

}  // namespace engine
