#include "app/App.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/PinyinLessonLauncher.h"
#include "app/Registration.h"
#include "app/ScriptedMicrophone.h"
#include "core/HZuvo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Display.h"

namespace zuvo {

namespace {
std::atomic<bool> g_stop{false};
constexpr const char* kStartScene = "00Agree";
}  // namespace

bool ParseSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0;
  int used = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%n", &w, &x, &h, &used) != 3 || x != 'x' ||
      used != static_cast<int>(text.size()))
    return false;
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (std::filesystem::path(xdg) / "zuvo").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (std::filesystem::path(home) / ".local/share/zuvo").string();
  return "zuvo-data";
}

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
  Shutdown();
}

void App::RequestStop() {
  g_stop = true;
}

bool App::Boot() {
  engine_ = std::make_unique<engine::Engine>();
  if (options_.seed >= 0) {
    engine::Random::Seed(static_cast<uint64_t>(options_.seed));
    engine::Log::Info("[App] random seed " + std::to_string(options_.seed));
  }
  std::filesystem::path content = options_.contentDir;
  std::error_code ec;
  if (!std::filesystem::is_directory(content, ec)) {
    engine::Log::Error("[App] content folder not found: " + content.string());
    return false;
  }
  engine_->Assets().SetRoot(content);
  std::string data = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
  options_.dataDir = data;  // the services installed below keep their files there
  std::filesystem::create_directories(data, ec);
  // Addresses, credentials and caps: "settings.json" in the data folder, ZUVO_<KEY> over it.
  engine::Settings::Current().Load(data);
  if (!options_.server.empty()) engine::Settings::Current().Set("server", options_.server);
  if (!prefs_.Open((std::filesystem::path(data) / "prefs.db").string()))
    engine::Log::Error("[App] preference store unavailable; changes stay in memory until it opens");
  engine::Preferences::SetApp(&prefs_);
  RegisterComponents();
  InstallServices(*engine_, options_);
  pinyinHost_ = std::make_unique<ZuvoPinYinAppHost>(*engine_, engine::ToUtf16(data));
  pinyinHost_->Install();
  // The course's scene loads go through the facade's per-scene clean-up.
  pinyinHost_->seams.MyLoadScene = [](std::u16string_view name) { HZuvo::Me().MyLoadScene(name); };
  // --mic, --mic-permission: each recording of the run hears its entry of the list.
  if (!options_.mic.empty() || options_.micPermission != "granted") {
    ScriptedMicrophone::Plan plan;
    std::string error;
    if (!options_.mic.empty() && !ScriptedMicrophone::Parse(options_.mic, plan, error))
      engine::Log::Error("[App] --mic: " + error);
    ScriptedMicrophone::Install(engine::AudioSystem::For(*engine_), plan, options_.micPermission);
  }
  // --lesson: the flow goes to the lesson driver, and the run starts in the lesson scene.
  if (!options_.lesson.empty() && PinyinLessonLauncher::Prepare(options_.lesson) &&
      options_.scene.empty())
    options_.scene = PinyinLessonLauncher::kLessonScene;
  engine_->Scenes().RegisterScenesInContent();
  // A window's frames never wait for an asynchronous scene parse; headless runs stay repeatable.
  if (!options_.headless) engine_->Scenes().SetFramesWaitForParsing(false);
  if (options_.exitAfterLogSet) startupMark_.Watch(options_.exitAfterLog);
  std::string scene = options_.scene.empty() ? kStartScene : options_.scene;
  engine::Log::Info("[App] starting with scene " + scene + " (content " + content.string() +
                    ", data " + data + ")");
  if (!engine_->Scenes().LoadNow(engine::ToUtf16(scene))) {
    engine::Log::Error("[App] start scene " + scene + " could not be loaded; running empty");
  }
  return true;
}

int App::Run() {
  if (!Boot()) return 1;
  // A scripted run ends with its script.
  const int limit = options_.frames >= 0
                        ? options_.frames
                        : (options_.headless && options_.script.empty() ? 120 : -1);
  if (!options_.frameStats.empty()) frameStats_.Open(options_.frameStats);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int frame = 0;
  while (!g_stop && !engine_->QuitRequested() && (limit < 0 || frame < limit)) {
    double dt;
    const bool waitingForServer =
        options_.headless && engine::http::HttpClient::For(*engine_).InFlight() > 0;
    if (options_.headless && !waitingForServer) {
      // Headless runs step a fixed frame so scripted runs are repeatable.
      int fps = engine_->Time().TargetFrameRate();
      dt = 1.0 / (fps > 0 ? fps : 60);
      last = Clock::now();
    } else if (waitingForServer) {
      // A request in flight answers in wall time: frames follow the wall clock until it ends, so
      // its time-out is real seconds.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      auto now = Clock::now();
      dt = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
      last = now;
    } else {
      auto now = Clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    if (frameStats_.IsOpen()) frameStats_.BeginFrame();
    engine_->Step(dt);
    if (frameStats_.IsOpen()) frameStats_.EndFrame();
    ++frame;
    if (startupMark_.IsWatching() && startupMark_.FrameEnded(frame)) break;
    // Added after the first frame, so the start scene has run its first frame beneath it.
    if (frame == 1 && !options_.addScene.empty())
      HZuvo::Me().MyLoadSceneAddictive(engine::ToUtf16(options_.addScene));
    if (!options_.headless) {
      int fps = engine_->Time().TargetFrameRate();
      if (fps > 0) {
        auto frameEnd = last + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
      }
    }
  }
  engine::Log::Info("[App] stopping after " + std::to_string(frame) + " frames");
  frameStats_.Finish();
  Shutdown();
  return 0;
}

void App::Shutdown() {
  if (!engine_) return;
  engine_->Quit();
  pinyinHost_.reset();           // it leaves the engine's frame hooks: before the engine goes
  engine::Display::Uninstall();  // writes the last screenshot while the scene still exists
  engine_.reset();
  prefs_.Flush();
  prefs_.Close();
  engine::Preferences::SetApp(nullptr);
}

}  // namespace zuvo
