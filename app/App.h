#pragma once
// Boots the engine for the app: content root, preference store, scenes, components, audio and
// display; then runs the frame loop until the frame limit, a quit request, a window close or a
// signal, and flushes the preference store on the way out.
#include <memory>

#include "app/AppOptions.h"
#include "app/FrameStats.h"
#include "app/StartupMark.h"
#include "app/ZuvoPinYinAppHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"

namespace zuvo {

class App {
 public:
  explicit App(AppOptions options);
  ~App();
  // Returns the process exit code.
  int Run();
  // Asks the loop to stop after the current frame (signal handlers call this).
  static void RequestStop();

 private:
  bool Boot();
  void Shutdown();

  AppOptions options_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Preferences prefs_;
  std::unique_ptr<ZuvoPinYinAppHost> pinyinHost_;  // the pinyin course's door to the app
  FrameStats frameStats_;                          // --frame-stats
  StartupMark startupMark_;                        // --exit-after-log
};

}  // namespace zuvo
