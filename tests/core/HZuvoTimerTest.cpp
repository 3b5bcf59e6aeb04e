/*
 * Drives countdown timers made through the facade and checks when they fire, how a reminder clip
 * delays the next firing, and what stopping, cancelling or losing the owner does. The fixture
 * routes the timers' sound to one plain audio source, and its helper builds a timer whose action
 * records the engine time and whether that source holds a clip. The tests then advance the engine
 * frame by frame and read those records, so they step at least once before they expect a first
 * entry.
 */
#include "core/HZuvoTimer.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class HZuvoTimerTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    // A stand-in for the audio channels' timer channel: a plain source the test can watch.
    channelObject = engine::GameObject::Create(u"计时器通道");
    channel = channelObject->AddComponent<engine::AudioSource>();
    channel->SetPlayOnAwake(false);
    engine::DontDestroyOnLoad(channelObject);
    // Has to be in place before a timer is made, because the timer gets its audio source through
    // this seam.
    DashboardMono::seams().TimerPlayer = [this] { return channel; };
    owner = engine::GameObject::Create(u"游戏");
  }
  std::shared_ptr<engine::AudioClip> Clip(double seconds) {
    // Mono at 44100 samples per second, so 3 s gives 132300 samples; a fraction of a sample is cut
    // off.
    return engine::AudioClip::Create(u"提示", static_cast<int>(seconds * 44100), 1, 44100);
  }
  // The 0 passed before the interval is the start delay, so the first firing comes within the
  // first frames.
  engine::Ref<HZuvoTimer> Make(std::shared_ptr<engine::AudioClip> clip, float interval, int times) {
    return Facade().CreateAndBeginTimer(
        [this] {
          fires.push_back(engine.Time().TimeSeconds());
          // Sampled inside the action, so it shows the channel as the firing sees it, not as it is
          // when the test looks later.
          clipAtFire.push_back(channel->Clip() != nullptr);
        },
        owner, std::move(clip), 0, interval, times);
  }
  // Times between successive firings.
  std::vector<double> Gaps() const {
    std::vector<double> gaps;
    // Starts at 1, so n firings give n - 1 gaps and fewer than two give an empty list; check the
    // count before indexing.
    for (size_t i = 1; i < fires.size(); ++i) gaps.push_back(fires[i] - fires[i - 1]);
    return gaps;
  }

  engine::GameObject* channelObject = nullptr;
  engine::AudioSource* channel = nullptr;
  engine::GameObject* owner = nullptr;
  std::vector<double> fires;
  std::vector<bool> clipAtFire;
};

constexpr double kSlack = 3 * zuvotest::FacadeTest::kFrame;

// Firings fall near 0, 9, 18 and 25 s. A fifth would come near 32 s, so stepping 26 s leaves
// exactly four entries for the last comparison.
TEST_F(HZuvoTimerTest, TheClipPlaysOnTheFirstTwoFiringsOnly) {
  Make(Clip(3), 6, 199);
  Step(2);
  ASSERT_EQ(fires.size(), 1u) << "fires at once";
  EXPECT_TRUE(channel->IsPlaying());
  StepSeconds(26);
  ASSERT_GE(fires.size(), 4u);
  std::vector<double> gaps = Gaps();
  EXPECT_NEAR(gaps[0], 9, kSlack) << "clip 3 s + interval 6 s";
  EXPECT_NEAR(gaps[1], 9, kSlack);
  EXPECT_NEAR(gaps[2], 7, kSlack) << "1 s wait + 6 s without the clip";
  EXPECT_EQ(clipAtFire, (std::vector<bool>{true, true, false, false}));
}

// The firings come near 0, 2 and 4 s; the rest of the 20 s shows that no fourth one follows.
TEST_F(HZuvoTimerTest, FiringsStopAtTheCount) {
  engine::Ref<HZuvoTimer> t = Make(nullptr, 1, 3);
  StepSeconds(20);
  EXPECT_EQ(fires.size(), 3u);
  EXPECT_EQ(t->leftTimes, 0);
  for (double gap : Gaps()) EXPECT_NEAR(gap, 2, kSlack) << "1 s wait + 1 s interval";
}

TEST_F(HZuvoTimerTest, ZeroTimesNeverFires) {
  engine::Ref<HZuvoTimer> t = Make(nullptr, 1, 0);
  StepSeconds(10);
  EXPECT_TRUE(fires.empty());
  EXPECT_FALSE(t->IsEnded()) << "it stays until its owner goes";
}

TEST_F(HZuvoTimerTest, AGoneOwnerRemovesTheTimerAndItsClip) {
  engine::Ref<HZuvoTimer> t(Make(Clip(3), 6, 199));
  Step(2);
  ASSERT_TRUE(channel->IsPlaying());
  engine::Destroy(owner);
  Step();
  EXPECT_FALSE(channel->IsPlaying()) << "the reminder stops";
  EXPECT_EQ(channel->Clip(), nullptr);
  Step();
  EXPECT_FALSE(t) << "removed within a frame";
  // With 9 s between firings, a surviving timer would fire twice more in this time.
  StepSeconds(20);
  EXPECT_EQ(fires.size(), 1u);
}

TEST_F(HZuvoTimerTest, StopOnceBeforeTheFirstFiringParksTheCount) {
  // The 100 s start delay keeps the timer from firing by itself. BeginRightNow skips that delay,
  // and StopOnce follows in the same frame, before the action can run.
  engine::Ref<HZuvoTimer> t = Facade().CreateAndBeginTimer(
      [this] { fires.push_back(engine.Time().TimeSeconds()); }, owner, Clip(3), 100, 6, 199);
  t->BeginRightNow();
  t->StopOnce();
  EXPECT_EQ(channel->Clip(), nullptr) << "the first stop drops the clip";
  StepSeconds(10);
  EXPECT_TRUE(fires.empty()) << "parked";
  double armed = engine.Time().TimeSeconds();
  t->StartOnce();
  StepSeconds(7);
  ASSERT_EQ(fires.size(), 1u);
  EXPECT_NEAR(fires[0] - armed, 6, kSlack) << "a full interval after StartOnce";
}

TEST_F(HZuvoTimerTest, StopOnceWhileTheClipPlaysSilencesItAndKeepsOneCountDown) {
  engine::Ref<HZuvoTimer> t = Make(Clip(3), 6, 199);
  Step(2);
  ASSERT_EQ(fires.size(), 1u);
  ASSERT_TRUE(channel->IsPlaying());
  t->StopOnce();
  EXPECT_FALSE(channel->IsPlaying()) << "the sound stops at once";
  StepSeconds(20);
  EXPECT_EQ(fires.size(), 1u) << "parked until the touch ends";
  t->StopOnce();  // a second touch: still one count-down afterwards
  t->StartOnce();
  // Long enough for one 6 s interval only: two count-downs left over from the repeated stop would
  // give a third firing here. The 197 below is 199 less the two firings.
  StepSeconds(6.5);
  EXPECT_EQ(fires.size(), 2u) << "one firing per run-out";
  EXPECT_EQ(t->leftTimes, 197);
}

TEST_F(HZuvoTimerTest, CancellingClearsTheSharedChannel) {
  // This timer has no clip of its own, so the clip it clears when cancelled is the one the other
  // timer set.
  engine::Ref<HZuvoTimer> second(Make(nullptr, 6, 199));
  engine::Ref<HZuvoTimer> first = Make(Clip(3), 6, 199);  // the clip set last is the channel's
  Step(2);
  ASSERT_NE(channel->Clip(), nullptr);
  second->CancelThenDestroy();
  EXPECT_EQ(channel->Clip(), nullptr) << "one channel for all timers";
  Step();
  EXPECT_FALSE(second);
  EXPECT_FALSE(first->IsEnded());
}

TEST_F(HZuvoTimerTest, WithoutAChannelAReminderRunsSilent) {
  DashboardMono::seams().TimerPlayer = {};
  engine::Ref<HZuvoTimer> t = Make(Clip(3), 1, 2);
  EXPECT_EQ(t->Channel(), nullptr);
  EXPECT_TRUE(Logged("[HZuvoTimer] no timer channel: the reminder runs silent"));
  StepSeconds(5);
  ASSERT_EQ(fires.size(), 2u);
  // The usual 1 s wait + 1 s interval; if the unplayed 3 s clip still counted, the gap would be 4
  // s.
  EXPECT_NEAR(Gaps()[0], 2, kSlack);
}

TEST_F(HZuvoTimerTest, AnActionThatCancelsItsTimerEndsIt) {
  // Declared before the action, which captures it by reference and reads it only when it fires,
  // after the assignment below has finished.
  engine::Ref<HZuvoTimer> t = nullptr;
  int fired = 0;
  t = Facade().CreateAndBeginTimer(
      [&] {
        ++fired;
        t->CancelThenDestroy();
      },
      owner, nullptr, 0, 1, 5);
  engine::Ref<HZuvoTimer> ref(t);
  StepSeconds(5);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(ref);
}

TEST_F(HZuvoTimerTest, AParkedCountStandsStill) {
  engine::Ref<HZuvoTimer> t = Make(Clip(3), 6, 199);
  EXPECT_TRUE(t->IsParked()) << "from creation until its delayed start";
  Step(2);
  ASSERT_EQ(fires.size(), 1u);
  EXPECT_TRUE(t->IsParked()) << "while the firing's clip plays";
  t->StopOnce();
  StepSeconds(2000);
  EXPECT_EQ(fires.size(), 1u) << "a stopped timer stays silent however long";
  EXPECT_FLOAT_EQ(t->howLongLeft, HZuvoTimer::_letTimerFail);
  double armed = engine.Time().TimeSeconds();
  t->StartOnce();
  EXPECT_FALSE(t->IsParked());
  StepSeconds(6.2);
  ASSERT_EQ(fires.size(), 2u);
  EXPECT_NEAR(fires[1] - armed, 6, kSlack) << "an interval after StartOnce";
}

TEST_F(HZuvoTimerTest, TheRefEndsWithItsOwner) {
  engine::Ref<HZuvoTimer> t = Make(nullptr, 1, 199);
  ASSERT_TRUE(t);
  engine::Destroy(owner);
  StepSeconds(0.2);
  EXPECT_FALSE(t) << "the timer removed itself; the Ref says so";
  EXPECT_TRUE(t.IsDestroyed());
}

}  // namespace
