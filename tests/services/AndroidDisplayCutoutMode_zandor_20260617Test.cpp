/*
 * Checks when the display cutout mode is sent to the device: at launch and after each scene load
 * on Android at API level 28, but not at level 26 or on the desktop. The class is used through
 * static calls, so each test ends by resetting it.
 */
#include "services/AndroidDisplayCutoutMode_zandor_20260617.h"

#include "tests/services/DeviceFixture.h"
#include "tests/services/FailingDevice.h"

using namespace engine;
using Cutout = zuvo::AndroidDisplayCutoutMode_zandor_20260617;

namespace {

class AndroidDisplayCutoutModeTest : public zuvotest::DeviceTest {
 protected:
  void TearDown() override {
    // What Init subscribes would otherwise outlive the test and answer the next one's scene loads.
    Cutout::Reset_zandor_20260617();
    DeviceTest::TearDown();
  }
  void PoseAs(int apiLevel) {
    DesktopDeviceServices::Info info;
    info.platform = "ANDROID";
    info.apiLevel = apiLevel;
    device->SetInfo(info);
  }
  void LoadScene(const char16_t* name) {
    ASSERT_TRUE(engine.Scenes().LoadScene(name));
    Step();
  }
};

TEST_F(AndroidDisplayCutoutModeTest, ShortEdgesAtLaunchAndAfterEverySceneLoadFromApi28) {
  PoseAs(28);
  Cutout::Init_zandor_20260617();
  Cutout::Init_zandor_20260617();  // subscribed once however often called
  // Each Init call applies the mode, giving 2, but a scene load adds just one: 3, then 4. A
  // doubled subscription would give 4 after the first load.
  EXPECT_EQ(device->CountOf("SetDisplayCutoutMode"), 2);
  EXPECT_EQ(device->LastDetail("SetDisplayCutoutMode"), "1");
  LoadScene(u"门厅");
  EXPECT_EQ(device->CountOf("SetDisplayCutoutMode"), 3);
  LoadScene(u"书房");
  EXPECT_EQ(device->CountOf("SetDisplayCutoutMode"), 4);
}

TEST_F(AndroidDisplayCutoutModeTest, NothingBelowApi28OrOnTheDesktop) {
  PoseAs(26);
  Cutout::Init_zandor_20260617();
  LoadScene(u"门厅");
  EXPECT_EQ(device->CountOf("SetDisplayCutoutMode"), 0);
  device->SetInfo({});
  // Called directly, so the refusal has to hold without going through Init.
  Cutout::Apply_zandor_20260617();
  EXPECT_EQ(device->CountOf("SetDisplayCutoutMode"), 0);
}

TEST_F(AndroidDisplayCutoutModeTest, AFailureIsOnlyAWarning) {
  DeviceServices::Install(std::make_unique<zuvotest::FailingDevice>());
  EXPECT_NO_THROW(Cutout::Apply_zandor_20260617());
  EXPECT_TRUE(Logged("[AndroidDisplayCutoutMode] apply failed: no Build$VERSION"));
}

}  // namespace
