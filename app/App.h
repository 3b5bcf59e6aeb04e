#pragma once
// The app on the shared boot (boot/BootRun): its own component types and services (the pinyin
// course's host, the headless microphone, the lesson and study start links), the start scene,
// and after the first frame the added scene and the batch writing entry.
#include <memory>

#include "app/ZuvoPinYinAppHost.h"
#include "boot/AppOptions.h"
#include "boot/BootRun.h"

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
  bool Install(engine::Engine& engine, AppOptions& options);
  bool Start(engine::Engine& engine, AppOptions& options);
  void AfterFrame(int frame);

  AppOptions options_;
  std::unique_ptr<BootRun> run_;
  std::unique_ptr<ZuvoPinYinAppHost> pinyinHost_;  // the pinyin course's door to the app
};

}  // namespace zuvo
