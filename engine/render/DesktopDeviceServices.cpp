/*
 * Answers questions about the device and carries out platform calls on a desktop machine. A value
 * set through SetInfo wins; otherwise the getters ask the system, SDL or Screen at the time of the
 * call, except for the install id, which is cached. Calls with an effect append to one list that
 * CountOf and LastDetail search. Audio focus and permissions go to the bridge function when it is
 * set, and fall back to the flags and maps held here when it is not.
 */
#include "engine/render/DesktopDeviceServices.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/ToastOverlay.h"

namespace engine {

void DesktopDeviceServices::Record(std::string name, std::string detail) {
  calls_.push_back({std::move(name), std::move(detail)});
}

int DesktopDeviceServices::CountOf(std::string_view name) const {
  int n = 0;
  for (const Call& c : calls_) n += c.name == name;
  return n;
}

std::string DesktopDeviceServices::LastDetail(std::string_view name) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->name == name) return it->detail;
  return {};
}

// Only prepares the answer for a later RequestPermission. HasPermission reads granted_, not
// answers_, so it does not change until the request is made. A second call for the same permission
// replaces the first.
void DesktopDeviceServices::SetPermissionAnswer(std::string_view permission, bool granted) {
  answers_.insert_or_assign(std::string(permission), granted);
}

int64_t DesktopDeviceServices::MemoryMegabytes() const {
  if (info_.memoryMegabytes > 0) return info_.memoryMegabytes;
  long pages = sysconf(_SC_PHYS_PAGES);
  long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  // The cast comes before the product so that it is computed in 64 bits even where long is
  // narrower.
  return static_cast<int64_t>(pages) * size / (1024 * 1024);
}

namespace {
constexpr const char* kDeviceIdFile = "device-id";
constexpr size_t kDeviceIdLength = 32;

// Accepts exactly 32 lowercase hex digits, the form InstallId writes. An uppercase digit or a
// trailing carriage return makes the id invalid, and InstallId then replaces it.
bool IsInstallId(const std::string& id) {
  if (id.size() != kDeviceIdLength) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// PRETTY_NAME of /etc/os-release, without its quotes; "" when there is none.
std::string OsReleaseName() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("PRETTY_NAME=")) continue;
    // 12 is the length of "PRETTY_NAME=". For PRETTY_NAME="Debian" the value is 8 characters with
    // its quotes, and substr(1, 6) leaves Debian.
    std::string value = line.substr(12);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}
}  // namespace

void DesktopDeviceServices::SetDataFolder(std::filesystem::path folder) {
  dataFolder_ = std::move(folder);
  // Drops the cached id so that the next DeviceId reads or makes the one of the new folder.
  installId_.clear();
}

std::string DesktopDeviceServices::InstallId(const std::filesystem::path& folder) {
  if (folder.empty()) return "n/a";
  const std::filesystem::path file = folder / kDeviceIdFile;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::string id;
    // getline drops the newline that is written after the id, so the 33 bytes on disk come back as
    // 32 characters.
    std::getline(in, id);
    if (IsInstallId(id)) return id;
    Log::Warning("[DesktopDeviceServices] " + file.string() +
                 " holds no device id; a new one is made");
  }
  // Not the engine's Random: a seeded run must not make two installs share an id.
  std::random_device source;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // One draw supplies eight digits, lowest four bits first, so four draws fill the id. Bits ending
  // in 0x1a add 'a' and then '1'.
  while (id.size() < kDeviceIdLength) {
    uint32_t bits = source();
    for (int i = 0; i < 8 && id.size() < kDeviceIdLength; ++i, bits >>= 4) id += kHex[bits & 15];
  }
  std::filesystem::create_directories(folder, ec);
  std::string error;
  // An id that could not be stored is not handed out: the next run would make another, and the
  // same install would appear under two ids.
  if (!WriteFileAtomically(file, id + "\n", error)) {
    Log::Error("[DesktopDeviceServices] cannot keep the device id: " + error + "; no device id");
    return "n/a";
  }
  return id;
}

std::string DesktopDeviceServices::OperatingSystem() const {
  if (!info_.operatingSystem.empty()) return info_.operatingSystem;
  struct utsname name {};
  std::string text = uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "Linux";
  if (std::string release = OsReleaseName(); !release.empty()) text += " (" + release + ")";
  return text;
}

std::string DesktopDeviceServices::DeviceId() const {
  if (!info_.deviceId.empty()) return info_.deviceId;
  // Whatever InstallId returns is cached, "n/a" included, so a folder that could not be written is
  // not tried again until SetDataFolder clears the cache.
  if (installId_.empty()) installId_ = InstallId(dataFolder_);
  return installId_;
}

std::string DesktopDeviceServices::AppVersion() const {
  return info_.appVersion.empty() ? BuildVersion() : info_.appVersion;
}

int DesktopDeviceServices::CpuCount() const {
  if (info_.cpuCount > 0) return info_.cpuCount;
  unsigned n = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown; callers get at least 1.
  return n > 0 ? static_cast<int>(n) : 1;
}

int DesktopDeviceServices::ScreenWidth() const {
  return info_.screenWidth > 0 ? info_.screenWidth : Screen::Width();
}

int DesktopDeviceServices::ScreenHeight() const {
  return info_.screenHeight > 0 ? info_.screenHeight : Screen::Height();
}

Rect DesktopDeviceServices::SafeArea() const {
  if (info_.safeArea.width > 0 && info_.safeArea.height > 0) return info_.safeArea;
  // Goes through ScreenWidth and ScreenHeight, so a screen size set with SetInfo also shapes the
  // default safe area.
  return {0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
}

float DesktopDeviceServices::ScreenDpi() const {
  if (info_.screenDpi > 0) return info_.screenDpi;
  // Display queries need SDL's video subsystem. Without it the density is unknown, which is
  // reported as 0.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return 0;
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) return 0;
  return dpi;
}

bool DesktopDeviceServices::Vibrate(const std::vector<int64_t>& patternMs) {
  std::string detail;
  // The pattern {0, 200, 100} is recorded as "0,200,100", and an empty pattern as an empty detail.
  for (int64_t ms : patternMs) detail += (detail.empty() ? "" : ",") + std::to_string(ms);
  Record("Vibrate", detail);
  return false;  // nothing vibrates here
}

void DesktopDeviceServices::MoveTaskToBack() {
  Record("MoveTaskToBack");
  Display* display = Display::Current();
  if (display && display->Backend().Kind() == BackendKind::Window) {
    // The cast and the window pointer are both checked, so a backend that is not SDL or has no
    // window falls through to the log line below.
    auto* sdl = dynamic_cast<SdlBackend*>(&display->Backend());
    if (SDL_Window* w = sdl ? sdl->Window() : nullptr) {
      SDL_MinimizeWindow(w);
      Log::Info("[DesktopDeviceServices] moved to the background: window minimised");
      return;
    }
  }
  Log::Info("[DesktopDeviceServices] moved to the background (no window to minimise)");
}

bool DesktopDeviceServices::RequestAudioFocus() {
  // The answer is kept as well as returned, because HasAudioFocus reads hasFocus_ and does not ask
  // the bridge.
  hasFocus_ = bridge.requestAudioFocus ? bridge.requestAudioFocus() : grantFocus_;
  Record("RequestAudioFocus", hasFocus_ ? "granted" : "denied");
  return hasFocus_;
}

void DesktopDeviceServices::AbandonAudioFocus() {
  if (bridge.abandonAudioFocus) bridge.abandonAudioFocus();
  hasFocus_ = false;
  Record("AbandonAudioFocus");
}

bool DesktopDeviceServices::SetDisplayCutoutMode(int mode) {
  Record("SetDisplayCutoutMode", std::to_string(mode));
  return false;
}

void DesktopDeviceServices::ShowToast(std::u16string_view text, bool longDuration) {
  Record("ShowToast", ToUtf8(text));
  Log::Info(u"[DesktopDeviceServices] toast: " + std::u16string(text));
  ToastOverlay::Show(text, longDuration ? ToastOverlay::kLongSeconds : ToastOverlay::kShortSeconds);
}

bool DesktopDeviceServices::HasPermission(std::string_view permission) const {
  if (bridge.hasPermission) return bridge.hasPermission(permission);
  auto it = granted_.find(permission);
  // A permission nobody has requested counts as not granted, although a request for it would be
  // granted by default.
  return it != granted_.end() && it->second;
}

void DesktopDeviceServices::RequestPermission(std::string_view permission,
                                              std::function<void(bool granted)> done) {
  Record("RequestPermission", std::string(permission));
  if (bridge.requestPermission) {
    // The bridge takes over `done` and decides when to call it. granted_ is not updated on this
    // path, as HasPermission has its own bridge function.
    bridge.requestPermission(permission, std::move(done));
    return;
  }
  auto answer = answers_.find(permission);
  bool granted = answer == answers_.end() || answer->second;
  // Stored before `done` runs, so a callback that calls HasPermission already sees the new answer.
  // Without a bridge the callback runs inside this call, before it returns.
  granted_.insert_or_assign(std::string(permission), granted);
  if (done) done(granted);
}

void DesktopDeviceServices::OpenStorePage(std::string_view packageName) {
  std::string address = StoreAddress(info_.brand, packageName);
  Record("OpenStorePage", address);
  Log::Info("[DesktopDeviceServices] store page: " + address);
}

bool DesktopDeviceServices::OpenMarketPage(std::string_view appPackage,
                                           std::string_view marketPackage) {
  std::string address = "market://details?id=" + std::string(appPackage);
  Record("OpenMarketPage", address + " in " + std::string(marketPackage));
  Log::Info("[DesktopDeviceServices] market page: " + address + " in " +
            std::string(marketPackage));
  return true;
}

bool DesktopDeviceServices::OpenUrl(std::string_view url) {
  Record("OpenUrl", std::string(url));
  Log::Info("[DesktopDeviceServices] web page: " + std::string(url));
  return true;
}

void DesktopDeviceServices::SetAutoRotation(bool landscapeLeft, bool landscapeRight) {
  Record("SetAutoRotation", std::string("left=") + (landscapeLeft ? "1" : "0") +
                                " right=" + (landscapeRight ? "1" : "0"));
}

void DesktopDeviceServices::KeepScreenOn(bool on) {
  Record("KeepScreenOn", on ? "on" : "off");
  // SDL's screen saver calls belong to the video subsystem; when it is not running, the call is
  // recorded and nothing else happens.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void DesktopDeviceServices::SetScreenBrightness(float brightness) {
  // NaN counts as full brightness: a broken value must not leave the screen dark.
  brightness_ = std::isnan(brightness) ? 1.0f : std::clamp(brightness, 0.0f, 1.0f);
  // The clamped value prints as four characters, such as "0.50", so 16 bytes are ample. The
  // rounding affects the record only; brightness_ keeps the full value.
  char detail[16];
  std::snprintf(detail, sizeof detail, "%.2f", brightness_);
  Record("SetScreenBrightness", detail);
}

}  // namespace engine
