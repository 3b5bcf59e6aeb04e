/*
 * Exercises AudioSource on a virtual audio system that advances with the engine's frames, so no
 * device or real waiting is involved. Tests start a source, step a known number of frames and then
 * compare the play state, the time and the actual samples of LastMix. Most clips have a constant
 * level, so a sample shows the gain; the ramp clip instead shows the position. Frame counts are
 * chosen on both sides of an end or a start, so that being one frame late or early fails.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "tests/engine/audio/Tones.h"

using namespace engine;
using audiotest::Constant;
using audiotest::MakeClip;

namespace {

// At 44.1 kHz one such frame is 735 output frames of sound.
constexpr double kFrame = 1.0 / 60.0;

// Notes the frame on which its source is first seen stopped from Update.
class StopWatcher : public Component {
 public:
  AudioSource* source = nullptr;
  int64_t stoppedOn = -1;

 protected:
  void Update() override {
    // The negative start value marks "not seen yet", so later frames do not overwrite the first
    // sighting.
    if (stoppedOn < 0 && source && !source->IsPlaying())
      stoppedOn = Engine::Current().Time().FrameCount();
  }
};

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    system = &AudioSystem::Install(engine, AudioBackend::Virtual);
    listener = Log::AddListener([this](const LogMessage& m) { logs.push_back(m.text); });
  }
  void TearDown() override { Log::RemoveListener(listener); }

  // Makes a source on its own object that stays silent until a test calls Play; without an
  // argument it has no clip.
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip = nullptr) {
    GameObject* g = GameObject::Create(u"声源");
    auto* s = g->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    s->SetClip(std::move(clip));
    return s;
  }
  // Left channel of the last frame's mix.
  float Left(size_t frame = 0) const { return system->LastMix().at(2 * frame); }
  // Looks for exact zeros over both channels of the whole last frame.
  bool Silent() const {
    for (float v : system->LastMix())
      if (v != 0.0f) return false;
    return true;
  }

  Engine engine;
  AudioSystem* system = nullptr;
  std::vector<std::string> logs;
  int listener = 0;
};

TEST_F(AudioSourceTest, IsPlayingTurnsFalseOnTheFrameTheClipEnds) {
  struct Row {
    const char* name;
    int rate;
    float pitch;
  } rows[] = {
      {"output rate", 44100, 1.0f},
      {"22.05 kHz, resampled", 22050, 1.0f},
      {"16 kHz, resampled", 16000, 1.0f},
      {"pitch 2 plays in half the time", 44100, 2.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // 1.124 s falls between frames: at pitch 1 it takes 67.44 frames and so ends on the 68th, at
    // pitch 2 it takes 33.72 and ends on the 34th. The small amount taken off before rounding up
    // keeps a length that is a whole number of frames from gaining one.
    AudioSource* s = MakeSource(Constant(1.124, 0.25f, row.rate));
    s->SetPitch(row.pitch);
    auto* watcher = s->gameObject()->AddComponent<StopWatcher>();
    watcher->source = s;
    const int64_t first = engine.Time().FrameCount();
    // The first frame whose time since Play reaches the clip's length (at its speed).
    const int64_t expected = static_cast<int64_t>(std::ceil(1.124 / row.pitch / kFrame - 1e-9));
    s->Play();
    // One frame short of the end the source must still play, and its time must have run at the
    // pitch: 33 frames at pitch 2 are 1.1 s into the clip.
    engine.StepFrames(int(expected - 1), kFrame);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), (expected - 1) * kFrame * row.pitch, 1e-3);
    engine.Step(kFrame);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0.0f);  // rewound
    // Components see it already in that frame's Update.
    EXPECT_EQ(watcher->stoppedOn - first, expected);
    DestroyImmediate(s->gameObject());
  }
}

TEST_F(AudioSourceTest, PauseThenUnPauseResumesFromTheSameTime) {
  AudioSource* s = MakeSource(Constant(2.0, 0.5f));
  s->Play();
  engine.StepFrames(30, kFrame);
  ASSERT_NEAR(s->Time(), 0.5, 1e-6);
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(s->IsPaused());
  // A second of paused frames must neither move the time nor leave sound in the mix.
  engine.StepFrames(60, kFrame);
  EXPECT_NEAR(s->Time(), 0.5, 1e-6);
  EXPECT_TRUE(Silent());
  s->UnPause();
  EXPECT_TRUE(s->IsPlaying());
  engine.StepFrames(15, kFrame);
  EXPECT_NEAR(s->Time(), 0.75, 1e-6);
  EXPECT_FLOAT_EQ(Left(), 0.5f);
  // Play on a paused source goes on from the pause too; on a playing one it restarts.
  s->Pause();
  s->Play();
  // Had Play restarted the paused source, the time would be 0 here.
  EXPECT_NEAR(s->Time(), 0.75, 1e-6);
  s->Play();
  EXPECT_EQ(s->Time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayAtAnOffsetStartsThereInTheSound) {
  // Each sample holds its own time, so the mix tells where playback really is.
  const int rate = 44100;
  auto ramp = MakeClip(1.124, rate, 1, [](int f, int) { return f / 44100.0f; });
  struct Row {
    const char* name;
    void (*start)(AudioSource*);
  } rows[] = {
      {"PlayFrom", [](AudioSource* s) { s->PlayFrom(0.78); }},
      {"SetTime then Play",
       [](AudioSource* s) {
         s->SetTime(0.78);
         s->Play();
       }},
      {"SetTimeSamples then Play",
       [](AudioSource* s) {
         // 34398 samples at 44.1 kHz are 0.78 s, the same offset as in the other rows.
         s->SetTimeSamples(34398);
         s->Play();
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    AudioSource* s = MakeSource(ramp);
    row.start(s);
    EXPECT_NEAR(s->Time(), 0.78, 1e-4);
    engine.Step(kFrame);
    // The first sample in the mix must already carry the offset, so the sound itself starts there
    // and not just the reported time.
    EXPECT_NEAR(Left(0), 0.78f, 1e-4);
    EXPECT_NEAR(s->Time(), 0.78 + kFrame, 1e-4);
    // 1.124 - 0.78 = 0.344 s left: 21 frames (0.35 s) end it.
    engine.StepFrames(19, kFrame);
    EXPECT_TRUE(s->IsPlaying());
    engine.Step(kFrame);
    EXPECT_FALSE(s->IsPlaying());
    DestroyImmediate(s->gameObject());
  }
}

TEST_F(AudioSourceTest, AScheduledEndCutsTheClipAtThatAudioTime) {
  AudioSource* s = MakeSource(Constant(1.124, 0.5f));
  // Moves the audio clock away from the start, so that an end time mistaken for a position in the
  // clip would show.
  engine.StepFrames(10, kFrame);
  s->Play();
  s->SetScheduledEndTime(system->DspTime() + 0.7);
  // 41 frames are 0.683 s, just short of the cut at 0.7 s.
  engine.StepFrames(41, kFrame);
  EXPECT_TRUE(s->IsPlaying());
  engine.Step(kFrame);  // 42 frames = 0.7 s
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->Time(), 0.0f);
  // Play clears the cut; a cut asked for while nothing plays is ignored.
  s->Play();
  // One second is past the old cut at 0.7 s but before the clip's own end, so playing on shows
  // that the cut was cleared.
  engine.StepFrames(60, kFrame);
  EXPECT_TRUE(s->IsPlaying());
  s->Stop();
  s->SetScheduledEndTime(system->DspTime() + 0.1);
  s->Play();
  // Half a second goes well past the requested 0.1 s, so the cut asked for on the stopped source
  // had no effect.
  engine.StepFrames(30, kFrame);
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PlayScheduledWaitsForTheAudioClock) {
  AudioSource* s = MakeSource(Constant(1.0, 0.5f));
  s->PlayScheduled(system->DspTime() + 0.5);
  EXPECT_TRUE(s->IsPlaying());  // scheduled counts as playing
  // 30 frames cover exactly the half second of waiting, all of it silent. The next frame has the
  // sound from its first sample.
  engine.StepFrames(30, kFrame);
  EXPECT_TRUE(Silent());
  EXPECT_EQ(s->Time(), 0.0f);
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(Left(0), 0.5f);
  EXPECT_NEAR(s->Time(), kFrame, 1e-6);
}

TEST_F(AudioSourceTest, LoopingKeepsPlayingAndWrapsTime) {
  AudioSource* s = MakeSource(Constant(0.5, 0.5f));
  s->SetLoop(true);
  s->Play();
  engine.StepFrames(40, kFrame);  // 0.6667 s
  EXPECT_TRUE(s->IsPlaying());
  // 0.6667 s less one full pass of 0.5 s leaves 0.1667 s.
  EXPECT_NEAR(s->Time(), 40 * kFrame - 0.5, 1e-6);
  // Turning the loop off does not stop the sound at once; the pass under way is played out. It
  // began at frame 30 and ends at frame 60, and the steps below stop at 50, 51 and 60.
  s->SetLoop(false);
  engine.StepFrames(10, kFrame);  // reaches 0.5 s again at 60 frames
  EXPECT_TRUE(s->IsPlaying());
  engine.Step(kFrame);
  EXPECT_TRUE(s->IsPlaying());
  engine.StepFrames(9, kFrame);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayOverTheClipAndDoNotCountAsPlaying) {
  AudioSource* s = MakeSource(Constant(1.0, 0.25f));
  s->SetVolume(0.5f);
  auto shot = Constant(0.25, 0.5f);
  // A shot's own scale multiplies with the source volume. With shots of level 0.5 at scales 1 and
  // 0.5, the first mix is 0.5 x (0.5 + 0.25) = 0.375; the clip then adds its 0.25 inside the
  // brackets.
  s->PlayOneShot(shot, 1.0f);
  s->PlayOneShot(shot, 0.5f);
  EXPECT_FALSE(s->IsPlaying());
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(Left(), 0.5f * (0.5f + 0.25f));
  s->Play();
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(Left(), 0.5f * (0.5f + 0.25f + 0.25f));
  EXPECT_EQ(s->OneShotCount(), 2);
  // Together with the two steps before, the shots have had 16 frames, and 0.25 s is 15. The last
  // mix therefore holds the clip alone.
  engine.StepFrames(14, kFrame);  // 0.25 s: the shots are done, the clip goes on
  EXPECT_EQ(s->OneShotCount(), 0);
  EXPECT_FLOAT_EQ(Left(), 0.5f * 0.25f);
  s->PlayOneShot(shot);
  s->Stop();  // ends the shots too
  EXPECT_EQ(s->OneShotCount(), 0);
  logs.clear();
  s->PlayOneShot(nullptr);
  EXPECT_EQ(logs, (std::vector<std::string>{"[AudioSource] PlayOneShot without a clip"}));
}

TEST_F(AudioSourceTest, AMissingClipIsLoggedOnceAndPlayIsASilentNoOp) {
  engine.Assets().SetRoot(audiotest::FixtureDir());
  AudioSource* s = MakeSource(Constant(1.0, 0.5f));
  // A good clip plays first, so the missing one has to stop it as well as stay silent itself.
  s->Play();
  engine.Step(kFrame);
  logs.clear();
  // Load gives null for the missing path and logs it once. The calls that follow on a source
  // without a clip must add no message of their own, or the comparison of the whole log fails.
  s->SetClip(engine.Assets().Load<AudioClip>("音频/拼音表/没有0"));
  s->Play();
  s->PlayFrom(0.5);
  s->SetTime(0.0);
  engine.StepFrames(5, kFrame);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->Time(), 0.0f);
  EXPECT_TRUE(Silent());
  EXPECT_EQ(logs, (std::vector<std::string>{"[Assets] no asset at 音频/拼音表/没有0"}));
}

TEST_F(AudioSourceTest, SetClipStopsAndRewinds) {
  auto a = Constant(1.0, 0.5f);
  AudioSource* s = MakeSource(a);
  s->Play();
  engine.StepFrames(10, kFrame);
  // Setting the same clip again still stops and rewinds; it is not skipped as unchanged.
  s->SetClip(a);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ASeekPastTheEndIsClampedAndTheClipEndsAtOnce) {
  AudioSource* s = MakeSource(Constant(1.0, 0.5f));
  logs.clear();
  // The clip is one second long, so the time is held at 1.0 and the log gets a message.
  s->SetTime(1.2);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(logs[0].starts_with("[AudioSource] time 1.2")) << logs[0];
  EXPECT_FLOAT_EQ(s->Time(), 1.0f);
  s->Play();
  // Play is accepted at the very end, and the state changes with the next frame, which has nothing
  // left to sound.
  EXPECT_TRUE(s->IsPlaying());
  engine.Step(kFrame);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(Silent());
}

TEST_F(AudioSourceTest, ADisabledSourceCannotPlayAndDisablingStopsIt) {
  AudioSource* s = MakeSource(Constant(1.0, 0.5f));
  s->Play();
  // Deactivating the object stops its source at once, without a frame in between.
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  logs.clear();
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "[AudioSource] Play on 声源: the source is disabled or its object inactive");
  s->gameObject()->SetActive(true);
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  // A destroyed source leaves the mix at the end of the frame.
  Destroy(s->gameObject());
  // Destroy takes effect at the end of this frame, so the mix made during it may still hold the
  // sound. The second step gives the first mix that must be silent.
  engine.Step(kFrame);
  EXPECT_EQ(system->SourceCount(), 0u);
  engine.Step(kFrame);
  EXPECT_TRUE(Silent());
}

TEST_F(AudioSourceTest, VolumeAndMuteScaleTheSoundButNotTheTime) {
  AudioSource* s = MakeSource(Constant(1.0, 0.5f));
  s->SetVolume(1.5f);  // clamped
  EXPECT_EQ(s->Volume(), 1.0f);
  s->SetVolume(0.25f);
  s->Play();
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(Left(), 0.125f);
  s->SetMute(true);
  engine.Step(kFrame);
  EXPECT_TRUE(Silent());
  // The muted frame counts like the other: both move the time on.
  EXPECT_NEAR(s->Time(), 2 * kFrame, 1e-6);
}

TEST_F(AudioSourceTest, StereoClipsKeepTheirChannels) {
  // The callback gets the frame and the channel, 0 for left and 1 for right. Different signs would
  // reveal swapped or blended channels.
  AudioSource* s =
      MakeSource(MakeClip(1.0, 44100, 2, [](int, int c) { return c ? -0.5f : 0.25f; }));
  s->Play();
  engine.Step(kFrame);
  EXPECT_FLOAT_EQ(system->LastMix()[0], 0.25f);
  EXPECT_FLOAT_EQ(system->LastMix()[1], -0.5f);
}

TEST_F(AudioSourceTest, ResampledClipsAreInterpolatedAcrossTheirEnd) {
  struct Row {
    const char* name;
    bool loop;
    std::vector<float> expected;  // left channel of the first 10 output frames
  } rows[] = {
      {"looping: the last frame leads back to the first",
       true,
       {0, .05f, .1f, .15f, .2f, .25f, .3f, .15f, 0, .05f}},
      {"once: the last frame holds, then silence",
       false,
       {0, .05f, .1f, .15f, .2f, .25f, .3f, .3f, 0, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Four frames at half the output rate: each lasts two output frames.
    AudioSource* s = MakeSource(AudioClip::FromSamples(u"c", {0, .1f, .2f, .3f}, 1, 22050));
    s->SetLoop(row.loop);
    s->Play();
    engine.Step(kFrame);
    for (size_t i = 0; i < row.expected.size(); ++i)
      EXPECT_NEAR(Left(i), row.expected[i], 1e-6) << "frame " << i;
    // The clip lasts eight output frames, far less than one engine frame, so the single pass is
    // over by now.
    EXPECT_EQ(s->IsPlaying(), row.loop);
    DestroyImmediate(s->gameObject());
  }
}

TEST_F(AudioSourceTest, SpectrumPeaksAtTheTonesBin) {
  // 512 bins over 1024 samples at 44.1 kHz: bin k is k x 43.07 Hz.
  const double hz = 40 * 44100.0 / 1024;
  AudioSource* s = MakeSource(MakeClip(2.0, 44100, 1, [hz](int f, int) {
    return 0.8f * float(std::sin(2 * std::numbers::pi * hz * f / 44100));
  }));
  std::vector<float> bins(512);
  s->GetSpectrumData(bins, 0, FftWindow::Blackman);  // starts keeping the output
  s->Play();
  // Six frames give 4410 samples, more than the 1024 the spectrum needs, so the kept output is
  // full of the tone.
  engine.StepFrames(6, kFrame);
  s->GetSpectrumData(bins, 0, FftWindow::Blackman);
  auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
  EXPECT_EQ(peak, 40);
  // A sine of amplitude 0.8 shows up as half of that in its bin, and a bin far away stays close to
  // zero.
  EXPECT_NEAR(bins[40], 0.4f, 0.02f);
  EXPECT_LT(bins[100], 0.01f);
  logs.clear();
  // 100 is not a power of two, and asking for that many bins logs a message.
  std::vector<float> odd(100);
  s->GetSpectrumData(odd, 0, FftWindow::Blackman);
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(AudioSourceTest, ATemplateSourcePlaysOnAwakeWithItsFields) {
  engine.Assets().SetRoot(audiotest::FixtureDir());
  // Registering comes before Parse, which has to find the type by the name "AudioSource".
  AudioSystem::RegisterComponents();
  auto json = nlohmann::json::parse(R"({
    "name": "播放器",
    "components": [{"type": "AudioSource", "clip": "你好", "volume": 0.5, "loop": true,
                    "outputAudioMixerGroup": {"mixer": "音量放大器", "group": "计时器"}}]
  })");
  std::string error;
  auto proto = Prototype::Parse(json, "player.json", error);
  ASSERT_TRUE(proto) << error;
  // An unknown field or a failed reference should leave a warning, so an empty list says that the
  // whole template was understood.
  EXPECT_TRUE(proto->Warnings().empty());
  GameObject* g = Instantiate(proto->Root());
  auto* s = g->GetComponent<AudioSource>();
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->Clip());
  EXPECT_EQ(s->Clip()->Path(), "你好");
  EXPECT_TRUE(s->Loop());
  EXPECT_EQ(s->Volume(), 0.5f);
  ASSERT_TRUE(s->OutputAudioMixerGroup());
  EXPECT_EQ(s->OutputAudioMixerGroup()->Name(), u"计时器");
  EXPECT_TRUE(s->IsPlaying());  // playOnAwake is on by default
  auto* proto_source = proto->Root()->GetComponent<AudioSource>();
  EXPECT_FALSE(proto_source->IsPlaying());  // prototypes never play
  // Writes the group field back through the registered type and expects the same mixer and group
  // as in the template. The group has to remember its mixer's content path for this.
  const ComponentType& type = *ComponentType::Find("AudioSource");
  for (auto& field : type.Fields()) {
    if (field.name != "outputAudioMixerGroup") continue;
    EXPECT_EQ(field.write(*s), nlohmann::json({{"mixer", "音量放大器"}, {"group", "计时器"}}));
  }
}

// A one-shot at a point lives on its own object until the clip has played, whatever the time
// scale; without a clip nothing is made.
TEST_F(AudioSourceTest, PlayClipAtPointMakesAnObjectThatGoesWhenTheClipEnds) {
  EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0}), nullptr);
  // 22,050 samples at 44.1 kHz last half a second.
  auto clip = AudioClip::FromSamples(u"beep", std::vector<float>(44100 / 2, 0.5f), 1, 44100);
  engine.Time().SetTimeScale(0.5f);
  AudioSource* source = AudioSource::PlayClipAtPoint(clip, {1, 2, 0}, 0.5f);
  ASSERT_TRUE(source);
  // Ref turns false when its object is destroyed, so it can be asked after the end. The raw source
  // pointer must not be used by then.
  Ref<GameObject> object(source->gameObject());
  EXPECT_EQ(object->Name(), u"One shot audio");
  EXPECT_EQ(object->Position(), (Vec3{1, 2, 0}));
  engine.StepSeconds(0.1, kFrame);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(Silent());
  // The two steps come to 0.6 s against a clip of 0.5 s. The object has to be gone although the
  // time scale is one half, so its life follows the sound and not the scaled time.
  engine.StepSeconds(0.5, kFrame);
  EXPECT_FALSE(object);
}

}  // namespace
