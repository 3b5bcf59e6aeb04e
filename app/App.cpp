#include "app/App.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "app/BatchWritingEntry.h"
#include "app/PinyinLessonLauncher.h"
#include "app/Registration.h"
#include "app/ScriptedMicrophone.h"
#include "app/StudyStartLink.h"
#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Display.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/InputScript.h"
#include "engine/video/VideoDecoder.h"
#include "services/AndroidToast.h"
#include "util/LocalClock.h"

namespace zuvo {

namespace {
std::atomic<bool> g_stop{false};
// What a parent reads when the data folder cannot be written.
constexpr std::u16string_view kProgressNotKept =
    u"数据文件夹无法写入：这次的学习进度不会被保存。";
}  // namespace

namespace {
// Whether a file can be made in `folder` (a store that opened read-only keeps nothing either).
bool FolderTakesWrites(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / ".zuvo-write-check";
  bool ok = static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::trunc) << "x");
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  return ok;
}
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

int MakeDataFolderPrivate(const std::string& folder) {
  namespace fs = std::filesystem;
  // Everything the run creates from here on (the store and its -wal/-shm, outboxes, reports,
  // certificates) is its owner's alone: the store holds the login token and the phone number.
  ::umask(077);
  std::error_code ec;
  fs::create_directories(folder, ec);
  int tightened = 0;
  auto tighten = [&](const fs::path& path, bool directory) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return;
    const mode_t want = directory ? 0700 : (st.st_mode & 0700);
    if ((st.st_mode & 07777) == want) return;
    if (::chmod(path.c_str(), want) == 0) ++tightened;
  };
  // A folder that is not the app's own (another user's, or a shared one such as /tmp) is left
  // as it is.
  struct stat own {};
  if (::stat(folder.c_str(), &own) != 0 || own.st_uid != ::geteuid() || (own.st_mode & S_ISVTX))
    return 0;
  tighten(folder, true);
  // What an earlier version left readable by others.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                           ec),
       end;
       !ec && it != end; it.increment(ec)) {
    const fs::file_status status = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_directory(status))
      tighten(it->path(), true);
    else if (fs::is_regular_file(status))
      tighten(it->path(), false);
  }
  if (tightened > 0)
    engine::Log::Info("[App] data folder made private: " + std::to_string(tightened) +
                      " entries tightened");
  return tightened;
}

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
  Shutdown();
  if (!options_.now.empty()) LocalClock::Set({});
}

void App::RequestStop() {
  g_stop = true;
}

bool App::Boot() {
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
  // The app's own start (no --scene) leads to the splash video within a frame or two: its codec
  // libraries load on their own thread from now on, while the engine and content come up, not in
  // the frame that opens the clip.
  if (options_.scene.empty() && options_.lesson.empty()) engine::VideoDecoder::LoadLibrariesAhead();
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
  const bool storeOpened = prefs_.Open((std::filesystem::path(data) / "prefs.db").string()) &&
                           FolderTakesWrites(data);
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
  RegisterComponents();
  InstallServices(*engine_, options_);
  if (script) {
    script->SetQuitWhenDone(true);
    engine::Input::SetScript(script);
  }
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
    options_.scene = engine::ToUtf8(PinyinLessonLauncher::kLessonScene);
  // --start-link: the study scene's first link, before the start scene loads.
  if (!options_.startLink.empty() && !StudyStartLink::Set(options_.startLink)) {
    std::fprintf(stderr, "zuvo: --start-link %s is no lesson step\n", options_.startLink.c_str());
    return false;
  }
  engine_->Scenes().RegisterScenesInContent();
  // A window's frames never wait for an asynchronous scene parse; headless runs stay repeatable.
  if (!options_.headless) engine_->Scenes().SetFramesWaitForParsing(false);
  if (options_.exitAfterLogSet) startupMark_.Watch(options_.exitAfterLog);
  std::string scene =
      options_.scene.empty() ? engine::ToUtf8(AllConst::Scene_Agree_00) : options_.scene;
  if (!engine_->Scenes().IsRegistered(engine::ToUtf16(scene))) {
    engine::Log::Error("[App] --scene " + scene + ": no such scene in " +
                       (content / "scenes").string());
    std::fprintf(stderr, "zuvo: no scene named \"%s\" (the scenes are the files in %s)\n",
                 scene.c_str(), (content / "scenes").string().c_str());
    return false;
  }
  engine::Log::Info("[App] starting with scene " + scene + " (content " + content.string() +
                    ", data " + data + ")");
  if (!engine_->Scenes().LoadNow(engine::ToUtf16(scene))) {
    engine::Log::Error("[App] start scene " + scene + " could not be loaded; running empty");
  }
  // Said once, in the log and on screen, over the start scene: nothing this run does is kept.
  if (!storeOpened) {
    engine::Log::Error("[App] the data folder " + data +
                       " cannot be written: progress will not be kept after this run");
    AndroidToast::MakeToast(kProgressNotKept);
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
    if (frame == 1 && !options_.batchWriting.empty())
      StartBatchWriting(engine::ToUtf16(options_.batchWriting));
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
  // A script whose wait timed out did not run as written: the run fails.
  const engine::InputScript* script = engine::Input::Script();
  const bool scriptFailed = script && script->Failed();
  frameStats_.Finish();
  Shutdown();
  return scriptFailed ? 1 : 0;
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
