#include "boot/BootRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "boot/BaseRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Display.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/InputScript.h"
#include "services/AndroidToast.h"
#include "util/LocalClock.h"

namespace zuvo {

namespace {
std::atomic<bool> g_stop{false};
// What a parent reads when the data folder cannot be written.
constexpr std::u16string_view kProgressNotKept = u"数据文件夹无法写入：这次的学习进度不会被保存。";
}  // namespace

BootRun::BootRun(AppOptions options, Parts parts)
    : options_(std::move(options)), parts_(std::move(parts)) {}

BootRun::~BootRun() {
  Shutdown();
  if (!options_.now.empty()) LocalClock::Set({});
}

void BootRun::RequestStop() {
  g_stop = true;
}

bool BootRun::Boot() {
  // --now: pinned before anything is stamped with the time.
  if (!options_.now.empty()) {
    const std::optional<std::tm> now = LocalClock::ParseIso(options_.now);
    if (!now) {
      std::fprintf(stderr, "zuvo: --now %s is not a local time yyyy-MM-ddTHH:mm[:ss]\n",
                   options_.now.c_str());
      return false;
    }
    LocalClock::Set([t = *now] { return t; });
    engine::Log::Info("[App] local time pinned at " +
                      engine::ToUtf8(LocalClock::Format(*now, u"yyyy-MM-dd HH:mm:ss")));
  }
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
  MakeDataFolderPrivate(data);
  // Addresses, credentials and caps: "settings.json" in the data folder, ZUVO_<KEY> over it.
  engine::Settings::Current().Load(data);
  if (!options_.server.empty()) engine::Settings::Current().Set("server", options_.server);
  const bool storeOpened =
      prefs_.Open((std::filesystem::path(data) / "prefs.db").string()) && FolderTakesWrites(data);
  engine::Preferences::SetApp(&prefs_);
  // A script that does not parse ends the run: played on without it, a headless run would wait
  // for input that never comes until its frame limit or the eye-protection gate.
  std::shared_ptr<engine::InputScript> script;
  if (!options_.script.empty()) {
    std::string error;
    script = engine::InputScript::Load(options_.script, error);
    if (!script) {
      engine::Log::Error("[App] --script: " + error);
      std::fprintf(stderr, "zuvo: the script does not parse: %s\n", error.c_str());
      return false;
    }
  }
  RegisterBaseComponents();
  if (parts_.registerComponents) parts_.registerComponents();
  InstallBaseServices(*engine_, options_);
  if (script) {
    script->SetQuitWhenDone(true);
    engine::Input::SetScript(script);
  }
  if (parts_.install && !parts_.install(*engine_, options_)) return false;
  engine_->Scenes().RegisterScenesInContent();
  // A window's frames never wait for an asynchronous scene parse; headless runs stay repeatable.
  if (!options_.headless) engine_->Scenes().SetFramesWaitForParsing(false);
  if (options_.exitAfterLogSet) startupMark_.Watch(options_.exitAfterLog);
  if (parts_.start && !parts_.start(*engine_, options_)) return false;
  // Said once, in the log and on screen, over the start scene: nothing this run does is kept.
  if (!storeOpened) {
    engine::Log::Error("[App] the data folder " + data +
                       " cannot be written: progress will not be kept after this run");
    AndroidToast::MakeToast(kProgressNotKept);
  }
  return true;
}

int BootRun::Run() {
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
    if (parts_.afterFrame) parts_.afterFrame(frame);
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
  if (parts_.afterLastFrame) parts_.afterLastFrame();
  // A script whose wait timed out did not run as written: the run fails.
  const engine::InputScript* script = engine::Input::Script();
  const bool scriptFailed = script && script->Failed();
  frameStats_.Finish();
  Shutdown();
  return scriptFailed ? 1 : 0;
}

void BootRun::Shutdown() {
  if (!engine_) return;
  engine_->Quit();
  if (parts_.shutdown) parts_.shutdown();
  engine::Display::Uninstall();  // writes the last screenshot while the scene still exists
  engine_.reset();
  prefs_.Flush();
  prefs_.Close();
  engine::Preferences::SetApp(nullptr);
}

}  // namespace zuvo
