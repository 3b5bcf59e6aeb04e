/*
 * Runs game time past the study period and checks when the parent gate appears, what freezes the
 * count and what starts a new period. Two clocks are involved: the lock counts engine time, which
 * Run advances, while time spent in the background is measured on the wall clock held in the
 * fixture's now. The period comes from a stored preference in minutes, so a test writes it before
 * the lock is started.
 */
#include "services/ScreenLockManager.h"

#include <ctime>

#include "util/LocalClock.h"
#include "data/HPrefs.h"
#include "services/TimeManager.h"
#include "tests/core/DialogFixture.h"
#include "services/DialogueBoxOnParentControl.h"

using namespace zuvo;
using engine::GameObject;

namespace {

class ScreenLockTest : public zuvotest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The clock reads the member on each call, so a test moves wall time simply by changing now.
    LocalClock::Set([this] { return now; });
    ScreenLockManager::InstallSeams();
  }
  // The lock on the state object, started with the stored minutes.
  ScreenLockManager& Lock(const char16_t* minutes = nullptr) {
    if (minutes) SetPref(u"想学习时长分钟_int", minutes);
    ScreenLockManager& lock = ScreenLockManager::Of(Dashboard());
    Step();
    return lock;
  }
  // Game time in coarse frames (the lock counts game time, not frames).
  void Run(double seconds) { engine.StepSeconds(seconds, 0.05); }
  double Time() { return engine.Time().TimeSeconds(); }

  std::tm now = zuvotest::FixedNow();
};

TEST_F(ScreenLockTest, TheDefaultPeriodLocksBetween1200And1201Seconds) {
  ScreenLockManager& lock = Lock();
  const double start = Time();
  // Stops half a second short of the default 1200 s, where no gate may show; the next 1.5 s reach
  // 1201 s, by which it must.
  Run(1199.5 - (Time() - start));
  EXPECT_EQ(lock.ShowingBox(), nullptr);
  Run(1.5);
  GameObject* gate = lock.ShowingBox();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(Logged("时间到，该休息会儿了"));
  auto* control = gate->GetComponent<DialogueBoxOnParentControl>();
  EXPECT_EQ(control->TotalCount(), -1) << "a parent may try any number of times";
  EXPECT_TRUE(control->NumberWords());
  EXPECT_TRUE(control->NeedTimer());
  EXPECT_EQ(control->choosedType(),
            DialogueBoxOnParentControl::questionType::OneDigitmultiplyOperation);
  EXPECT_FALSE(control->Box()->btnLeft->gameObject()->ActiveSelf()) << "no cancel";
  EXPECT_NE(control->Box()->content->text.find(u"本次学习已满"), std::u16string::npos);
}

TEST_F(ScreenLockTest, MinutesBelowOneReadAsTheDefault) {
  struct Row {
    const char16_t* stored;
    double seconds;
  } rows[] = {{u"0", 1200}, {u"abc", 1200}, {u"-3", 1200}, {u"1", 60}, {u"45", 2700}};
  // Valid minutes are multiplied by 60, so 45 gives 2700. Zero, a negative number and text that is
  // no number all give the default 1200.
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.stored));
    SetPref(u"想学习时长分钟_int", row.stored);
    ScreenLockManager& lock = ScreenLockManager::Of(Dashboard());
    lock.UpdateLockTime();
    EXPECT_EQ(lock.LockScreenTime(), row.seconds);
  }
  // The stored value is the parents': it stays as it is.
  EXPECT_EQ(Pref(u"想学习时长分钟_int"), u"45");
}

TEST_F(ScreenLockTest, TheCountStandsStillUnderTheGateAndARightAnswerStartsAgain) {
  ScreenLockManager& lock = Lock(u"1");
  Run(61.5);
  GameObject* gate = lock.ShowingBox();
  ASSERT_NE(gate, nullptr);
  const std::u16string frozen = lock.ElapsedTime();
  // The gate opens somewhere between 60 and 61 s, so either reading is right; what matters is that
  // it no longer changes.
  EXPECT_TRUE(frozen == u"01:00" || frozen == u"01:01") << engine::ToUtf8(frozen);
  Run(30);
  EXPECT_EQ(lock.ElapsedTime(), frozen);
  EXPECT_EQ(Dashboard().ElapsedTime(), frozen) << "the state object reads the lock";
  gate->GetComponent<DialogueBoxOnParentControl>()->IsRight();
  Run(2);
  EXPECT_EQ(lock.ShowingBox(), nullptr);
  EXPECT_LE(lock.ElapsedSeconds(), 2) << "a new period";
}

TEST_F(ScreenLockTest, AnHourIsNotDroppedFromTheElapsedTime) {
  // A period of 100 minutes keeps the gate away while the count passes the hour. Minutes are not
  // wrapped at 60, so 61 minutes read as 61:00 and not 01:00.
  ScreenLockManager& lock = Lock(u"100");
  Run(61 * 60 + 0.5);
  EXPECT_EQ(lock.ElapsedTime(), u"61:00");
  EXPECT_EQ(Facade().GetTotalStudyMinutes(), u"61分00秒");
}

TEST_F(ScreenLockTest, EightHoursInTheBackgroundStartAPeriodAndRemoveTheGate) {
  HPrefs::Me().hooks.LocalNow = [this] { return now; };
  ScreenLockManager& lock = Lock(u"1");
  Run(62);
  // The Ref turns null once the gate is destroyed, which a plain pointer could not show.
  engine::Ref<GameObject> gate(lock.ShowingBox());
  ASSERT_TRUE(gate.Get());
  struct Row {
    const char* name;
    int minutesAway;
    bool reset;
  } rows[] = {{"7 h 59 min", 7 * 60 + 59, false}, {"8 h", 8 * 60, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::tm left = now;
    engine.SetFocus(false);
    EXPECT_EQ(Pref(u"进入后台时间"), LocalClock::Format(left, u"yyyy-MM-dd HH:mm:ss"));
    now.tm_min += row.minutesAway;
    // Normalises the added minutes, carrying the overflow into hours and, if needed, the day.
    std::mktime(&now);
    engine.SetFocus(true);
    Step();
    EXPECT_EQ(Logged("过了8小时，重新再来"), row.reset);
    EXPECT_EQ(gate.Get() == nullptr, row.reset);
    now = left;
  }
  EXPECT_LE(lock.ElapsedSeconds(), 1);
}

TEST_F(ScreenLockTest, AnUnreadableBackgroundTimeIsIgnored) {
  ScreenLockManager& lock = Lock(u"1");
  Run(62);
  ASSERT_TRUE(lock.ShowingBox());
  // Focus is not taken away first, because that would write a readable time over this text.
  SetPref(u"进入后台时间", u"不是时间");
  engine.SetFocus(true);
  Step();
  EXPECT_TRUE(lock.ShowingBox());
}

TEST_F(ScreenLockTest, AGateDestroyedByASceneChangeComesBackOnTheNewScreen) {
  WriteScene("01首页面");
  ScreenLockManager& lock = Lock(u"1");
  Run(62);
  ASSERT_TRUE(lock.ShowingBox());
  Enter(u"01首页面");
  EXPECT_EQ(lock.ShowingBox(), nullptr);
  Run(1.5);
  EXPECT_NE(lock.ShowingBox(), nullptr);
  // Exactly one gate may be on the new canvas, so coming back does not stack a second.
  EXPECT_EQ(CountOnCanvas(u"弹窗-家长控制"), 1);
}

TEST_F(ScreenLockTest, SlowMotionSlowsTheLockAndTheFixedStepComesBack) {
  ScreenLockManager& lock = Lock(u"1");
  auto* slow = GameObject::Create(u"时间")->AddComponent<TimeManager>();
  slow->BulletTimeEffect();
  engine::Time& time = engine.Time();
  EXPECT_FLOAT_EQ(time.TimeScale(), 0.01f);
  // The fixed step shrinks with the time scale: 0.02 times 0.01 is 0.0002.
  EXPECT_NEAR(time.FixedDeltaTime(), 0.0002f, 1e-7);
  const double gameBefore = time.TimeSeconds();
  StepSeconds(1);  // one second of frames
  EXPECT_LT(time.TimeSeconds() - gameBefore, 0.5) << "the lock's clock slows too";
  EXPECT_EQ(lock.ShowingBox(), nullptr);
  StepSeconds(1.5);
  EXPECT_FLOAT_EQ(time.TimeScale(), 1);
  EXPECT_FLOAT_EQ(time.FixedDeltaTime(), 0.02f) << "not left at the slowed step";
  time.SetTimeScale(3);
  Step();
  EXPECT_FLOAT_EQ(time.TimeScale(), 1) << "cut back to 1 while it is active";
  // Set to a slowed value right before disabling, so that the return to 1 can be put down to the
  // disabling itself.
  time.SetTimeScale(0.5f);
  slow->SetEnabled(false);
  EXPECT_FLOAT_EQ(time.TimeScale(), 1);
  EXPECT_FLOAT_EQ(time.FixedDeltaTime(), 0.02f);
}

}  // namespace
