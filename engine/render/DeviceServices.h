#pragma once
// The device side of the platform: who the device is, and the calls the app makes into the
// operating system (vibration, sending the app to the background, audio focus, the display
// cut-out, toasts, runtime permissions, the store page, keeping the screen on, its brightness). The app reaches
// it through Current(); the desktop build has DesktopDeviceServices, which does the nearest
// desktop thing for each call and records it. Tests install their own or read the desktop one's
// record.
//
// What it does not do: it keeps no app state and never throws for a call the platform lacks (a
// call that cannot be done answers false or does nothing). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;

  // The installed services; a DesktopDeviceServices is made on first use when none is.
  static DeviceServices& Current();
  // Replaces the installed services (null: a fresh desktop one on the next Current()).
  static void Install(std::unique_ptr<DeviceServices> services);

  // ---- who the device is ----
  // "ANDROID" on Android, "DESKTOP" on the desktop.
  virtual std::string Platform() const = 0;
  virtual std::string Manufacturer() const = 0;
  virtual std::string Brand() const = 0;
  virtual std::string Model() const = 0;
  // The Android API level; 0 where there is none.
  virtual int ApiLevel() const = 0;
  virtual int64_t MemoryMegabytes() const = 0;
  // The operating system as one line ("Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))",
  // "Android OS 13 / API-33").
  virtual std::string OperatingSystem() const = 0;
  // The device's identifier for the server and reports; "n/a" where there is none. On the desktop
  // a random id made once per install and kept in the data folder (never a machine id or a MAC).
  virtual std::string DeviceId() const = 0;
  // The app's version as the build declares it (date-shaped: "2026.12.26").
  virtual std::string AppVersion() const = 0;
  virtual int CpuCount() const = 0;
  // The screen in pixels, and the part of it no cut-out or system bar covers (pixels from the
  // bottom-left, as screen points are).
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual Rect SafeArea() const = 0;
  // Dots per inch of the screen; 0 when unknown.
  virtual float ScreenDpi() const = 0;

  // ---- calls ----
  // A vibration pattern in milliseconds: wait, vibrate, wait, vibrate ... True when it vibrated.
  virtual bool Vibrate(const std::vector<int64_t>& patternMs) = 0;
  // The app's task goes to the background; the app keeps running.
  virtual void MoveTaskToBack() = 0;
  // True when granted.
  virtual bool RequestAudioFocus() = 0;
  virtual void AbandonAudioFocus() = 0;
  // The window's cut-out mode (1: draw into the short edges). False when the window has none.
  virtual bool SetDisplayCutoutMode(int mode) = 0;
  // A short message over everything for about 2 s (3.5 s when long).
  virtual void ShowToast(std::u16string_view text, bool longDuration = false) = 0;
  virtual bool HasPermission(std::string_view permission) const = 0;
  // `done` (if given) gets the answer.
  virtual void RequestPermission(std::string_view permission,
                                 std::function<void(bool granted)> done = {}) = 0;
  // The app's page in the store of the device brand's market.
  virtual void OpenStorePage(std::string_view packageName) = 0;
  // Views "market://details?id=" + appPackage in the market app `marketPackage` only. False (or
  // a throw from a broken bridge) when that market is not there to handle it. By default: the
  // brand's store page.
  virtual bool OpenMarketPage(std::string_view appPackage, std::string_view marketPackage) {
    OpenStorePage(appPackage);
    return true;
  }
  // Opens a web page in the system's browser; false when nothing could open it.
  virtual bool OpenUrl(std::string_view url) { return false; }
  virtual void KeepScreenOn(bool on) = 0;
  // The screen's brightness, 0 (darkest) to 1; a value outside is clamped. The desktop keeps the
  // value it was given (1 at first) and dims nothing.
  virtual float ScreenBrightness() const = 0;
  virtual void SetScreenBrightness(float brightness) = 0;
  // Which landscape orientations the screen follows when the device turns (left: a quarter turn
  // counter-clockwise from portrait). Nothing by default (a desktop window does not turn).
  virtual void SetAutoRotation(bool landscapeLeft, bool landscapeRight) {}

  // The market address of a brand for a package: "vivomarket://details?id=PKG" for vivo, and
  // likewise for the other brands with markets of their own; "market://details?id=PKG" (the
  // system's default market) for the rest. The brand is compared without letter case.
  static std::string StoreAddress(std::string_view brand, std::string_view packageName);
  // The build's version (the CMake project version).
  static std::string BuildVersion();
};

}  // namespace engine
