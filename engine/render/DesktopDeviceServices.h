#pragma once
// The device services of the desktop build. Each call does the nearest desktop thing and is
// recorded (name and detail, in order) so tests can assert it:
//   Vibrate                nothing to shake: recorded only
//   MoveTaskToBack         minimises the window (headless: nothing to minimise), logged
//   Request/AbandonAudioFocus  through the bridge (the audio system's focus, wired at boot);
//                          without one, granted unless SetGrantAudioFocus(false)
//   SetDisplayCutoutMode   a desktop window has no cut-out: recorded, false
//   ShowToast              a toast overlay (ToastOverlay) at the bottom of the screen
//   RequestPermission      through the bridge; without one, answered at once (granted unless
//                          SetPermissionAnswer said otherwise)
//   OpenStorePage          logs the store address of the brand's market
//   OpenMarketPage, OpenUrl  logs the address (and the market); true
//   KeepScreenOn           disables the screen saver while a video subsystem runs
//   SetScreenBrightness    kept (clamped to 0..1) and recorded; ScreenBrightness reads it back.
//                          The window is not dimmed: a desktop's gamma belongs to the user
//   SetAutoRotation        a window does not turn: recorded ("left=1 right=0")
// Who the device is comes from SetInfo (tests pose as an Android phone with it); a field left at
// its default is read from this machine. The device id is the install's own: a random id made on
// first use and kept as "device-id" in the data folder (SetDataFolder), "n/a" without one.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/DeviceServices.h"

namespace engine {

class DesktopDeviceServices : public DeviceServices {
 public:
  struct Info {
    std::string platform = "DESKTOP";
    std::string manufacturer;
    std::string brand;
    std::string model = "desktop";
    int apiLevel = 0;
    int64_t memoryMegabytes = 0;  // 0: read from the system when asked
    std::string operatingSystem;  // "": uname and os-release
    std::string deviceId;         // "": the install's id in the data folder
    std::string appVersion;       // "": the build's version
    int cpuCount = 0;             // 0: the machine's
    int screenWidth = 0;          // 0: the display's (Screen)
    int screenHeight = 0;
    Rect safeArea;        // zero size: the whole screen
    float screenDpi = 0;  // 0: the display's, when a video driver runs
  };
  // What the desktop does have of these: the engine's audio focus and permissions (engine/audio),
  // which the executable wires in. An empty member falls back to this object's own answer.
  struct Bridge {
    std::function<bool()> requestAudioFocus;
    std::function<void()> abandonAudioFocus;
    std::function<bool(std::string_view)> hasPermission;
    std::function<void(std::string_view, std::function<void(bool)>)> requestPermission;
  };
  struct Call {
    std::string name;
    std::string detail;
  };

  Bridge bridge;

  void SetInfo(Info info) { info_ = std::move(info); }
  // Where the install's device id is kept.
  void SetDataFolder(std::filesystem::path folder);
  const Info& GetInfo() const { return info_; }
  void SetGrantAudioFocus(bool grant) { grantFocus_ = grant; }
  bool HasAudioFocus() const { return hasFocus_; }
  void SetPermissionAnswer(std::string_view permission, bool granted);

  // ---- the record ----
  const std::vector<Call>& Calls() const { return calls_; }
  int CountOf(std::string_view name) const;
  // The detail of the newest call of that name ("" when none).
  std::string LastDetail(std::string_view name) const;
  void ClearCalls() { calls_.clear(); }

  // ---- DeviceServices ----
  std::string Platform() const override { return info_.platform; }
  std::string Manufacturer() const override { return info_.manufacturer; }
  std::string Brand() const override { return info_.brand; }
  std::string Model() const override { return info_.model; }
  int ApiLevel() const override { return info_.apiLevel; }
  int64_t MemoryMegabytes() const override;
  std::string OperatingSystem() const override;
  std::string DeviceId() const override;
  std::string AppVersion() const override;
  int CpuCount() const override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  Rect SafeArea() const override;
  float ScreenDpi() const override;
  bool Vibrate(const std::vector<int64_t>& patternMs) override;
  void MoveTaskToBack() override;
  bool RequestAudioFocus() override;
  void AbandonAudioFocus() override;
  bool SetDisplayCutoutMode(int mode) override;
  void ShowToast(std::u16string_view text, bool longDuration = false) override;
  bool HasPermission(std::string_view permission) const override;
  void RequestPermission(std::string_view permission,
                         std::function<void(bool granted)> done = {}) override;
  void OpenStorePage(std::string_view packageName) override;
  bool OpenMarketPage(std::string_view appPackage, std::string_view marketPackage) override;
  bool OpenUrl(std::string_view url) override;
  void KeepScreenOn(bool on) override;
  float ScreenBrightness() const override { return brightness_; }
  void SetScreenBrightness(float brightness) override;
  void SetAutoRotation(bool landscapeLeft, bool landscapeRight) override;

  // The install's id kept as "device-id" in `folder`: read, or made (32 random hex digits) and
  // written when missing or malformed. "n/a" when it can be neither read nor written.
  static std::string InstallId(const std::filesystem::path& folder);

 private:
  void Record(std::string name, std::string detail = {});

  Info info_;
  std::filesystem::path dataFolder_;
  mutable std::string installId_;  // read or made on first use
  std::vector<Call> calls_;
  bool grantFocus_ = true;
  bool hasFocus_ = false;
  float brightness_ = 1;
  std::map<std::string, bool, std::less<>> answers_;  // permission -> granted
  std::map<std::string, bool, std::less<>> granted_;  // answered permissions
};

}  // namespace engine
