/*
 * Checks the five sound channels that the manager keeps as AudioSource components on the state
 * object: their order, mixer groups and first settings, how lost ones are made again, and how
 * narration and clicks play over them. The fixture points the engine at an asset root holding the
 * mixer before the manager is first asked for. Playback moves on as the tests step the engine, so
 * play positions and one-shot counts depend on the steps taken before they are read.
 */
#include "core/AudioManager.h"

#include "core/HZuvo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "core/HZuvoTimer.h"
#include "tests/core/FacadeFixture.h"

using namespace engine;
using zuvo::AudioManager;

namespace {

class AudioManagerTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/audio");  // holds the app's mixer
  }
  // Mono at 44100 samples a second, so 1.5 s makes 66150 samples; a fraction of a sample is
  // dropped.
  static std::shared_ptr<AudioClip> Clip(const char16_t* name, float seconds) {
    return AudioClip::Create(name, static_cast<int>(44100 * seconds), 1, 44100);
  }
  // A null source and a source without a group both read as (none), so callers can compare names
  // without checking the pointers first.
  static std::u16string GroupOf(const AudioSource* s) {
    return s && s->OutputAudioMixerGroup() ? s->OutputAudioMixerGroup()->Name() : u"(none)";
  }
  std::vector<AudioSource*> Sources() {
    return Dashboard().gameObject()->GetComponents<AudioSource>();
  }
};

TEST_F(AudioManagerTest, FiveChannelsInOrderWithTheirGroupsAndFirstSettings) {
  AudioManager& m = AudioManager::Me();
  EXPECT_EQ(&AudioManager::Of(Dashboard()), &m) << "one manager on the state object";
  std::vector<AudioSource*> s = Sources();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0], m.GetPlayerSubtitle());
  EXPECT_EQ(s[1], m.GetPlayerTimer());
  EXPECT_EQ(s[2], m.GetPlayerBgMusic());
  EXPECT_EQ(s[3], m.GetPlayerSound());
  EXPECT_EQ(s[4], m.GetPlayerBgInStudyScene());
  const char16_t* groups[] = {u"配音", u"计时器", u"背景音", u"音效", u"背景音"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GroupOf(s[i]), groups[i]) << "channel " << i;
  EXPECT_TRUE(s[0]->PlayOnAwake());
  EXPECT_FALSE(s[1]->PlayOnAwake()) << "the timer does not play on start";
  EXPECT_EQ(s[4]->Volume(), 0);
  EXPECT_FALSE(s[4]->PlayOnAwake());
  EXPECT_TRUE(s[4]->Loop());
  EXPECT_EQ(m.Player()->player.Get(), s[0]);
  EXPECT_EQ(Facade().GetPlayerTimer(), s[1]);
  EXPECT_EQ(Facade().GetPlayerBgInStudyScene(), s[4]);
}

TEST_F(AudioManagerTest, NarrationPlaysFromTheStartAndAMissingClipChangesNothing) {
  AudioManager& m = AudioManager::Me();
  auto first = m.PlaySubtitle(Clip(u"字", 2));
  Step(30);
  EXPECT_TRUE(m.GetPlayerSubtitle()->IsPlaying());
  EXPECT_FLOAT_EQ(first->clipLength(), 2);
  auto same = m.PlaySubtitle(nullptr);
  EXPECT_EQ(same, first) << "the one handle";
  EXPECT_TRUE(m.GetPlayerSubtitle()->IsPlaying()) << "what plays goes on";
  EXPECT_FLOAT_EQ(same->clipLength(), 2) << "still the old clip's length";
  m.PlaySubtitle(Clip(u"句", 1));
  // 30 steps of the first clip have gone by, so a time near 0 shows that the source was rewound
  // for the new clip.
  EXPECT_LT(m.GetPlayerSubtitle()->Time(), 0.01f) << "cut off, the new one from its start";
  EXPECT_FLOAT_EQ(first->clipLength(), 1);
}

TEST_F(AudioManagerTest, LostChannelsAreMadeAgainAndHandlesFollow) {
  AudioManager& m = AudioManager::Me();
  auto handle = m.PlaySubtitle(Clip(u"字", 2));
  AudioSource* oldSubtitle = m.GetPlayerSubtitle();
  AudioSource* sound = m.GetPlayerSound();
  AudioSource* study = m.GetPlayerBgInStudyScene();
  // Two channels are lost at once, and the next narration call has to bring both back in a single
  // repair, hence one log line of each kind.
  DestroyImmediate(oldSubtitle);
  DestroyImmediate(study);
  m.PlaySubtitle(Clip(u"词", 1.5f));
  EXPECT_EQ(CountLogged("[AudioManager] 字幕音频播放器丢失，重新初始化"), 1);
  EXPECT_EQ(CountLogged("[AudioManager] 重新初始化音频播放器"), 1);
  EXPECT_EQ(Sources().size(), 5u) << "only the missing channels are made";
  EXPECT_EQ(m.GetPlayerSound(), sound) << "the others stay";
  AudioSource* subtitle = m.GetPlayerSubtitle();
  EXPECT_TRUE(subtitle->IsPlaying());
  EXPECT_EQ(GroupOf(subtitle), u"配音");
  EXPECT_EQ(handle->player.Get(), subtitle) << "an earlier handle points at the new channel";
  AudioSource* remade = m.GetPlayerBgInStudyScene();
  EXPECT_TRUE(remade->Loop());
  EXPECT_EQ(remade->Volume(), 0) << "the study music's first settings again: silent";
  EXPECT_FALSE(remade->PlayOnAwake());
  EXPECT_EQ(GroupOf(remade), u"背景音");

  // A getter of a lost channel makes it again too, rather than answer null.
  Destroy(m.GetPlayerTimer());
  // Destroy, unlike DestroyImmediate, leaves the object in place until later in the frame. The
  // getter must treat a channel waiting to be destroyed as lost already.
  AudioSource* timer = m.GetPlayerTimer();
  ASSERT_TRUE(timer);
  EXPECT_FALSE(timer->IsDestroyPending());
  EXPECT_EQ(GroupOf(timer), u"计时器");
  EXPECT_FALSE(timer->PlayOnAwake()) << "the timer channel's first settings too";
}

TEST_F(AudioManagerTest, AMissingMixerLeavesChannelsOnTheOutput) {
  // Swapped before the manager is first asked for, so the channels are made with no mixer to find.
  engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/facade");
  AudioManager& m = AudioManager::Me();
  EXPECT_EQ(GroupOf(m.GetPlayerSound()), u"(none)");
  EXPECT_EQ(AudioManager::MixerGroup(u"配音"), nullptr);
  m.PlaySubtitle(Clip(u"字", 1));
  EXPECT_TRUE(m.GetPlayerSubtitle()->IsPlaying()) << "still plays, straight to the output";
}

TEST_F(AudioManagerTest, SeamsReachTheChannels) {
  AudioManager::InstallSeams();
  AudioManager& m = AudioManager::Me();
  auto timer = Facade().CreateAndBeginTimer([] {}, nullptr, Clip(u"铃", 0.5f), 0, 1, 1);
  ASSERT_TRUE(timer);
  EXPECT_EQ(zuvo::DashboardMono::seams().TimerPlayer(), m.GetPlayerTimer());
  m.PlaySubtitle(Clip(u"字", 3));
  Facade().DoWhenLoadNewScene(u"门厅");
  EXPECT_FALSE(m.GetPlayerSubtitle()->IsPlaying()) << "a scene change stops narration";
}

TEST_F(AudioManagerTest, TheClickPlaysOnceOverTheSoundChannel) {
  AudioSource* sound = Facade().GetPlayerSound();
  Facade().PlayClick(false);
  EXPECT_EQ(sound->OneShotCount(), 0) << "no release this frame: silent";
  Facade().PlayClick(true);
  EXPECT_EQ(sound->OneShotCount(), 1);
  // The line is said once a run, so an earlier test may have used it up: 0 and 1 are both right
  // here, and the next click must not add another.
  int said = CountLogged("built-in tick");
  EXPECT_LE(said, 1) << "no sound table: said once a run";
  Facade().PlayClick(true);
  EXPECT_EQ(CountLogged("built-in tick"), said);

  auto tableClick = Clip(u"点击", 0.05f);
  int asked = 0;
  zuvo::HZuvo::seams().GetAudioBySO = [&](int group, int index) {
    ++asked;
    EXPECT_EQ(group, 2);
    EXPECT_EQ(index, 4);
    return tableClick;
  };
  // Lets the earlier one-shots run out, so the count of 1 below is the table's click alone.
  StepSeconds(0.2);
  Facade().PlayClick(true);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(sound->OneShotCount(), 1);
}

}  // namespace
