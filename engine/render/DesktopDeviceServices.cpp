#include "engine/render/DesktopDeviceServices.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Display.h"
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

void DesktopDeviceServices::SetPermissionAnswer(std::string_view permission, bool granted) {
  answers_.insert_or_assign(std::string(permission), granted);
}

int64_t DesktopDeviceServices::MemoryMegabytes() const {
  if (info_.memoryMegabytes > 0) return info_.memoryMegabytes;
  long pages = sysconf(_SC_PHYS_PAGES);
  long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<int64_t>(pages) * size / (1024 * 1024);
}

bool DesktopDeviceServices::Vibrate(const std::vector<int64_t>& patternMs) {
  std::string detail;
  for (int64_t ms : patternMs) detail += (detail.empty() ? "" : ",") + std::to_string(ms);
  Record("Vibrate", detail);
  return false;  // nothing vibrates here
}

void DesktopDeviceServices::MoveTaskToBack() {
  Record("MoveTaskToBack");
  Display* display = Display::Current();
  if (display && display->Backend().Kind() == BackendKind::Window) {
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
  return it != granted_.end() && it->second;
}

void DesktopDeviceServices::RequestPermission(std::string_view permission,
                                              std::function<void(bool granted)> done) {
  Record("RequestPermission", std::string(permission));
  if (bridge.requestPermission) {
    bridge.requestPermission(permission, std::move(done));
    return;
  }
  auto answer = answers_.find(permission);
  bool granted = answer == answers_.end() || answer->second;
  granted_.insert_or_assign(std::string(permission), granted);
  if (done) done(granted);
}

void DesktopDeviceServices::OpenStorePage(std::string_view packageName) {
  std::string address = StoreAddress(info_.brand, packageName);
  Record("OpenStorePage", address);
  Log::Info("[DesktopDeviceServices] store page: " + address);
}

void DesktopDeviceServices::KeepScreenOn(bool on) {
  Record("KeepScreenOn", on ? "on" : "off");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine
