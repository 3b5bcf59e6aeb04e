#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/VirtualMicrophone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/Tones.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    listener = Log::AddListener([this](const LogMessage& m) { logs.push_back(m.text); });
  }
  void TearDown() override { Log::RemoveListener(listener); }
  AudioSource* Playing(double seconds, float level = 0.5f) {
    auto* s = GameObject::Create(u"s")->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    s->SetClip(audiotest::Constant(seconds, level));
    s->Play();
    return s;
  }
  std::vector<std::string> logs;
  int listener = 0;
};

TEST_F(AudioSystemTest, AnEngineWithoutOneGetsAVirtualSystemOnFirstUse) {
  Engine engine;
  AudioSystem& system = AudioSystem::For(engine);
  EXPECT_EQ(system.Backend(), AudioBackend::Virtual);
  EXPECT_EQ(&AudioSystem::Current(), &system);
  EXPECT_EQ(&AudioSystem::For(engine), &system);
  EXPECT_FALSE(system.HasDevice());
  EXPECT_TRUE(logs.empty());
  // Installing the backend in use keeps its microphone and what was fed to it.
  VirtualMicrophone* mic = system.VirtualMic();
  mic->Feed(std::vector<float>(100, 0.5f));
  EXPECT_EQ(&AudioSystem::Install(engine, AudioBackend::Virtual), &system);
  EXPECT_EQ(system.VirtualMic(), mic);
  EXPECT_EQ(mic->Pending(), 100u);
  {
    Engine other;  // each engine has its own
    EXPECT_NE(&AudioSystem::Current(), &system);
  }
  EXPECT_EQ(&AudioSystem::Current(), &system);
}

TEST_F(AudioSystemTest, AutoWithoutASoundCardRunsSilentWithOneLogLine) {
  // Tests run with SDL_AUDIODRIVER=dummy, and this machine has no sound card either way.
  Engine engine;
  AudioSystem& system = AudioSystem::Install(engine, AudioBackend::Auto);
  EXPECT_EQ(system.Backend(), AudioBackend::Auto);
  EXPECT_FALSE(system.HasDevice());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(logs[0].starts_with("[AudioSystem] no audio device (")) << logs[0];
  EXPECT_TRUE(logs[0].ends_with("); running silent")) << logs[0];
  EXPECT_TRUE(system.OutputDescription().starts_with("dummy")) << system.OutputDescription();
  // Timing is the virtual one: the clip ends on the frame whose time reaches it.
  AudioSource* s = Playing(1.124);
  engine.StepFrames(67, kFrame);
  EXPECT_TRUE(s->IsPlaying());
  engine.Step(kFrame);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(system.Microphone().Devices().empty());  // the dummy driver's capture is not a mic
  std::string error;
  EXPECT_TRUE(system.ResetOutput(error)) << error;
  EXPECT_EQ(system.ResetCount(), 1);
  // Switching back keeps the sources.
  s->Play();
  AudioSystem::Install(engine, AudioBackend::Virtual);
  engine.Step(kFrame);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_FLOAT_EQ(system.LastMix()[0], 0.5f);
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(AudioSystemTest, TheAudioClockFollowsUnscaledTime) {
  Engine engine;
  AudioSystem& system = AudioSystem::Install(engine, AudioBackend::Virtual);
  AudioSource* s = Playing(3.0);
  engine.Time().SetTimeScale(0.0f);  // slow motion does not slow sound
  engine.StepFrames(60, kFrame);
  EXPECT_EQ(system.DspFrames(), 44100);
  EXPECT_NEAR(system.DspTime(), 1.0, 1e-9);
  EXPECT_NEAR(s->Time(), 1.0, 1e-6);
  EXPECT_EQ(system.LastMix().size(), 735u * 2);
  // An uneven frame mixes its exact share; the total never drifts.
  engine.Step(0.0123);
  engine.Step(0.0077);
  EXPECT_EQ(system.DspFrames(), 44100 + 882);
}

TEST_F(AudioSystemTest, ALongStallMovesSoundOnButMixesAtMostASecondForTheOutput) {
  Engine engine;
  AudioSystem& system = AudioSystem::Install(engine, AudioBackend::Virtual);
  AudioSource* looping = Playing(2.0);
  looping->SetLoop(true);
  AudioSource* once = Playing(2.0);
  engine.Step(5.0);
  EXPECT_EQ(system.DspFrames(), 5 * 44100);
  EXPECT_NEAR(looping->Time(), 1.0, 1e-6);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_EQ(system.LastMix().size(), 44100u * 2);
}

TEST_F(AudioSystemTest, MasterVolumeScalesEverything) {
  Engine engine;
  AudioSystem& system = AudioSystem::Install(engine, AudioBackend::Virtual);
  Playing(1.0, 0.5f);
  Playing(1.0, 0.25f);
  system.SetVolume(0.5f);
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(system.LastMix()[0], 0.375f);
  system.SetVolume(7.0f);
  EXPECT_EQ(system.Volume(), 1.0f);
}

TEST_F(AudioSystemTest, SourcesThatDieWithTheEngineLeaveNothingBehind) {
  auto engine = std::make_unique<Engine>();
  AudioSystem::Install(*engine, AudioBackend::Virtual);
  AudioSource* s = Playing(1.0);
  DontDestroyOnLoad(s->gameObject());
  engine->Step(kFrame);
  engine.reset();  // sources go with the scene contents, then the audio system with the hooks
  Engine next;
  EXPECT_EQ(AudioSystem::For(next).SourceCount(), 0u);
}

}  // namespace
