/*
 * Drives the voice recorder against a virtual microphone and checks what it stores, logs, raises
 * and plays back. Grant sets the permission, Speak queues samples, StartRecording opens the
 * device, and stepping frames lets captured audio and playback advance. The results are read from
 * the recordings list on the dashboard, which the tests also seed directly to set up full or
 * damaged stores. Grant has to come before a StartRecording that is meant to capture, since
 * without it the call ends in the permission flow.
 */
#include "services/EnhancedVoiceRecorder.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Permissions.h"
#include "engine/audio/VirtualMicrophone.h"
#include "services/RealtimeMicrophoneInput.h"
#include "services/RecordingStartFailedException_zandor_20260822.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::EnhancedVoiceRecorder;
using zuvo::RecordingStartFailedException_zandor_20260822;

namespace {

class EnhancedVoiceRecorderTest : public zuvotest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    audio = &AudioSystem::For(engine);
    mic = audio->VirtualMic();
    recorder = GameObject::Create(u"声波")->AddComponent<EnhancedVoiceRecorder>();
    // One frame runs before the test body, so the recorder has been through its first update when
    // a test calls it.
    Step();
  }
  void Grant() {
    audio->Permissions().SetState(Permissions::kMicrophone, PermissionState::Granted);
  }
  // `seconds` of a constant level at 44.1 kHz.
  void Speak(float level, double seconds) {
    // The product is cut to a whole number of samples: Speak(0.5f, 1) feeds 44100 values of 0.5.
    std::vector<float> s(static_cast<size_t>(seconds * 44100), level);
    mic->Feed(s, 44100);
  }
  // Hands out the live list by reference, so a test can seed or clear what the recorder works on.
  // Entries are name and clip pairs, oldest first.
  auto& Store() { return Dashboard().recordings; }
  static std::shared_ptr<AudioClip> Tiny(const char16_t* name) {
    // 441 samples at 44100 Hz are 0.01 s of silence. That is short enough to finish playing within
    // 0.1 s, and its length tells it apart from any clip recorded here.
    return AudioClip::FromSamples(name, std::vector<float>(441, 0.f), 1, 44100);
  }

  AudioSystem* audio = nullptr;
  VirtualMicrophone* mic = nullptr;
  EnhancedVoiceRecorder* recorder = nullptr;
};

TEST_F(EnhancedVoiceRecorderTest, ThePermissionIsAskedFirstThenTheSettingsPageThenItRecords) {
  // Sets the reply the coming request will get; the request itself is made by StartRecording.
  audio->Permissions().SetAnswer(Permissions::kMicrophone, PermissionState::Denied);
  recorder->StartRecording(3, u"人");
  EXPECT_FALSE(recorder->isRecording);
  EXPECT_TRUE(Logged("首次请求Android麦克风权限，本次录音已终止"));
  EXPECT_TRUE(Logged("权限请求已发起，请重新点击录音按钮"));
  // The request is remembered as a preference holding the text "True", and the next call depends
  // on it.
  EXPECT_EQ(Pref(u"HasRequestedMicPermission_bool"), u"True");
  EXPECT_EQ(audio->Permissions().RequestCount(Permissions::kMicrophone), 1);
  EXPECT_EQ(recorder->GetMicrophonePermissionStatus(),
            zuvo::IRecordControl::MicrophonePermissionStatus::Denied);

  // Asked before and denied, so this call opens the settings page instead of asking again: the
  // request count stays at 1.
  recorder->StartRecording(3, u"人");
  EXPECT_FALSE(recorder->isRecording);
  EXPECT_TRUE(Logged("麦克风权限已被拒绝，需要在设置中开启"));
  EXPECT_EQ(audio->Permissions().SettingsOpenedCount(), 1);
  EXPECT_EQ(audio->Permissions().RequestCount(Permissions::kMicrophone), 1);

  // Stands for the user switching the permission on in the settings page.
  Grant();
  recorder->StartRecording(3, u"人");
  EXPECT_TRUE(recorder->isRecording);
  EXPECT_TRUE(Logged("录音已开始"));
  // The entry is already in the store while the recording is still running; it does not wait for
  // StopRecording.
  ASSERT_EQ(Store().size(), 1u);
  EXPECT_EQ(Store()[0].first, u"人");
}

TEST_F(EnhancedVoiceRecorderTest, AThreeSecondClipStoppedAfterOneIsJudgedOverAllThree) {
  struct Row {
    const char* name;
    float level;
    const char* verdict;
  };
  // One second of voice in a three-second clip averages a third of its level: 0.05 gives about
  // 0.017 and passes, 0.02 gives about 0.007 and fails. Judged over the spoken second alone, 0.02
  // would lie above the 0.017 that passes.
  const Row rows[] = {
      {"loud enough over 3 s", 0.05f, "很好！大声朗读有助于更好地记忆。"},
      {"loud for 1 s, quiet over 3 s", 0.02f, "下次试试大声朗读，这样能帮助你更好地记忆。"},
  };
  Grant();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Drops the previous row's messages, so that its verdict cannot satisfy this row's checks.
    messages.clear();
    // Feeds 1.2 s for a recording of 1 s, so the voice does not run out before the stop.
    Speak(row.level, 1.2);
    recorder->StartRecording(3, u"大");
    StepSeconds(1);
    recorder->StopRecording();
    EXPECT_TRUE(Logged("录音已停止"));
    EXPECT_TRUE(Logged("平均音量: "));
    EXPECT_TRUE(Logged(row.verdict));
    EXPECT_FLOAT_EQ(recorder->CurrentClip()->Length(), 3);
  }
}

TEST_F(EnhancedVoiceRecorderTest, FiftyStoredDropTheOldestAndAnExistingNameIsReplacedInPlace) {
  Grant();
  Store().emplace_back(u"甲", Tiny(u"甲"));
  Store().emplace_back(u"乙", Tiny(u"乙"));
  // The new clip is 1 s long and the seeded one 0.01 s, so the length at index 0 shows that the
  // clip was exchanged while the name kept its place.
  recorder->StartRecording(1, u"甲");
  recorder->StopRecording();
  ASSERT_EQ(Store().size(), 2u);
  EXPECT_EQ(Store()[0].first, u"甲") << "replaced where it stood";
  EXPECT_EQ(Store()[0].second->Length(), 1);
  EXPECT_FALSE(Logged("录音数量达到上限"));

  Store().clear();
  for (int i = 0; i < 50; ++i)
    Store().emplace_back(u"字" + engine::ToUtf16(std::to_string(i)), Tiny(u"字"));
  // Room is made before the name is looked up: 50 entries lose 字0, then 字49 is replaced in place,
  // which leaves 49.
  recorder->StartRecording(1, u"字49");
  recorder->StopRecording();
  EXPECT_EQ(Store().size(), 49u) << "the oldest goes even when the name is stored";
  EXPECT_TRUE(Logged("录音数量达到上限，删除最旧的录音: 字0"));
  EXPECT_EQ(Store()[0].first, u"字1");
  // Brings the list back to 50, 字1 to 字50. The new name then pushes out 字1 and goes to the end, so
  // the count stays at 50 and 字2 leads.
  Store().emplace_back(u"字50", Tiny(u"字"));
  recorder->StartRecording(1, u"新");
  recorder->StopRecording();
  EXPECT_EQ(Store().size(), 50u);
  EXPECT_EQ(Store()[0].first, u"字2");
  EXPECT_EQ(Store().back().first, u"新");
}

TEST_F(EnhancedVoiceRecorderTest, LongClipsAreClampedAndTheStoreStaysUnder64MB) {
  Grant();
  recorder->StartRecording(3600, u"长");
  EXPECT_TRUE(Logged("clip length 3600 s is outside 1..60 s: 60 s"));
  EXPECT_FLOAT_EQ(recorder->CurrentClip()->Length(), 60);
  recorder->StopRecording();
  // Seven more clips make eight recorded in all, and two have to go. As mono floats at 44.1 kHz a
  // minute takes 60 * 44100 * 4 = 10,584,000 bytes, so six come to 63,504,000 and a seventh would
  // pass the limit.
  for (int i = 0; i < 7; ++i) {
    recorder->StartRecording(60, u"长" + engine::ToUtf16(std::to_string(i)));
    recorder->StopRecording();
  }
  size_t bytes = 0;
  for (const auto& [name, clip] : Store()) bytes += clip->MemoryBytes();
  EXPECT_LE(bytes, EnhancedVoiceRecorder::kMaxStoreBytes);
  EXPECT_EQ(Store().size(), 6u) << "six minute-long clips fit";
  EXPECT_EQ(Store().back().first, u"长6");
}

TEST_F(EnhancedVoiceRecorderTest, NoDeviceRaisesAndLeavesAnEarlierRecordingOfTheName) {
  Grant();
  auto kept = Tiny(u"好");
  Store().emplace_back(u"好", kept);
  // With no device in the list the start fails even though the permission is granted.
  mic->SetDevices({});
  EXPECT_THROW(recorder->StartRecording(3, u"好"), RecordingStartFailedException_zandor_20260822);
  EXPECT_FALSE(recorder->isRecording);
  EXPECT_TRUE(Logged("录音启动失败：Microphone.Start 返回 null（权限或设备不可用）"));
  ASSERT_EQ(Store().size(), 1u);
  // Compares the pointers, not the contents: a failed start must leave the very same clip under
  // the name.
  EXPECT_EQ(Store()[0].second, kept);
}

TEST_F(EnhancedVoiceRecorderTest, NoCaptureWithinTheTimeoutRaises) {
  Grant();
  // The device opens but delivers no first samples, so the wait for capture runs into its limit.
  mic->SetFirstBuffer(0);
  EXPECT_THROW(recorder->StartRecording(3, u"慢"), RecordingStartFailedException_zandor_20260822);
  EXPECT_TRUE(Logged("录音启动失败：麦克风 1000ms 内没有开始采集"));
  EXPECT_TRUE(Store().empty());
  // A start that gave up must also have closed the device again, or it would go on capturing with
  // nobody to stop it.
  EXPECT_FALSE(audio->Microphone().IsRecording(""));
}

TEST_F(EnhancedVoiceRecorderTest, ASecondStartLeavesTheRunningRecordingAlone) {
  Grant();
  recorder->StartRecording(3, u"一");
  recorder->StartRecording(3, u"二");
  EXPECT_TRUE(Logged("已经在录音中"));
  // The refused start must not touch the store either: neither a second entry nor a new name on
  // the first.
  ASSERT_EQ(Store().size(), 1u);
  EXPECT_EQ(Store()[0].first, u"一");
}

TEST_F(EnhancedVoiceRecorderTest, MaxVolumeIsZeroInTheFirst127Samples) {
  Grant();
  // Only 100 samples are there right after the start, too few for a volume reading, so the result
  // is 0 although the voice is at 0.5. A further 0.1 s brings thousands more.
  mic->SetFirstBuffer(100);
  Speak(0.5f, 1);
  recorder->StartRecording(3, u"声");
  EXPECT_EQ(recorder->GetMaxVolume(), 0);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(recorder->GetMaxVolume(), 0.5f);
}

TEST_F(EnhancedVoiceRecorderTest, PlaybackByButtonName) {
  Grant();
  int finished = 0;
  zuvo::ListenerId id = recorder->AddOnPlayebackFinished([&] { ++finished; });
  // This name has no recording behind it. The finished event is raised once within the call and
  // once more on the next frame, so listeners must cope with hearing it twice.
  EXPECT_EQ(recorder->PlaybackRecording(u"按钮"), u"");
  EXPECT_EQ(finished, 1);
  Step();
  EXPECT_EQ(finished, 2) << "no clip was playing: finished on the next frame";

  Store().emplace_back(u"字", Tiny(u"字"));
  // A name stored with a null clip is a different case from a name that is not stored; the two are
  // told apart below.
  Store().emplace_back(u"空", nullptr);
  finished = 0;
  // The part before "_hasRecorded" is the key in the store, here 字.
  EXPECT_EQ(recorder->PlaybackRecording(u"字_hasRecorded"), u"");
  EXPECT_TRUE(Logged("重播录音"));
  StepSeconds(0.1);
  EXPECT_TRUE(Logged("播放结束"));
  EXPECT_EQ(finished, 2);
  // A missing name and a null clip give the caller the same text; only the log line says which it
  // was.
  EXPECT_EQ(recorder->PlaybackRecording(u"无_hasRecorded"), u"本录音已经失效");
  EXPECT_TRUE(Logged("无_hasRecorded键值对已被删除"));
  EXPECT_EQ(recorder->PlaybackRecording(u"空_hasRecorded"), u"本录音已经失效");
  EXPECT_TRUE(Logged("空_hasRecorded录音已被删除"));
  // The listener holds a reference to the local counter, so it has to be removed before the test
  // returns.
  recorder->RemoveOnPlayebackFinished(id);
}

TEST_F(EnhancedVoiceRecorderTest, TheMarkerRisesWithTheVoiceAndComesBack) {
  Grant();
  GameObject* marker = GameObject::Create(u"话筒");
  // Height 1 is the resting place that the marker must come back to.
  marker->SetPosition({0, 1, 0});
  auto* live = marker->AddComponent<zuvo::RealtimeMicrophoneInput>();
  live->voiceRecorder.Reset(recorder);
  Step();
  Speak(0.5f, 1);
  recorder->StartRecording(3, u"声");
  StepSeconds(0.2);
  // The marker rises by three times the level: 1 + 0.5 * 3 = 2.5.
  EXPECT_NEAR(marker->Position().y, 1 + 0.5f * 3, 1e-4);
  recorder->StopRecording();
  Step();
  EXPECT_FLOAT_EQ(marker->Position().y, 1);
  recorder->gameObject()->SetName(u"x");
  DestroyImmediate(recorder->gameObject());
  // The line names the recorded text 声, although the object itself is called x by now.
  EXPECT_TRUE(Logged("用户录音了[声]这些字"));
}

}  // namespace
