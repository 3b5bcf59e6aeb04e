/*
 * Checks mixer groups: how they are loaded and looked up, how their volumes combine, and which
 * mixer files are refused. The sound tests route a source with a constant level through a group,
 * step the engine one frame and read the first samples of LastMix, where the value is simply the
 * level times the gains on the way to Master. The virtual backend lets them do this without a
 * sound device.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/Tones.h"

using namespace engine;

namespace {

class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    engine.Assets().SetRoot(audiotest::FixtureDir());
    system = &AudioSystem::Install(engine, AudioBackend::Virtual);
    listener = Log::AddListener([this](const LogMessage& m) { logs.push_back(m.text); });
  }
  void TearDown() override { Log::RemoveListener(listener); }
  // Starts a source at a constant level. Play on awake is turned off first, so the sound starts
  // with the explicit Play, after clip and group are set.
  AudioSource* Playing(std::shared_ptr<AudioMixerGroup> group, float level = 0.5f) {
    auto* s = GameObject::Create(u"s")->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    s->SetClip(audiotest::Constant(2.0, level));
    s->SetOutputAudioMixerGroup(std::move(group));
    s->Play();
    return s;
  }
  Engine engine;
  AudioSystem* system = nullptr;
  std::vector<std::string> logs;
  int listener = 0;
};

TEST_F(AudioMixerTest, TheContentMixerHasTheFourGroupsUnderMaster) {
  auto mixer = engine.Assets().Load<AudioMixer>("音量放大器");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->Master()->Name(), u"Master");
  for (const char16_t* name : {u"配音", u"计时器", u"背景音", u"音效"}) {
    auto groups = mixer->FindMatchingGroups(name);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->Name(), name);
    EXPECT_EQ(groups[0]->Parent(), mixer->Master());
    EXPECT_EQ(groups[0]->MixerPath(), "音量放大器");
  }
  // A group is found by its full path from Master or by the tail of it. The tail must begin at a
  // whole name: "效/按钮" below ends the same path as text but starts inside a name, so it finds
  // nothing.
  EXPECT_EQ(mixer->FindGroup(u"Master/音效/按钮")->Name(), u"按钮");
  EXPECT_EQ(mixer->FindGroup(u"音效/按钮")->Name(), u"按钮");
  EXPECT_FALSE(mixer->FindGroup(u"效/按钮"));
  EXPECT_FALSE(mixer->FindGroup(u"没有"));
  // An empty search text matches no group, rather than all of them.
  EXPECT_TRUE(mixer->FindMatchingGroups(u"").empty());
}

TEST_F(AudioMixerTest, AGroupsVolumeScalesWhatIsRoutedToIt) {
  auto mixer = engine.Assets().Load<AudioMixer>("音量放大器");
  ASSERT_TRUE(mixer);
  struct Row {
    const char* name;
    const char16_t* group;
    float gain;
  } rows[] = {
      {"0 dB", u"配音", 1.0f},          {"-6 dB", u"计时器", 0.501187f},
      {"-12 dB", u"背景音", 0.251189f}, {"child of a 0 dB group at -6.02 dB", u"按钮", 0.5f},
      {"no group", nullptr, 1.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    AudioSource* s = Playing(row.group ? mixer->FindGroup(row.group) : nullptr);
    engine.Step(1.0 / 60);
    EXPECT_NEAR(system->LastMix()[0], 0.5f * row.gain, 1e-5);
    EXPECT_NEAR(system->LastMix()[1], 0.5f * row.gain, 1e-5);
    // The source has to go at once, or its sound would be added to the next row's mix.
    DestroyImmediate(s->gameObject());
  }
}

TEST_F(AudioMixerTest, VolumeChangesApplyFromTheNextFrameDownTheTree) {
  auto mixer = AudioMixer::Create();
  auto effects = mixer->AddGroup(u"音效");
  auto buttons = mixer->AddGroup(u"按钮", effects);
  Playing(buttons);
  engine.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(system->LastMix()[0], 0.5f);
  effects->SetVolume(0.5f);
  buttons->SetVolume(0.5f);
  engine.Step(1.0 / 60);
  // The level 0.5 passes through both groups at 0.5 each: 0.5 x 0.5 x 0.5 = 0.125.
  EXPECT_NEAR(system->LastMix()[0], 0.125f, 1e-6);
  mixer->Master()->SetVolumeDb(AudioMixerGroup::kSilentDb);
  engine.Step(1.0 / 60);
  // Silence at Master is an exact zero, not a very small gain, so the comparison is exact.
  EXPECT_EQ(system->LastMix()[0], 0.0f);
  logs.clear();
  buttons->SetVolumeDb(40);
  // 40 dB is brought down to the limit of 20 dB, with one message in the log.
  EXPECT_EQ(buttons->VolumeDb(), 20.0f);
  EXPECT_EQ(logs.size(), 1u);
  EXPECT_FALSE(mixer->AddGroup(u"音效"));  // names are unique
}

TEST_F(AudioMixerTest, BadMixerFilesAreRefusedWithTheReason) {
  struct Row {
    const char* name;
    const char* json;
    const char* reason;
  } rows[] = {
      {"no groups", R"({})", "a mixer needs a \"groups\" array"},
      {"group without a name", R"({"groups": [{"volume": 0}]})", "groups[0] needs a \"name\""},
      {"parent listed later", R"({"groups": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
       "groups[0].parent b is not a group listed before it"},
      {"duplicate", R"({"groups": [{"name": "a"}, {"name": "a", "parent": "Master"}]})",
       "groups[1]: group name a appears twice"},
      {"volume as text", R"({"groups": [{"name": "a", "volume": "loud"}]})",
       "groups[0].volume is not a number (dB)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    EXPECT_FALSE(AudioMixer::FromJson(nlohmann::json::parse(row.json), error));
    EXPECT_EQ(error, row.reason);
  }
  logs.clear();
  // The same checks reached through the assets: the reason must arrive in the log, and the load
  // gives null.
  EXPECT_FALSE(engine.Assets().Load<AudioMixer>("orphan"));
  EXPECT_FALSE(engine.Assets().Load<AudioMixer>("truncated"));
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[0].find("parent nowhere is not a group"), std::string::npos) << logs[0];
  EXPECT_NE(logs[1].find("not valid JSON"), std::string::npos) << logs[1];
}

TEST_F(AudioMixerTest, GroupsOutliveAnUnloadedMixer) {
  auto mixer = engine.Assets().Load<AudioMixer>("音量放大器");
  auto voice = mixer->FindGroup(u"计时器");
  AudioSource* s = Playing(voice);
  // After Unload and reset, the test's own pointer and the source still hold the group.
  engine.Assets().Unload(mixer.get());
  mixer.reset();
  engine.Step(1.0 / 60);
  // The gain still applies without the mixer, and so does the path through Master. What is lost is
  // the mixer's content path, which becomes empty.
  EXPECT_NEAR(system->LastMix()[0], 0.5f * 0.501187f, 1e-5);
  EXPECT_EQ(s->OutputAudioMixerGroup()->PathName(), u"Master/计时器");
  EXPECT_EQ(voice->MixerPath(), "");
}

}  // namespace
