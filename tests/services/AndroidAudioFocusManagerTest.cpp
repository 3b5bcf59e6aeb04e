/*
 * Drives the audio focus component against a recording device that counts calls and can be told to
 * deny a request. Each test but the last adds the component to a new object and steps once so that
 * it starts, then compares the focus flag, the device's call counts and the log. Pause and focus
 * changes go in through the engine, as the platform would send them. The failure test swaps in
 * another device whose switch is flipped between calls.
 */
#include "services/AndroidAudioFocusManager.h"

#include "services/MobileAudioOutputRestarter.h"
#include "tests/services/DeviceFixture.h"
#include "tests/services/FailingDevice.h"

using namespace engine;
using zuvo::AndroidAudioFocusManager;

namespace {

class AndroidAudioFocusManagerTest : public zuvotest::DeviceTest {
 protected:
  AndroidAudioFocusManager* Place() {
    auto* m = GameObject::Create(u"焦点")->AddComponent<AndroidAudioFocusManager>();
    Step();  // Start
    return m;
  }
};

TEST_F(AndroidAudioFocusManagerTest, AskedAtStartAndTheRecoveryCheckFollowsAGrant) {
  zuvo::MobileAudioOutputRestarter::InstallSeams();  // the output reports its buffer size
  AndroidAudioFocusManager* m = Place();
  EXPECT_TRUE(m->HasAudioFocus());
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 请求音频焦点结果: 成功"));
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 初始化完成"));
  EXPECT_EQ(device->CountOf("RequestAudioFocus"), 1);
  StepSeconds(1.1);
  EXPECT_TRUE(Logged("[AudioFocus] 音频系统自动恢复"));
  EXPECT_TRUE(Logged("[AudioFocus] 音频焦点检查和恢复流程完成."));
}

TEST_F(AndroidAudioFocusManagerTest, ADeniedRequestStartsNoCheck) {
  // The denial is set before Place(), because the request already goes out during the step in
  // there.
  device->SetGrantAudioFocus(false);
  AndroidAudioFocusManager* m = Place();
  EXPECT_FALSE(m->HasAudioFocus());
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 请求音频焦点结果: 失败"));
  // Longer than the 1.1 s after which the granted case has logged its check, so the missing
  // message is not just a check still due.
  StepSeconds(1.5);
  EXPECT_FALSE(Logged("[AudioFocus] 音频焦点检查和恢复流程完成."));
}

TEST_F(AndroidAudioFocusManagerTest, PauseGivesUpResumeAndFocusGainAskAgain) {
  AndroidAudioFocusManager* m = Place();
  engine.SetPause(true);
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 应用暂停"));
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 放弃音频焦点"));
  EXPECT_FALSE(m->HasAudioFocus());
  EXPECT_EQ(device->CountOf("AbandonAudioFocus"), 1);
  engine.SetPause(false);
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 应用恢复，重新请求音频焦点"));
  EXPECT_TRUE(m->HasAudioFocus());
  EXPECT_EQ(device->CountOf("RequestAudioFocus"), 2);

  engine.SetFocus(false);
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 应用失去焦点"));
  EXPECT_TRUE(m->HasAudioFocus()) << "losing the app's focus keeps the audio focus";
  EXPECT_EQ(device->CountOf("AbandonAudioFocus"), 1);
  // Asks again although the audio focus was never given up: one request at start, one on resume
  // and this one make 3.
  engine.SetFocus(true);
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 应用获得焦点，重新请求音频焦点"));
  EXPECT_EQ(device->CountOf("RequestAudioFocus"), 3);
}

TEST_F(AndroidAudioFocusManagerTest, DeviceFailuresAreLoggedAndChangeNothing) {
  auto owned = std::make_unique<zuvotest::FailingDevice>();
  // The raw pointer is taken before the move, since DeviceServices owns the device afterwards and
  // the test still has to flip its switch.
  zuvotest::FailingDevice* failing = owned.get();
  DeviceServices::Install(std::move(owned));
  AndroidAudioFocusManager* m = Place();
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 请求音频焦点失败: no audio service"));
  EXPECT_FALSE(m->HasAudioFocus());
  // One request must succeed first, or there would be no held focus for the failed give-up to
  // leave in place.
  failing->fail = false;
  m->RequestAudioFocus();
  failing->fail = true;
  m->AbandonAudioFocus();
  EXPECT_TRUE(Logged("[AndroidAudioFocus] 放弃音频焦点失败: no audio service"));
  EXPECT_TRUE(m->HasAudioFocus()) << "a failed give-up changes nothing";
}

TEST_F(AndroidAudioFocusManagerTest, NothingIsAskedBeforeItStarts) {
  auto* m = GameObject::Create(u"焦点")->AddComponent<AndroidAudioFocusManager>();
  // No Step() has run, so the component has not started, and even this direct call must not reach
  // the device.
  m->RequestAudioFocus();
  EXPECT_EQ(device->CountOf("RequestAudioFocus"), 0);
}

}  // namespace
