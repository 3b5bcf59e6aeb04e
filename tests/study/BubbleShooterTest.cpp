// The bubble-shooter quiz "泡泡龙" after the lesson and its daily twin "泡泡龙-开场复习" in the
// review scene: the row's layout, the shot's contact rules (a right shot bursts the target, the
// first wrong one rests above the row and makes the target a "Brick", the next bounces aside), the
// bursts' timing, the skins without repeats, the end (popup, report 3 s later), a row without the
// character, and the twin's first-try rule with its label and count.
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "study/13BubbleShooter/BubbleShooterRegistration.h"
#include "study/13BubbleShooter/FlowLineBubbleShooterMono.h"
#include "study/13BubbleShooter/OnBubbleMono.h"
#include "engine/core/Random.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using BubbleGame = FlowLineBubbleShooterMono;
using BubbleFlow = EnumGeneral;

namespace {

class BubbleShooterTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    zuvotest::StudyTest::SetUp();
    RegisterBubbleShooter();
  }

  // The review scene with the bubbles on `words`, after the lesson or as the day's twin.
  BubbleGame* Start(std::u16string_view words, bool daily = false) {
    SetPref(u"本节课已学字", words);
    Dashboard().SetReviewWords(words);
    if (daily) {
      SetPref(u"每日复习的关卡名", u"泡泡龙-开场复习");
      Facade().SetPlayingLink(u"点击进入的南瓜灯游戏");
      Facade().SetStartingLinkForStudyScene(BubbleFlow::Click_GameLamp);
    } else {
      Facade().SetStartingLinkForStudyScene(BubbleFlow::Mainline_BubbleShooter);
    }
    EXPECT_TRUE(Load(u"03小猫场景"));
    Step(2);
    engine::GameObject* link = LinkOnCanvas(daily ? u"泡泡龙-开场复习" : u"泡泡龙");
    EXPECT_TRUE(link) << "the game is on the link canvas";
    BubbleGame* game = link ? link->GetComponent<BubbleGame>() : nullptr;
    if (game) gameRef.Reset(game);
    return game;
  }
  engine::Ref<BubbleGame> gameRef;

  static std::vector<engine::GameObject*> Row(BubbleGame* g) {
    std::vector<engine::GameObject*> out;
    engine::GameObject* area = g->questionArea.Get();
    for (size_t i = 0; i < area->ChildCount(); ++i)
      if (!area->Child(i)->IsDestroyPending()) out.push_back(area->Child(i));
    return out;
  }
  static OnBubbleMono* Option(BubbleGame* g, bool right) {
    for (auto& o : g->options)
      if ((o->gameObject()->Name() == g->currentWord) == right) return o.Get();
    return nullptr;
  }
  // A tap on the right (or a wrong) option and the shot's whole timeline.
  OnBubbleMono* Shoot(BubbleGame* g, bool right) {
    OnBubbleMono* option = Option(g, right);
    EXPECT_TRUE(option);
    if (!option) return nullptr;
    option->OnTouchDown();
    const size_t shots = Row(g).size();
    OnBubbleMono* shot = Row(g).back()->GetComponent<OnBubbleMono>();
    EXPECT_EQ(Row(g).size(), shots);
    StepSeconds(BubbleGame::kShotLength + 0.05);
    return shot;
  }
  // A right shot and the steps through its bursts to the next question.
  void AnswerRight(BubbleGame* g) {
    Shoot(g, true);
    StepSeconds(1.0);
  }
  std::vector<std::u16string> Questions() const { return LoggedAfter("[泡泡龙] 题目["); }
  static std::u16string Label(engine::Ref<engine::TextMesh>& t) {
    return t->gameObject()->Parent()->ActiveSelf() ? t->text : u"";
  }
};

TEST_F(BubbleShooterTest, CompoundWordsLoseTheHeadAndLayOutARow) {
  struct Case {
    std::u16string zuCi, word, expected;
  } cases[] = {
      {u"天：天空，蓝天", u"天", u"天空，蓝天"},
      {u"天空，蓝天", u"天", u"天空，蓝天"},
      {u"地：地上，天：地", u"地", u"地上，天：地"},
      {u"", u"天", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BubbleGame::GetWordCombinations(c.zuCi, c.word), c.expected)
        << engine::ToUtf8(c.zuCi);
  for (char16_t p : std::u16string(u"，。、：；！？,.“”（）")) EXPECT_TRUE(BubbleGame::IsPunctuation(p));
  for (char16_t p : std::u16string(u"天a1+＋$ ")) EXPECT_FALSE(BubbleGame::IsPunctuation(p));

  struct Layout {
    bool daily;
    std::vector<float> xs;
  } layouts[] = {{false, {-400, -202, 196, 394}}, {true, {-400, -200, 200, 400}}};
  for (const Layout& l : layouts) {
    BubbleGame* g = Start(u"天", l.daily);
    ASSERT_TRUE(g);
    g->currentWord = u"天";
    g->wordCombinations = u"天空，蓝天";
    g->CreateQuestionArea();
    std::vector<engine::GameObject*> row = Row(g);
    ASSERT_EQ(row.size(), 4u);
    for (size_t i = 0; i < row.size(); ++i) EXPECT_FLOAT_EQ(row[i]->LocalPosition().x, l.xs[i]);
    const std::u16string names[] = {u"天", u"空", u"蓝", u"天"};
    for (size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(row[i]->Name(), names[i]);
      EXPECT_EQ(row[i]->CompareTag(u"Jerry"), names[i] == u"天") << i;
    }
    EXPECT_EQ(row[0]->GetComponentInChildren<engine::TextMesh>()->text,
              Facade().GetPinYinByWord(u"天"));
    EXPECT_EQ(row[1]->GetComponentInChildren<engine::TextMesh>()->text, u"空");
    // Shots fly to the first of two targets; a row without the character has none: the origin.
    EXPECT_EQ(g->GetNearbyPosition(), row[0]->Position());
    g->wordCombinations = u"空气";
    g->CreateQuestionArea();
    EXPECT_EQ(g->GetNearbyPosition(), (engine::Vec3{0, 0, 0}));
    engine::Destroy(g->gameObject());
    Step();
  }
}

TEST_F(BubbleShooterTest, RightShotBurstsTheTargetThenTheRowInTurn) {
  BubbleGame* g = Start(u"天地");
  ASSERT_TRUE(g);
  g->wordCombinations = u"天空，蓝天";
  g->CreateQuestionArea();
  Step();
  OnBubbleMono* right = Option(g, true);
  right->OnTouchDown();
  EXPECT_TRUE(Logged("[泡泡龙点击] 天, action=有"));
  EXPECT_TRUE(g->_isAnimating);
  // A tap while the shot flies is ignored.
  Option(g, false)->OnTouchDown();
  EXPECT_TRUE(Logged("发射中，忽略点击"));
  EXPECT_EQ(Row(g).size(), 5u) << "one shot";

  std::vector<engine::Ref<engine::GameObject>> row;
  for (engine::GameObject* c : Row(g)) row.emplace_back(c);
  // Until the judgement: the target met by the shot of its name is shaken off.
  while (!Logged("[泡泡龙] 判定[天] 对")) Step();
  EXPECT_FALSE(row[0]->ActiveSelf()) << "the target bursts";
  EXPECT_TRUE(row[4]->GetComponent<OnBubbleMono>()->met);
  // Child i bursts at 0.02 i (i - 1) s: its effect appears then.
  const double expected[] = {0, 0, 0.04, 0.12, 0.24};
  auto hasEffect = [](engine::GameObject* bubble) {
    for (size_t i = 0; bubble && i < bubble->ChildCount(); ++i)
      if (bubble->Child(i)->Name().starts_with(u"爆开-")) return true;
    return false;
  };
  std::vector<double> burst(5, -1);
  for (double t = 0; t < 0.5; t += kFrame) {
    for (size_t i = 0; i < 5; ++i)
      if (burst[i] < 0 && hasEffect(row[i].Get())) burst[i] = t;
    Step();
  }
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(burst[i], expected[i], kFrame + 1e-6) << i;
  StepSeconds(0.3);
  EXPECT_EQ(g->currentIndex, 1);
  EXPECT_EQ(g->currentWord, u"地");
}

TEST_F(BubbleShooterTest, WrongShotsRestAboveTheRowAndNeverAdvance) {
  // The options' order decides where the shots go: the same deal whatever ran before.
  engine::Random::Seed(1);
  BubbleGame* g = Start(u"天");
  ASSERT_TRUE(g);
  g->wordCombinations = u"天空，蓝天";
  g->CreateQuestionArea();
  Step();
  engine::Ref<engine::GameObject> target(Row(g)[0]);
  OnBubbleMono* first = Shoot(g, false);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->met);
  EXPECT_FLOAT_EQ(first->gameObject()->LocalPosition().y, OnBubbleMono::kRestHeight);
  EXPECT_FALSE(first->gameObject()->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_TRUE(target->CompareTag(u"Brick"));
  EXPECT_FALSE(g->_isAnimating);
  EXPECT_EQ(g->currentIndex, 0);

  // The next wrong shot bounces 185 aside from where it met the "Brick".
  Option(g, false)->OnTouchDown();
  OnBubbleMono* second = Row(g).back()->GetComponent<OnBubbleMono>();
  float metX = 0;
  for (int i = 0; i < 200 && !second->met; ++i) {
    Step();
    metX = second->gameObject()->LocalPosition().x;
  }
  ASSERT_TRUE(second->met);
  StepSeconds(BubbleGame::kShotLength);
  EXPECT_FLOAT_EQ(second->gameObject()->LocalPosition().y, OnBubbleMono::kRestHeight);
  EXPECT_NEAR(second->gameObject()->LocalPosition().x, metX + OnBubbleMono::kBounce, 0.01);
  EXPECT_TRUE(second->gameObject()->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_EQ(g->currentIndex, 0);
  EXPECT_EQ(CountLogged("判定[") , 2);
  EXPECT_EQ(Questions().size(), 1u) << "no question asked again";
}

TEST_F(BubbleShooterTest, EachCharacterOnceWithEverySkinThenThePopupAndTheReport) {
  BubbleGame* g = Start(u"天地人你");
  ASSERT_TRUE(g);
  ASSERT_EQ(g->bubbleSprites.size(), 4u);
  std::set<int> skins;
  for (int i = 0; i < 4; ++i) {
    skins.insert(g->currentSkinIndex);
    if (i == 1) Shoot(g, false);
    if (i < 3) AnswerRight(g);
  }
  Shoot(g, true);
  for (int i = 0; i < 120 && !Logged("复习完成！"); ++i) Step();
  EXPECT_EQ(skins.size(), 4u) << "no skin twice before all were used";
  // The skin change nothing calls: the first unused skin in, the current one to the back.
  g->availableSkinIndices = {2, 3};
  g->currentSkinIndex = 1;
  g->ChangeSkinUnused();
  EXPECT_EQ(g->currentSkinIndex, 2);
  EXPECT_EQ(g->availableSkinIndices, (std::vector<int>{3, 1}));
  EXPECT_EQ(Questions(), (std::vector<std::u16string>{u"天", u"地", u"人", u"你"}));
  EXPECT_TRUE(Logged("复习完成！"));
  EXPECT_TRUE(g->winPopup->ActiveSelf());
  EXPECT_FALSE(g->fox->ActiveSelf());
  EXPECT_FALSE(g->options[0]->gameObject()->Parent()->ActiveSelf());
  StepSeconds(2.8);
  EXPECT_TRUE(gameRef) << "still showing the popup";
  StepSeconds(0.3);
  EXPECT_FALSE(gameRef) << "destroyed itself";
  const std::vector<std::string> flows = Flows();
  EXPECT_NE(std::find(flows.begin(), flows.end(), "Mainline_BubbleShooter_Finish"), flows.end());
}

TEST_F(BubbleShooterTest, NoCharacterLeftEndsAtOnce) {
  BubbleGame* g = Start(u"天");
  ASSERT_TRUE(g);
  g->_reviewingWords.clear();
  g->currentIndex = 0;
  g->ShowNextWord();
  EXPECT_TRUE(g->winPopup->ActiveSelf());
  StepSeconds(3.05);
  EXPECT_FALSE(gameRef);
  const std::vector<std::string> flows = Flows();
  EXPECT_NE(std::find(flows.begin(), flows.end(), "Mainline_BubbleShooter_Finish"), flows.end());
}

TEST_F(BubbleShooterTest, DailyTwinAsksAMissAgainUntilRightAtTheFirstTry) {
  BubbleGame* g = Start(u"天地", true);
  ASSERT_TRUE(g);
  ASSERT_TRUE(g->Daily());
  EXPECT_EQ(g->leftCountText->text, u"2");
  EXPECT_EQ(Label(g->errorTimesText), u"");
  // Skins cycle: each question the next.
  const int skin = g->currentSkinIndex;

  Shoot(g, false);
  EXPECT_FALSE(g->_isFirstTime);
  OnBubbleMono* right = Option(g, true);
  right->OnTouchDown();
  EXPECT_NE(gameRef->gameObject()->Name().find(u"_correct"), std::u16string::npos);
  // Taps after the right one are ignored.
  Option(g, false)->OnTouchDown();
  EXPECT_TRUE(Logged("已答对，忽略点击"));
  StepSeconds(BubbleGame::kShotLength + 1.0);

  EXPECT_EQ(g->currentWord, u"天") << "asked again";
  EXPECT_EQ(g->gameObject()->Name(), u"泡泡龙-开场复习");
  EXPECT_EQ(Label(g->errorTimesText), u"易错字第2次");
  EXPECT_EQ(g->leftCountText->text, u"2") << "left count unchanged";
  EXPECT_EQ(g->currentSkinIndex, (skin + 1) % 4);

  AnswerRight(g);
  EXPECT_EQ(g->currentWord, u"地");
  EXPECT_EQ(Label(g->errorTimesText), u"");
  EXPECT_EQ(g->leftCountText->text, u"1");
  EXPECT_EQ(g->_tryTimes, 0);
  AnswerRight(g);
  EXPECT_FALSE(g->leftCountText->gameObject()->Parent()->ActiveSelf());
  StepSeconds(3.05);
  EXPECT_FALSE(gameRef);
  const std::vector<std::string> flows = Flows();
  EXPECT_NE(std::find(flows.begin(), flows.end(), "PumpkinLamp_Finish"), flows.end());
}

TEST_F(BubbleShooterTest, TheSweepMidShotEndsEverythingWithoutAReport) {
  BubbleGame* g = Start(u"天地");
  ASSERT_TRUE(g);
  Option(g, true)->OnTouchDown();
  StepSeconds(0.5);
  // The skip: the driver goes on and its sweep removes the link with its shot in flight.
  Call(BubbleFlow::Mainline_BubbleShooter_Finish);
  StepSeconds(5);
  EXPECT_FALSE(gameRef);
  EXPECT_FALSE(Logged("判定["));
  EXPECT_EQ(CountLogged("Flow: Mainline_BubbleShooter_Finish"), 1);
}

}  // namespace
