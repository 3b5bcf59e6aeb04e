/*
 * Checks the game manager's vibration pulse, its start-up settings, and that a device failure ends
 * as a stored record instead of an exception.
 */
#include "services/GameManager.h"

#include "data/AllConst.h"
#include "tests/services/DeviceFixture.h"
#include "tests/services/FailingDevice.h"

using namespace engine;
using zuvo::GameManager;

namespace {

class GameManagerTest : public zuvotest::DeviceTest {};

TEST_F(GameManagerTest, VibrationIsOneShortPulse) {
  EXPECT_EQ(&GameManager::Instance(), &GameManager::Instance());
  GameManager::Instance().Vibration();
  EXPECT_EQ(device->LastDetail("Vibrate"), "0,15") << "no wait, then 15 ms";
  EXPECT_EQ(Pref(u"报错手动记录"), u"") << "nothing to record on the desktop";
}

TEST_F(GameManagerTest, AFailedVibrationIsRecordedAndTheGameGoesOn) {
  // Takes the place of the fixture's device; its fail flag starts out true, so Vibrate throws at
  // once.
  DeviceServices::Install(std::make_unique<zuvotest::FailingDevice>());
  EXPECT_NO_THROW(GameManager::Instance().Vibration());
  // Searches for a part of the record, as the preference may hold more text around it.
  EXPECT_NE(Pref(u"报错手动记录").find(u"震动调用失败"), std::u16string::npos)
      << engine::ToUtf8(Pref(u"报错手动记录"));
}

TEST_F(GameManagerTest, StartUpSettings) {
  GameManager::InitStartSence();
  EXPECT_EQ(engine.Time().TargetFrameRate(), 100);
  EXPECT_EQ(device->LastDetail("KeepScreenOn"), "on");
}

}  // namespace
