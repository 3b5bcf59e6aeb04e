// The train quiz "小火车" after the lesson and its daily twin "小火车-开场复习轮换" in the review
// scene: the carriages, the roll-in, the pull and the drive-off with their lengths, taps while the
// train moves, wrong and right taps, the wheels, the twin's first-try rule (the repeat on an added
// carriage with its badge, the count left) and the mended fault (a wrong tap while the right
// button flies no longer costs the question).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/MyFlags.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "study/13DrivingTrain/DrivingTrainBase.h"
#include "study/13DrivingTrain/DrivingTrainRegistration.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using TrainE = EnumGeneral;

namespace {

class DrivingTrainTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterDrivingTrain();
  }

  // The review scene with the after-lesson train on `words`, stepped until it has started.
  DrivingTrainBase* StartAfterLesson(std::u16string_view words) {
    SetPref(u"本节课已学字", u"天地人");
    Dashboard().SetReviewWords(words);
    Facade().SetStartingLinkForStudyScene(TrainE::Mainline_DrivingTrain);
    EXPECT_TRUE(Load(u"03小猫场景"));
    return WaitForTrain();
  }
  // The day's review with the twin on `words` (after its notice and count-in).
  DrivingTrainBase* StartDaily(std::u16string_view words) {
    SetPref(u"每日复习的关卡名", u"小火车-开场复习轮换");
    Dashboard().SetReviewWords(words);
    Facade().SetFlagIntoDict(MyFlags::NeedEnterDailyReview, true);
    Facade().SetStartingLinkForStudyScene(TrainE::DailyReview);
    EXPECT_TRUE(Load(u"03小猫场景"));
    return WaitForTrain();
  }
  DrivingTrainBase* WaitForTrain() {
    for (int i = 0; i < 1200; ++i) {
      if (DrivingTrainBase* t = LiveTrain(); t && t->train && t->_isRunning) return t;
      Step();
    }
    ADD_FAILURE() << "the train never started";
    return nullptr;
  }
  DrivingTrainBase* LiveTrain() {
    FlowLineStudySceneMono* scene = Driver().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i) {
      engine::GameObject* c = canvas->Child(i);
      if (c->IsDestroyPending()) continue;
      if (auto* t = c->GetComponent<DrivingTrainBase>()) return t;
    }
    return nullptr;
  }
  static FlowLineDrivingTrainOnOpenningReviewMono* Daily(DrivingTrainBase* t) {
    return dynamic_cast<FlowLineDrivingTrainOnOpenningReviewMono*>(t);
  }

  // The characters asked so far, in order.
  std::vector<std::u16string> Questions() const {
    std::vector<std::u16string> out = LoggedAfter("[FlowLineDrivingTrainMono] 题目[");
    for (const std::u16string& q : LoggedAfter("[FlowLineDrivingTrainOnOpenningReviewMono] 题目["))
      out.push_back(q);
    return out;
  }
  // Steps until question number `n` (1-based) is asked; false when the game ended first.
  bool WaitForQuestion(size_t n) {
    for (int i = 0; i < 1500; ++i) {
      DrivingTrainBase* t = LiveTrain();
      if (Questions().size() >= n && t && !t->_isRunning) return true;
      if (!t) return false;
      Step();
    }
    return false;
  }
  static engine::GameObject* Button(DrivingTrainBase* t, bool right) {
    const std::u16string c = t->CurrentWord();
    for (const auto& b : t->answerButtons)
      if (b && !b->Name().empty() && (b->Name() == c) == right) return b.Get();
    return nullptr;
  }
  static void Tap(DrivingTrainBase* t, engine::GameObject* button) {
    ASSERT_TRUE(button);
    t->OnAnswerButtonClicked(button);
  }
  // A right tap and the steps until the next question is set (or the game ended).
  void AnswerRight(DrivingTrainBase* t) {
    const size_t asked = Questions().size();
    Tap(t, Button(t, true));
    WaitForQuestion(asked + 1);
  }
  static std::u16string LeftCount(DrivingTrainBase* t) {
    auto* d = Daily(t);
    return d && d->leftCount ? d->leftCount->text : u"";
  }
  static std::u16string BadgeText(DrivingTrainBase* t) {
    auto* d = Daily(t);
    engine::GameObject* badge = d ? d->Badge() : nullptr;
    if (!badge || !badge->ActiveInHierarchy()) return u"";
    return d->errorTimesText->text;
  }
  double Now() { return engine.Time().TimeSeconds(); }
  // Steps until the driver got `value`; the seconds it took (-1: never within `limit`).
  double SecondsUntilFlow(const char* value, double limit = 30) {
    const double t0 = Now();
    while (Now() - t0 < limit) {
      if (Logged(std::string("Flow: ") + value)) return Now() - t0;
      Step();
    }
    return -1;
  }
  void TapsWhileMoving(bool daily, const char* line);
  void InAndOut(bool daily, const char* report);
};

TEST_F(DrivingTrainTest, AfterTheLessonFiveCarriagesFiveQuestionsAWrongTapOnlyMarks) {
  DrivingTrainBase* t = StartAfterLesson(u"天地人你我他上");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->carriages.size(), 5u);
  EXPECT_EQ(t->wordsToReview, u"天地人你我");
  // One step apart behind the first, which stands mid-screen when the train has stopped.
  for (size_t k = 0; k < t->carriages.size(); ++k)
    EXPECT_NEAR(t->carriages[k]->LocalPosition().x, -233 + 286.f * static_cast<float>(k), 0.01)
        << k;
  ASSERT_TRUE(WaitForQuestion(1));
  // Three options, the character among them, the pinyin on its carriage, its frame shown.
  engine::GameObject* car = t->CurrentCarriage();
  ASSERT_TRUE(car);
  EXPECT_EQ(car->Name(), u"天");
  EXPECT_EQ(DrivingTrainBase::TextOf(DrivingTrainBase::NotePart(car, 0))->text, u"tiān");
  EXPECT_TRUE(DrivingTrainBase::Child(car, u"box")->ActiveSelf());
  int named = 0;
  for (const auto& b : t->answerButtons) named += !b->Name().empty();
  EXPECT_EQ(named, 3);

  engine::GameObject* wrong = Button(t, false);
  Tap(t, wrong);
  EXPECT_TRUE(DrivingTrainBase::Child(wrong, u"mark")->ActiveSelf());
  EXPECT_FALSE(wrong->GetComponent<engine::Button>()->interactable);
  StepSeconds(2);
  EXPECT_EQ(Questions().size(), 1u) << "a wrong tap keeps the question";
  EXPECT_FALSE(t->_isRunning);

  engine::Ref<DrivingTrainBase> game(t);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(game);
    engine::Ref<engine::GameObject> answered(t->CurrentCarriage());
    AnswerRight(t);
    if (k == 4) break;
    // The answered carriage shows its character and no frame.
    ASSERT_TRUE(answered);
    EXPECT_EQ(DrivingTrainBase::TextOf(DrivingTrainBase::NotePart(answered.Get(), 2))->text,
              answered->Name());
    EXPECT_FALSE(DrivingTrainBase::Child(answered.Get(), u"box")->ActiveSelf());
  }
  EXPECT_EQ(Questions(), (std::vector<std::u16string>{u"天", u"地", u"人", u"你", u"我"}));
  EXPECT_GE(SecondsUntilFlow("Mainline_DrivingTrain_Finish"), 0);
  EXPECT_FALSE(LiveTrain());
}

TEST_F(DrivingTrainTest, RollInPullAndDriveOffTakeTheirTime) {
  DrivingTrainBase* t = StartAfterLesson(u"天地");
  ASSERT_TRUE(t);
  EXPECT_FLOAT_EQ(t->trainMoveSpeed, 300);
  EXPECT_NEAR(t->train->LocalPosition().x, 1991, 40);
  const double t0 = Now();
  ASSERT_TRUE(WaitForQuestion(1));
  // (1991 - 233) / 300 + 1.5 = 7.36 s, within a frame.
  EXPECT_NEAR(Now() - t0, 7.36, 2 * kFrame);
  EXPECT_NEAR(t->train->LocalPosition().x, 233, 0.01);

  Tap(t, Button(t, true));
  // The button flies 0.5 s, then the pull 286 / 200 = 1.43 s.
  const double t1 = Now();
  ASSERT_TRUE(WaitForQuestion(2));
  EXPECT_NEAR(Now() - t1, 0.5 + 1.43, 3 * kFrame);
  EXPECT_NEAR(t->train->LocalPosition().x, 233 - 286, 0.01);

  engine::Ref<engine::GameObject> train(t->train.Get());
  Tap(t, Button(t, true));
  for (int i = 0; i < 600 && !Logged("FlowLineDrivingTrainMono] 开走"); ++i) Step();
  const float from = train->LocalPosition().x;
  // The drive-off: 1000 left in 2 s (out-quad: 750 by half time), the buttons drop for 1 s,
  // then the report.
  const double t2 = Now();
  float last = from;
  while (!Logged("Flow: Mainline_DrivingTrain_Finish") && Now() - t2 < 3) {
    if (train) last = train->LocalPosition().x;
    Step();
  }
  EXPECT_NEAR(Now() - t2, 1, 2 * kFrame);
  EXPECT_NEAR(last, from - 750, 20);
}

// Rolling in and pulling on, a tap is logged and refused.
void DrivingTrainTest::TapsWhileMoving(bool daily, const char* line) {
  DrivingTrainBase* t = daily ? StartDaily(u"天地") : StartAfterLesson(u"天地");
  ASSERT_TRUE(t);
  StepSeconds(1);
  Tap(t, t->answerButtons[0].Get());
  EXPECT_EQ(CountLogged(line), 1);
  ASSERT_TRUE(WaitForQuestion(1));
  Tap(t, Button(t, true));
  for (int i = 0; i < 60 && !t->_isRunning; ++i) Step();
  ASSERT_TRUE(t->_isRunning) << "pulling";
  Tap(t, t->answerButtons[1].Get());
  EXPECT_EQ(CountLogged(line), 2);
  EXPECT_FALSE(Logged("] 错"));
  ASSERT_TRUE(WaitForQuestion(2));
  EXPECT_EQ(Questions().back(), u"地");
}
TEST_F(DrivingTrainTest, AfterLessonTapsWhileTheTrainMovesAreIgnored) {
  TapsWhileMoving(false, "小火车正在运动，所以不做响应");
}
TEST_F(DrivingTrainTest, DailyTapsWhileTheTrainMovesAreIgnored) {
  TapsWhileMoving(true, "小火车正在运动，不响应点击");
}

// No review characters (the state object always gives some: they are taken away while the train
// rolls in): it rolls in (7.36 s), finds no question and drives off (1 s).
void DrivingTrainTest::InAndOut(bool daily, const char* report) {
  DrivingTrainBase* t = daily ? StartDaily(u"天") : StartAfterLesson(u"天");
  ASSERT_TRUE(t);
  t->wordsToReview.clear();
  EXPECT_NEAR(SecondsUntilFlow(report, 12), 7.36 + 1, 3 * kFrame);
  EXPECT_TRUE(Questions().empty());
  EXPECT_FALSE(LiveTrain());
}
TEST_F(DrivingTrainTest, AfterLessonWithNoCharactersInAndOut) {
  InAndOut(false, "Mainline_DrivingTrain_Finish");
}
TEST_F(DrivingTrainTest, DailyWithNoCharactersInAndOut) { InAndOut(true, "PumpkinLamp_Finish"); }

TEST_F(DrivingTrainTest, TheWheelsTurnOnlyWhileTheTrainMoves) {
  DrivingTrainBase* t = StartAfterLesson(u"天地");
  ASSERT_TRUE(t);
  engine::GameObject* head = DrivingTrainBase::Child(t->train.Get(), u"车头");
  ASSERT_TRUE(head);
  auto* animator = head->GetComponent<engine::Animator>();
  ASSERT_TRUE(animator);
  auto wheels = [t, head] {
    std::vector<engine::TweenAnimation*> all =
        head->GetComponentsInChildren<engine::TweenAnimation>(true);
    for (const auto& c : t->carriages)
      for (auto* a : c->GetComponentsInChildren<engine::TweenAnimation>(true)) all.push_back(a);
    return all;
  };
  ASSERT_EQ(wheels().size(), 3u + 2u * 2u);
  Step();
  for (auto* w : wheels()) EXPECT_TRUE(w->IsPlaying());
  EXPECT_FALSE(animator->GetBool("isIdle"));
  ASSERT_TRUE(WaitForQuestion(1));
  for (auto* w : wheels()) EXPECT_FALSE(w->IsPlaying());
  EXPECT_TRUE(animator->GetBool("isIdle"));
}

// The twin: A missed, then right, comes again on an added carriage with its badge; missed
// there again, once more; right at once, then B without a badge. The count left counts A
// at each asking.
TEST_F(DrivingTrainTest, DailyAMissedComesBackOnAnAddedCarriageUntilRightAtTheFirstTry) {
  DrivingTrainBase* t = StartDaily(u"天地");
  ASSERT_TRUE(t);
  auto* d = Daily(t);
  ASSERT_TRUE(d);
  EXPECT_EQ(t->gameObject()->Name(), u"0");
  EXPECT_EQ(t->carriages.size(), 2u);
  struct Ask {
    const char16_t* word;
    int wrongTaps;
    const char16_t* badge;  // "" : none shown
    const char16_t* left;
    size_t carriagesAfter;
  };
  const Ask asks[] = {{u"天", 1, u"", u"2", 3},
                      {u"天", 2, u"易错字第2次", u"2", 4},
                      {u"天", 0, u"易错字第3次", u"2", 4},
                      {u"地", 0, u"", u"1", 4}};
  // The last right answer drives the train off and ends it: the game is read through a Ref.
  const engine::Ref<DrivingTrainBase> held(t);
  for (size_t k = 0; k < std::size(asks); ++k) {
    const Ask& a = asks[k];
    SCOPED_TRACE(k);
    t = held.Get();
    ASSERT_TRUE(t);
    d = Daily(t);
    ASSERT_TRUE(WaitForQuestion(k + 1));
    EXPECT_EQ(Questions().back(), a.word);
    EXPECT_EQ(d->displayCarriageIndex, static_cast<int>(k));
    EXPECT_EQ(t->CurrentCarriage(), t->carriages[k].Get());
    EXPECT_EQ(BadgeText(t), a.badge);
    EXPECT_EQ(LeftCount(t), a.left);
    if (*a.badge) {
      // On the asked carriage, 3.5 right of its frame, at depth 0.
      const engine::Vec3 box = DrivingTrainBase::Child(t->CurrentCarriage(), u"box")->Position();
      const engine::Vec3 badge = d->Badge()->Position();
      EXPECT_NEAR(badge.x, box.x + 3.5f, 1e-3);
      EXPECT_NEAR(badge.y, box.y, 1e-3);
      EXPECT_NEAR(badge.z, 0, 1e-6);
      EXPECT_EQ(d->Badge()->Parent(), t->CurrentCarriage());
    }
    for (int w = 0; w < a.wrongTaps; ++w) {
      // Each wrong tap on another button (the tapped one is disabled).
      engine::GameObject* wrong = nullptr;
      for (const auto& b : t->answerButtons)
        if (b->Name() != t->CurrentWord() && b->GetComponent<engine::Button>()->interactable)
          wrong = b.Get();
      Tap(t, wrong);
    }
    AnswerRight(t);
    if (DrivingTrainBase* live = held.Get()) {
      EXPECT_EQ(live->carriages.size(), a.carriagesAfter);
    }
  }
  EXPECT_GE(SecondsUntilFlow("PumpkinLamp_Finish"), 0);
  EXPECT_FALSE(LiveTrain());
}

// A wrong tap after the right one, while the right button is still flying, used to count as the
// question's miss: a character answered right at once was asked again on a new carriage.
TEST_F(DrivingTrainTest, DailyAWrongTapWhileTheRightButtonFliesCostsNothing) {
  DrivingTrainBase* t = StartDaily(u"天地");
  ASSERT_TRUE(t);
  ASSERT_TRUE(WaitForQuestion(1));
  engine::GameObject* wrong = Button(t, false);
  Tap(t, Button(t, true));
  Step(5);
  ASSERT_FALSE(t->_isRight) << "still flying";
  Tap(t, wrong);
  EXPECT_TRUE(Logged("已答对，等下一题，不响应点击"));
  EXPECT_FALSE(DrivingTrainBase::Child(wrong, u"mark")->ActiveSelf());
  ASSERT_TRUE(WaitForQuestion(2));
  EXPECT_EQ(Questions(), (std::vector<std::u16string>{u"天", u"地"}));
  EXPECT_EQ(t->carriages.size(), 2u);
  EXPECT_EQ(LeftCount(t), u"1");
}

}  // namespace
