/*
 * Checks that the engine's microphone turns samples fed to a virtual device into a clip as engine
 * time passes. A test feeds samples, starts a recording, steps the engine, then compares the clip,
 * the position and the logged lines. The audio system and the virtual device belong to the
 * fixture's engine, so timing depends on the stepped seconds and not on hardware. Samples meant
 * for the start of a clip must be fed before Start, or while the device opens.
 */
#include "engine/audio/Microphone.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VirtualMicrophone.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/Tones.h"

using namespace engine;
using audiotest::Sine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class MicrophoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    // The virtual backend goes in before the log listener, so lines logged by the installation do
    // not end up in logs.
    system = &AudioSystem::Install(engine, AudioBackend::Virtual);
    mic = system->VirtualMic();
    listener = Log::AddListener([this](const LogMessage& m) { logs.push_back(m.text); });
  }
  void TearDown() override { Log::RemoveListener(listener); }
  Microphone& Mic() { return system->Microphone(); }

  Engine engine;
  AudioSystem* system = nullptr;
  VirtualMicrophone* mic = nullptr;
  std::vector<std::string> logs;
  int listener = 0;
};

TEST_F(MicrophoneTest, ATwoSecondRecordingHoldsTheFedSamples) {
  ASSERT_TRUE(mic);
  auto fed = Sine(2 * 44100, 220, 44100);
  mic->Feed(fed);
  EXPECT_EQ(Mic().Devices(), (std::vector<std::string>{"Virtual Microphone"}));
  auto clip = Mic().Start("", false, 2, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Samples(), 2 * 44100);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frequency(), 44100);
  EXPECT_TRUE(Mic().IsRecording(""));
  EXPECT_EQ(Mic().GetPosition(""), 1024);  // the device's first buffer arrives at once
  // The first 1,024 frames count towards the elapsed second instead of adding to it: after 1.0 s
  // the position is 44,100, not 45,124.
  engine.StepSeconds(1.0, kFrame);
  EXPECT_EQ(Mic().GetPosition("Virtual Microphone"), 44100);
  engine.StepSeconds(1.0, kFrame);
  // Full: a recording without looping ends by itself.
  EXPECT_FALSE(Mic().IsRecording(""));
  EXPECT_EQ(Mic().GetPosition(""), 0);
  EXPECT_EQ(clip->Data(), fed);
}

TEST_F(MicrophoneTest, AFedWavFileIsRecordedAndTheRestStaysSilent) {
  const std::string file = audiotest::FixtureDir() + "/ma1.wav";
  ASSERT_TRUE(mic->FeedFile(file));
  std::string error;
  auto wav = AudioDecoder::DecodeFile(file, error);
  ASSERT_TRUE(wav) << error;
  ASSERT_EQ(wav->Frequency(), 22050);
  // Recorded at the file's own rate, the clip starts with the file's samples exactly.
  auto clip = Mic().Start("", false, 1, 22050);
  ASSERT_TRUE(clip);
  engine.StepSeconds(1.0, kFrame);
  const int n = wav->Samples();
  // Without a tail left over in the clip, the first loop would read past its end or the second
  // would check nothing.
  ASSERT_LT(n, clip->Samples());
  for (int i = 0; i < n; ++i) ASSERT_EQ(clip->Data()[i], wav->Data()[i]) << "frame " << i;
  for (int i = n; i < clip->Samples(); ++i) ASSERT_EQ(clip->Data()[i], 0.0f) << "frame " << i;
}

TEST_F(MicrophoneTest, EndingEarlyKeepsTheClipAtFullLengthWithSilenceAfter) {
  // Three seconds are fed but only one is recorded before End, so the zeros found later come from
  // stopping, not from a feed that ran dry.
  mic->Feed(std::vector<float>(44100 * 3, 0.25f));
  auto clip = Mic().Start("", false, 3, 44100);
  engine.StepSeconds(1.0, kFrame);
  Mic().End("");
  EXPECT_FALSE(Mic().IsRecording(""));
  EXPECT_EQ(clip->Samples(), 3 * 44100);
  EXPECT_EQ(clip->Data()[44100 - 1], 0.25f);
  EXPECT_EQ(clip->Data()[44100], 0.0f);
  EXPECT_EQ(clip->Data().back(), 0.0f);
  engine.StepSeconds(1.0, kFrame);
  EXPECT_EQ(clip->Data()[44100], 0.0f);  // nothing more is written after End
}

TEST_F(MicrophoneTest, ALoopingRecordingWrapsAndOverwrites) {
  std::vector<float> fed(44100 * 2);
  for (size_t i = 0; i < fed.size(); ++i) fed[i] = i < 44100 ? 0.1f : 0.2f;
  mic->Feed(fed);
  auto clip = Mic().Start("", true, 1, 44100);
  // 1.5 s is 66,150 frames in a clip of 44,100, so writing wraps once and stands at 66,150 -
  // 44,100 = 22,050. Frames below that hold the second level, those from there on the first.
  engine.StepSeconds(1.5, kFrame);
  EXPECT_TRUE(Mic().IsRecording(""));
  EXPECT_EQ(Mic().GetPosition(""), 22050);
  EXPECT_EQ(clip->Data()[0], 0.2f);  // the second second, written over the first
  EXPECT_EQ(clip->Data()[22049], 0.2f);
  EXPECT_EQ(clip->Data()[22050], 0.1f);  // still the first second
}

TEST_F(MicrophoneTest, BadStartsGiveNullAndALogLine) {
  struct Row {
    const char* name;
    std::vector<std::string> devices;
    const char* device;
    int seconds, frequency;
    const char* log;
  } rows[] = {
      {"no microphone", {}, "", 2, 44100, "[Microphone] no microphone device"},
      {"unknown name", {"A"}, "B", 2, 44100, "[Microphone] no microphone named B"},
      {"zero seconds",
       {"A"},
       "",
       0,
       44100,
       "[Microphone] recording length 0 s is outside 1..3600 s"},
      {"frequency too low",
       {"A"},
       "A",
       2,
       500,
       "[Microphone] recording frequency 500 Hz is outside 1000..192000 Hz"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    mic->SetDevices(row.devices);
    // Cleared after the device list changes, so that the exact comparison below sees just what
    // Start logs.
    logs.clear();
    EXPECT_FALSE(Mic().Start(row.device, false, row.seconds, row.frequency));
    EXPECT_EQ(logs, (std::vector<std::string>{row.log}));
    EXPECT_FALSE(Mic().IsRecording(row.device));
    EXPECT_EQ(Mic().GetPosition(row.device), 0);
  }
}

TEST_F(MicrophoneTest, StartingAgainLeavesTheRunningRecordingAlone) {
  auto first = Mic().Start("", false, 2, 44100);
  engine.StepSeconds(0.5, kFrame);
  logs.clear();
  // The second call asks for another length and rate, yet gets the running clip back; the open
  // count of 1 shows that the device was not reopened.
  auto second = Mic().Start("", false, 5, 16000);
  EXPECT_EQ(second, first);
  EXPECT_EQ(logs,
            (std::vector<std::string>{
                "[Microphone] Virtual Microphone is already recording; its recording goes on"}));
  EXPECT_EQ(Mic().GetPosition(""), 22050);
  EXPECT_EQ(mic->OpenCount(), 1);
}

TEST_F(MicrophoneTest, AnUnpluggedDeviceEndsItsRecording) {
  mic->SetDevices({"USB", "Built-in"});
  auto clip = Mic().Start("Built-in", false, 2, 44100);
  ASSERT_TRUE(clip);
  EXPECT_FALSE(Mic().IsRecording("USB"));
  EXPECT_TRUE(Mic().IsRecording("Built-in"));
  mic->SetDevices({"USB"});
  // The list has already changed when the log is cleared, so the line checked below was written
  // during the step, which is when the loss is noticed.
  logs.clear();
  engine.Step(kFrame);
  EXPECT_EQ(logs,
            (std::vector<std::string>{"[Microphone] Built-in went away; its recording ends"}));
  EXPECT_FALSE(mic->IsOpen("Built-in"));
}

// Each recording hears what the open listener feeds when its device opens, and nothing left of
// an earlier feed (how a scripted run gives each recording its own sound).
TEST_F(MicrophoneTest, TheOpenListenerFeedsEachRecordingAfresh) {
  mic->Feed(Sine(44100, 220, 44100));  // stale: dropped by the listener's Clear
  int opens = 0;
  mic->SetOpenListener([&](const std::string& device) {
    mic->Clear(device);
    // The first open leaves the device with no samples and the second supplies a tone of amplitude
    // 0.5, so the peak passes 0.1 in round two alone.
    if (++opens == 2) mic->Feed(Sine(44100, 440, 44100), 0, device);
  });
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    auto clip = Mic().Start("", false, 1, 44100);
    ASSERT_TRUE(clip);
    // Stepping 0.1 s past the clip's length lets the recording end by itself; were it still
    // running, the next Start would return the same clip and the device would not open again.
    engine.StepSeconds(1.1, kFrame);
    float peak = 0;
    for (float v : clip->Data()) peak = std::max(peak, std::fabs(v));
    EXPECT_EQ(peak > 0.1f, n == 2);
  }
  EXPECT_EQ(opens, 2);
}

}  // namespace
