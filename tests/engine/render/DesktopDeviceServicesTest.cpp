#include "engine/render/DesktopDeviceServices.h"

#include "engine/core/Scene.h"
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
    device = owned.get();
    DeviceServices::Install(std::move(owned));
    messages.clear();
    listener = Log::AddListener([this](const LogMessage& m) { messages.push_back(m.text); });
  }
  void TearDown() override {
    Log::RemoveListener(listener);
    DeviceServices::Install(nullptr);
    RenderFixture::TearDown();
  }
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

TEST_F(DesktopDeviceServicesTest, StorePageOfTheBrandsMarket) {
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
  bool answer = true;
  device->RequestPermission(mic, [&](bool granted) { answer = granted; });
  EXPECT_FALSE(answer);
  EXPECT_FALSE(device->HasPermission(mic));
  device->SetPermissionAnswer(mic, true);
  device->RequestPermission(mic);
  EXPECT_TRUE(device->HasPermission(mic));

  // With the bridge the platform's own services answer.
  int requests = 0, abandons = 0;
  device->bridge.requestAudioFocus = [&] { return ++requests > 0; };
  device->bridge.abandonAudioFocus = [&] { ++abandons; };
  device->bridge.hasPermission = [](std::string_view) { return false; };
  EXPECT_TRUE(device->RequestAudioFocus()) << "the bridge grants, whatever SetGrantAudioFocus said";
  device->AbandonAudioFocus();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(abandons, 1);
  EXPECT_FALSE(device->HasPermission(mic));
  EXPECT_EQ(device->CountOf("RequestAudioFocus"), 3);
}

TEST_F(DesktopDeviceServicesTest, ToastShowsOverEverythingAndGoesInRealTime) {
  device->ShowToast(u"再按一次退出");
  ToastOverlay* toast = ToastOverlay::Showing();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->Message(), u"再按一次退出");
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
  EXPECT_EQ(engine.World().KeptScene().RootCount(), 1u);
  engine.Time().SetTimeScale(0);
  engine.StepSeconds(ToastOverlay::kLongSeconds - 0.1);
  EXPECT_NE(ToastOverlay::Showing(), nullptr);
  engine.StepSeconds(0.2);
  EXPECT_EQ(ToastOverlay::Showing(), nullptr);
  EXPECT_EQ(engine.World().KeptScene().RootCount(), 0u);
}

}  // namespace
