#pragma once
// Boots the engine as the app does — content root, data folder, settings, preference store,
// the engine's and the base layers' component types and services, the input script — hands the
// executable its own parts (more component types, more services, the first scene), then runs the
// frame loop until the frame limit, a quit request, a window close or a signal, and flushes the
// preference store on the way out. zuvo and zuvo-tools' workbenches both run on it.
#include <functional>
#include <memory>

#include "boot/AppOptions.h"
#include "boot/FrameStats.h"
#include "boot/StartupMark.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"

namespace zuvo {

class BootRun {
 public:
  // What the executable adds; every part may be empty.
  struct Parts {
    // Component types beyond the engine's and the base layers', registered after them.
    std::function<void()> registerComponents;
    // After the base services and the input script: the executable's own services. False ends
    // the run before its first frame.
    std::function<bool(engine::Engine&, AppOptions&)> install;
    // Opens the first scene (the content's scenes are registered). False ends the run.
    std::function<bool(engine::Engine&, AppOptions&)> start;
    // After each frame, numbered from 1.
    std::function<void(int frame)> afterFrame;
    // After the last frame, while the scene still exists.
    std::function<void()> afterLastFrame;
    // After the engine's quit notification, before the display and the engine go.
    std::function<void()> shutdown;
  };

  BootRun(AppOptions options, Parts parts);
  ~BootRun();
  BootRun(const BootRun&) = delete;
  BootRun& operator=(const BootRun&) = delete;

  // Returns the process exit code: 1 when the boot failed or the input script did not run as
  // written, else 0.
  int Run();
  // Asks the loop to stop after the current frame (signal handlers call this).
  static void RequestStop();

  const AppOptions& Options() const { return options_; }

 private:
  bool Boot();
  void Shutdown();

  AppOptions options_;
  Parts parts_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Preferences prefs_;
  FrameStats frameStats_;    // --frame-stats
  StartupMark startupMark_;  // --exit-after-log
};

}  // namespace zuvo
