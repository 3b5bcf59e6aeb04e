/*
 * Checks the desktop device services through their public calls and reads the outcome back from
 * their getters, their record of calls and the log. The fixture installs a new instance as the
 * current services for each test and keeps a raw pointer to it, while a log listener gathers
 * message texts for Logged(). Tests steer the instance by posing as another device with SetInfo,
 * by setting answers beforehand, or by putting functions into its bridge. Log, Screen and the
 * installed services are shared by the whole process, so what a test changes there has to be
 * undone.
 */
#include "engine/render/DesktopDeviceServices.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/render/ToastOverlay.h"
#include "engine/render/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class DesktopDeviceServicesTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    auto owned = std::make_unique<DesktopDeviceServices>();
    // The pointer is taken before Install receives the ownership. Treat it as valid only until the
    // next Install call.
    device = owned.get();
    DeviceServices::Install(std::move(owned));
    messages.clear();
    // The listener captures this, so it must be removed before the fixture object goes; the number
    // returned here is what RemoveListener needs for that.
    listener = Log::AddListener([this](const LogMessage& m) { messages.push_back(m.text); });
  }
  void TearDown() override {
    Log::RemoveListener(listener);
    DeviceServices::Install(nullptr);
    RenderFixture::TearDown();
  }
  // Searches everything gathered since SetUp, so within one test a match can also come from an
  // earlier step.
  bool Logged(std::string_view part) const {
    for (auto& m : messages)
      if (m.find(part) != std::string::npos) return true;
    return false;
  }
  DesktopDeviceServices* device = nullptr;
  std::vector<std::string> messages;
  int listener = 0;
};

TEST_F(DesktopDeviceServicesTest, CurrentIsTheInstalledOneOrAFreshDesktop) {
  EXPECT_EQ(&DeviceServices::Current(), device);
  DeviceServices::Install(nullptr);
  // Current() returns a reference, so the cast is made on its address: another type gives null,
  // and the assertion below stops the test before the pointer is used.
  auto* fresh = dynamic_cast<DesktopDeviceServices*>(&DeviceServices::Current());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->Platform(), "DESKTOP");
  EXPECT_EQ(fresh->ApiLevel(), 0);
  EXPECT_TRUE(fresh->Calls().empty());
}

TEST_F(DesktopDeviceServicesTest, EveryCallIsRecordedInOrder) {
  EXPECT_FALSE(device->Vibrate({0, 15})) << "nothing vibrates on a desktop";
  device->MoveTaskToBack();
  EXPECT_FALSE(device->SetDisplayCutoutMode(1));
  device->KeepScreenOn(true);
  device->OpenStorePage("com.example.zuvo");
  // Flattening each call to name(detail) lets one comparison check names, arguments and order
  // together. The details are the recorded forms: true becomes "on", and the store page is the
  // full address instead of the package name passed in.
  std::vector<std::string> names;
  for (auto& c : device->Calls()) names.push_back(c.name + "(" + c.detail + ")");
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Vibrate(0,15)", "MoveTaskToBack()", "SetDisplayCutoutMode(1)",
                       "KeepScreenOn(on)", "OpenStorePage(market://details?id=com.example.zuvo)"}));
  EXPECT_TRUE(Logged("moved to the background")) << "headless: nothing to minimise, but said";
  EXPECT_TRUE(Logged("store page: market://details?id=com.example.zuvo"));
  device->ClearCalls();
  EXPECT_EQ(device->CountOf("MoveTaskToBack"), 0);
}

TEST_F(DesktopDeviceServicesTest, BrightnessIsKeptClampedAndRecorded) {
  EXPECT_FLOAT_EQ(device->ScreenBrightness(), 1) << "full at first";
  // Out-of-range values land on the nearer end: -1 is kept as 0 and 3 as 1. NaN has its own row
  // because every ordered comparison with it is false, so a clamp made of comparisons alone can
  // let it through; here it must become 1.
  struct Row {
    float given;
    float kept;
  } rows[] = {{0.01f, 0.01f}, {0.6f, 0.6f}, {-1, 0}, {3, 1}, {std::nanf(""), 1}};
  for (const Row& row : rows) {
    device->SetScreenBrightness(row.given);
    EXPECT_FLOAT_EQ(device->ScreenBrightness(), row.kept) << row.given;
  }
  EXPECT_EQ(device->CountOf("SetScreenBrightness"), 5);
  // The record holds the kept value with two decimals, not the given one: the last row passes NaN,
  // which is kept as 1 and recorded as "1.00".
  EXPECT_EQ(device->LastDetail("SetScreenBrightness"), "1.00");
}

TEST_F(DesktopDeviceServicesTest, StorePageOfTheBrandsMarket) {
  // The brand selects the address scheme and, for OPPO, also the parameter name: packagename where
  // the others use id. Unknown and empty brands both fall back to the plain market scheme.
  struct Row {
    const char* name;
    const char* brand;
    const char* address;
  } rows[] = {
      {"vivo", "vivo", "vivomarket://details?id=p"},
      {"letter case ignored", "HUAWEI", "appmarket://details?id=p"},
      {"xiaomi", "Xiaomi", "mimarket://details?id=p"},
      {"oppo", "OPPO", "oppomarket://details?packagename=p"},
      {"unknown brand", "acme", "market://details?id=p"},
      {"no brand", "", "market://details?id=p"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new Info for each row leaves every field but the brand at its default, so nothing carries
    // over from the row before.
    DesktopDeviceServices::Info info;
    info.brand = row.brand;
    device->SetInfo(info);
    device->OpenStorePage("p");
    EXPECT_EQ(device->LastDetail("OpenStorePage"), row.address);
  }
}

TEST_F(DesktopDeviceServicesTest, AudioFocusAndPermissionsWithoutAndWithTheBridge) {
  EXPECT_TRUE(device->RequestAudioFocus());
  EXPECT_TRUE(device->HasAudioFocus());
  device->AbandonAudioFocus();
  EXPECT_FALSE(device->HasAudioFocus());
  device->SetGrantAudioFocus(false);
  EXPECT_FALSE(device->RequestAudioFocus());
  EXPECT_EQ(device->LastDetail("RequestAudioFocus"), "denied");

  const char* mic = "android.permission.RECORD_AUDIO";
  EXPECT_FALSE(device->HasPermission(mic)) << "not asked yet";
  device->SetPermissionAnswer(mic, false);
  // Starts as true so that the check for false proves two things: the callback ran, and it ran
  // before RequestPermission returned.
  bool answer = true;
  device->RequestPermission(mic, [&](bool granted) { answer = granted; });
  EXPECT_FALSE(answer);
  EXPECT_FALSE(device->HasPermission(mic));
  device->SetPermissionAnswer(mic, true);
  // The callback may be left out; the prepared answer still takes effect through the request.
  device->RequestPermission(mic);
  EXPECT_TRUE(device->HasPermission(mic));

  // With the bridge the platform's own services answer.
  int requests = 0, abandons = 0;
  // Counts the call and grants in one expression, since the incremented count is above zero.
  device->bridge.requestAudioFocus = [&] { return ++requests > 0; };
  device->bridge.abandonAudioFocus = [&] { ++abandons; };
  device->bridge.hasPermission = [](std::string_view) { return false; };
  EXPECT_TRUE(device->RequestAudioFocus()) << "the bridge grants, whatever SetGrantAudioFocus said";
  device->AbandonAudioFocus();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(abandons, 1);
  // The permission was granted a few steps earlier, so false can only come from the bridge.
  EXPECT_FALSE(device->HasPermission(mic));
  // Two requests before the bridge was set and one through it: calls are recorded no matter who
  // answers them.
  EXPECT_EQ(device->CountOf("RequestAudioFocus"), 3);
}

TEST_F(DesktopDeviceServicesTest, ToastShowsOverEverythingAndGoesInRealTime) {
  device->ShowToast(u"再按一次退出");
  ToastOverlay* toast = ToastOverlay::Showing();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->Message(), u"再按一次退出");
  // The toast holds UTF-16 text while the call record holds the same text as UTF-8.
  EXPECT_EQ(device->LastDetail("ShowToast"), "再按一次退出");
  GameObject* root = toast->gameObject();
  EXPECT_EQ(root->Name(), ToastOverlay::kObjectName);
  EXPECT_EQ(root->GetScene(), &engine.World().KeptScene()) << "kept across scene loads";
  auto* canvas = root->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder, ToastOverlay::kSortingOrder);
  auto* text = root->GetComponentInChildren<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, u"再按一次退出");

  // A second toast replaces the first; slow motion does not hold it.
  device->ShowToast(u"第二条", true);
  ToastOverlay* second = ToastOverlay::Showing();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Message(), u"第二条");
  // A single root shows that the first toast's object has left the scene and is not merely covered
  // by the second.
  EXPECT_EQ(engine.World().KeptScene().RootCount(), 1u);
  // With a time scale of 0 scaled time stands still, so only a toast counting real time can
  // expire. It must still show 0.1 s before its long duration ends and be gone 0.1 s after it.
  engine.Time().SetTimeScale(0);
  engine.StepSeconds(ToastOverlay::kLongSeconds - 0.1);
  EXPECT_NE(ToastOverlay::Showing(), nullptr);
  engine.StepSeconds(0.2);
  EXPECT_EQ(ToastOverlay::Showing(), nullptr);
  EXPECT_EQ(engine.World().KeptScene().RootCount(), 0u);
}

TEST_F(DesktopDeviceServicesTest, FactsOfThisMachineByDefault) {
  EXPECT_EQ(device->Platform(), "DESKTOP");
  EXPECT_EQ(device->AppVersion(), DeviceServices::BuildVersion());
  EXPECT_TRUE(std::regex_match(device->AppVersion(), std::regex(R"(\d{4}\.\d{1,2}\.\d{1,2})")))
      << device->AppVersion();
  EXPECT_GE(device->CpuCount(), 1);
  EXPECT_GT(device->MemoryMegabytes(), 0);
  EXPECT_TRUE(device->OperatingSystem().starts_with("Linux")) << device->OperatingSystem();
  EXPECT_EQ(device->DeviceId(), "n/a") << "no data folder, no id";
  // No size was given through SetInfo, so the getters follow Screen. That size is global; the
  // checks use EXPECT, which does not leave the test, so the Reset below is reached even when one
  // fails.
  Screen::SetSize(1104, 621);
  EXPECT_EQ(device->ScreenWidth(), 1104);
  EXPECT_EQ(device->ScreenHeight(), 621);
  EXPECT_EQ(device->SafeArea(), (Rect{0, 0, 1104, 621})) << "no cut-out: the whole screen";
  Screen::Reset();
}

TEST_F(DesktopDeviceServicesTest, PosesAsAnAndroidPhone) {
  DesktopDeviceServices::Info info;
  info.platform = "ANDROID";
  info.manufacturer = "Xiaomi";
  info.brand = "Redmi";
  info.model = "22081212C";
  info.apiLevel = 33;
  info.memoryMegabytes = 7744;
  info.operatingSystem = "Android OS 13 / API-33 (TKQ1.221114.001)";
  info.deviceId = "a1b2c3";
  info.appVersion = "2026.08.18";
  info.cpuCount = 8;
  info.screenWidth = 2400;
  info.screenHeight = 1080;
  // Position, then size: 80 + 2320 = 2400, so the area begins 80 pixels from the left and reaches
  // the right edge.
  info.safeArea = {80, 0, 2320, 1080};
  info.screenDpi = 395;
  device->SetInfo(info);
  EXPECT_EQ(device->Platform(), "ANDROID");
  EXPECT_EQ(device->Manufacturer(), "Xiaomi");
  EXPECT_EQ(device->Model(), "22081212C");
  EXPECT_EQ(device->ApiLevel(), 33);
  EXPECT_EQ(device->MemoryMegabytes(), 7744);
  EXPECT_EQ(device->OperatingSystem(), "Android OS 13 / API-33 (TKQ1.221114.001)");
  EXPECT_EQ(device->DeviceId(), "a1b2c3");
  EXPECT_EQ(device->AppVersion(), "2026.08.18");
  EXPECT_EQ(device->CpuCount(), 8);
  EXPECT_EQ(device->ScreenWidth(), 2400);
  EXPECT_EQ(device->ScreenHeight(), 1080);
  EXPECT_EQ(device->SafeArea(), (Rect{80, 0, 2320, 1080}));
  EXPECT_FLOAT_EQ(device->ScreenDpi(), 395);
}

TEST_F(DesktopDeviceServicesTest, DeviceIdIsOneRandomIdPerInstallKeptInTheDataFolder) {
  namespace fs = std::filesystem;
  // The process id keeps simultaneous runs apart. Leftovers are deleted first because an id file
  // from an earlier run would be read back instead of a new id being made.
  const fs::path base = fs::temp_directory_path() / ("zuvo-device-id-" + std::to_string(getpid()));
  fs::remove_all(base);
  const fs::path first = base / "first", second = base / "second";

  device->SetDataFolder(first);
  const std::string id = device->DeviceId();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  EXPECT_EQ(device->DeviceId(), id);
  std::ifstream in(first / "device-id");
  std::string stored;
  std::getline(in, stored);
  EXPECT_EQ(stored, id);

  // The next run of the same install reads it back; another install gets its own.
  DesktopDeviceServices again;
  again.SetDataFolder(first);
  EXPECT_EQ(again.DeviceId(), id);
  DesktopDeviceServices other;
  other.SetDataFolder(second);
  EXPECT_NE(other.DeviceId(), id);

  // Not this machine's identity: the id differs from machine-id.
  std::ifstream machine("/etc/machine-id");
  // Stays empty where the file cannot be read, and the comparison then holds trivially.
  std::string machineId;
  std::getline(machine, machineId);
  EXPECT_NE(id, machineId);

  // A broken file is logged and replaced with a fresh id.
  std::ofstream(first / "device-id", std::ios::trunc) << "garbage";
  DesktopDeviceServices repaired;
  repaired.SetDataFolder(first);
  const std::string fresh = repaired.DeviceId();
  EXPECT_TRUE(std::regex_match(fresh, std::regex("[0-9a-f]{32}"))) << fresh;
  // The fixture's listener hears the whole log, so it also catches messages of instances that were
  // never installed.
  EXPECT_TRUE(Logged("holds no device id"));
  fs::remove_all(base);
}

}  // namespace
