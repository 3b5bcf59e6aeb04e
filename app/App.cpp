#include "app/App.h"

#include <cstdio>
#include <filesystem>

#include "app/BatchWritingEntry.h"
#include "app/PinyinLessonLauncher.h"
#include "app/Registration.h"
#include "app/ScriptedMicrophone.h"
#include "app/StudyStartLink.h"
#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/video/VideoDecoder.h"

namespace zuvo {

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
  run_.reset();
}

void App::RequestStop() {
  BootRun::RequestStop();
}

int App::Run() {
  // The app's own start (no --scene) leads to the splash video within a frame or two: its codec
  // libraries load on their own thread from now on, while the engine and content come up, not in
  // the frame that opens the clip.
  if (options_.scene.empty() && options_.lesson.empty()) engine::VideoDecoder::LoadLibrariesAhead();
  BootRun::Parts parts;
  // After the engine's and base layers' types and services, which the boot wires in.
  parts.registerComponents = [] { RegisterAppComponents(); };
  parts.install = [this](engine::Engine& engine, AppOptions& options) {
    return Install(engine, options);
  };
  parts.start = [this](engine::Engine& engine, AppOptions& options) {
    return Start(engine, options);
  };
  parts.afterFrame = [this](int frame) { AfterFrame(frame); };
  // It leaves the engine's frame hooks: before the engine goes.
  parts.shutdown = [this] { pinyinHost_.reset(); };
  run_ = std::make_unique<BootRun>(options_, std::move(parts));
  const int code = run_->Run();
  run_.reset();
  return code;
}

bool App::Install(engine::Engine& engine, AppOptions& options) {
  InstallAppServices(options);
  pinyinHost_ = std::make_unique<ZuvoPinYinAppHost>(engine, engine::ToUtf16(options.dataDir));
  pinyinHost_->Install();
  // The course's scene loads go through the facade's per-scene clean-up.
  pinyinHost_->seams.MyLoadScene = [](std::u16string_view name) { HZuvo::Me().MyLoadScene(name); };
  // --mic, --mic-permission: each recording of the run hears its entry of the list.
  if (!options.mic.empty() || options.micPermission != "granted") {
    ScriptedMicrophone::Plan plan;
    std::string error;
    if (!options.mic.empty() && !ScriptedMicrophone::Parse(options.mic, plan, error))
      engine::Log::Error("[App] --mic: " + error);
    ScriptedMicrophone::Install(engine::AudioSystem::For(engine), plan, options.micPermission);
  }
  // --lesson: the flow goes to the lesson driver, and the run starts in the lesson scene.
  if (!options.lesson.empty() && PinyinLessonLauncher::Prepare(options.lesson) &&
      options.scene.empty())
    options.scene = engine::ToUtf8(PinyinLessonLauncher::kLessonScene);
  // --start-link: the study scene's first link, before the start scene loads.
  if (!options.startLink.empty() && !StudyStartLink::Set(options.startLink)) {
    std::fprintf(stderr, "zuvo: --start-link %s is no lesson step\n", options.startLink.c_str());
    return false;
  }
  return true;
}

bool App::Start(engine::Engine& engine, AppOptions& options) {
  const std::filesystem::path content = options.contentDir;
  std::string scene =
      options.scene.empty() ? engine::ToUtf8(AllConst::Scene_Agree_00) : options.scene;
  if (!engine.Scenes().IsRegistered(engine::ToUtf16(scene))) {
    engine::Log::Error("[App] --scene " + scene + ": no such scene in " +
                       (content / "scenes").string());
    std::fprintf(stderr, "zuvo: no scene named \"%s\" (the scenes are the files in %s)\n",
                 scene.c_str(), (content / "scenes").string().c_str());
    return false;
  }
  engine::Log::Info("[App] starting with scene " + scene + " (content " + content.string() +
                    ", data " + options.dataDir + ")");
  if (!engine.Scenes().LoadNow(engine::ToUtf16(scene))) {
    engine::Log::Error("[App] start scene " + scene + " could not be loaded; running empty");
  }
  return true;
}

void App::AfterFrame(int frame) {
  // Added after the first frame, so the start scene has run its first frame beneath it.
  if (frame == 1 && !options_.addScene.empty())
    HZuvo::Me().MyLoadSceneAddictive(engine::ToUtf16(options_.addScene));
  if (frame == 1 && !options_.batchWriting.empty())
    StartBatchWriting(engine::ToUtf16(options_.batchWriting));
}

}  // namespace zuvo
