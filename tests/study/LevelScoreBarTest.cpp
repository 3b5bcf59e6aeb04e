// The score bar and the rank-up show: ranks, fills and table queries by score, the coins' score,
// the rank-up inside and outside a link, the score dialog, and the show's tap-started run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/HZuvoExtension.h"
#include "core/LevelResult.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prototype.h"
#include "engine/render/TextMesh.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenManager.h"
#include "study/LevelScoreBar.h"
#include "study/PromotionAnimation.h"
#include "tests/study/StudyFixture.h"

namespace {

using zuvo::LevelScoreBar;
using zuvo::PromotionAnimation;

// Learned has to run before MakeBar for the bar to open at that count. A later change of the count
// reaches an open bar with its next UpdateAndCheckForLevelUp call.
class LevelScoreBarTest : public zuvotest::StudyTest {
 protected:
  // `n` distinct learned characters: the learned count the score starts from.
  void Learned(int n) {
    // Code points from 0x4E00 upward are distinct CJK characters of one char16_t each, so n = 7
    // stores seven different ones, 0x4E00 to 0x4E06, and n = 0 stores an empty string.
    std::u16string words;
    for (int i = 0; i < n; ++i) words.push_back(static_cast<char16_t>(0x4E00 + i));
    SetPref(u"本节课已学字", words);
  }
  // A bar made as the scene makes it: badges' texts, the score text and the slider under it.
  LevelScoreBar* MakeBar() {
    // The root stays inactive while the parts are put together and is activated only after the
    // three texts are set, so the bar becomes active complete.
    auto* root = engine::GameObject::Create(u"积分条");
    root->SetActive(false);
    auto text = [root](const char16_t* name) {
      auto* g = engine::GameObject::Create(name);
      g->SetParent(root, false);
      return g->AddComponent<engine::Text>();
    };
    engine::Text* left = text(u"左徽章");
    engine::Text* right = text(u"右徽章");
    engine::Text* score = text(u"分数");
    auto* track = engine::GameObject::Create(u"滑条");
    track->SetParent(root, false);
    // No field is set for the slider, yet the tests read bar->_slider, so the bar has to pick it
    // up from its own children.
    track->AddComponent<engine::Slider>();
    auto* bar = root->AddComponent<LevelScoreBar>();
    bar->leftText.Reset(left);
    bar->rightText.Reset(right);
    bar->scoreText.Reset(score);
    root->SetActive(true);
    return bar;
  }
  // The index in this list is the rank index, 0 to 11. Reaching rank 1 therefore gives the second
  // name, 小狗.
  std::vector<std::u16string> Pets() {
    return {u"小猫", u"小狗", u"小兔", u"小鸭", u"小鹿", u"熊猫",
            u"小猪", u"小羊", u"小马", u"老虎", u"狮子", u"大象"};
  }
};

// The fill is the score over the next threshold, not the share of the current rank: 7 of 10 gives
// 0.7, and reaching 5 puts the bar at 5 / 10 = 0.5. The points are the next threshold minus the
// score, 10 - 7.5 = 2.5. The top rank still fills towards 250, so 210 gives 0.84 and 40 points,
// and from there on the fill stops at 1 and the points at 0. A negative score keeps the first
// title but reads as full with 0 points.
TEST_F(LevelScoreBarTest, RanksFillsAndPointsByScore) {
  struct Row {
    float score;
    const char16_t* left;
    const char16_t* right;
    float fill;
    const char16_t* points;
  } rows[] = {
      {0, u"头名秀才", u"解元举人", 0, u"5"},
      {4.9f, u"头名秀才", u"解元举人", 0.98f, u"0.1"},
      {5, u"解元举人", u"一甲进士", 0.5f, u"5"},
      {7, u"解元举人", u"一甲进士", 0.7f, u"3"},
      {7.5f, u"解元举人", u"一甲进士", 0.75f, u"2.5"},
      {199.9f, u"吏部尚书", u"内阁大学士", 0.9995f, u"0.1"},
      {200, u"内阁大学士", u"内阁大学士", 0.8f, u"50"},
      {210, u"内阁大学士", u"内阁大学士", 0.84f, u"40"},
      {300, u"内阁大学士", u"内阁大学士", 1, u"0"},
      {1000, u"内阁大学士", u"内阁大学士", 1, u"0"},
      {-1, u"头名秀才", u"解元举人", 1, u"0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.score);
    const std::u16string title = zuvo::HZuvo::CalculateLevel(row.score).CurrentLevel;
    EXPECT_EQ(title, row.left);
    EXPECT_EQ(LevelScoreBar::GetNextLevel(title), row.right);
    EXPECT_NEAR(LevelScoreBar::CalculateSliderProgress(row.score), row.fill, 1e-5);
    // The points are compared as text: 5 - 4.9f is not exactly 0.1, so the result must be rounded,
    // and whole numbers must come without a decimal part.
    EXPECT_EQ(LevelScoreBar::PointsToNextLevel(row.score), row.points);
  }
}

// The thresholds go on past the twelve titles: index 12 gives 250, and 13 and 14 give 300. There
// only the name query logs a line, while -1 fails in both queries and logs two.
TEST_F(LevelScoreBarTest, TableQueriesAnswerOutOfRangeWithEmptyOrZeroAndALogLine) {
  // The facade's rank table and the bar's are the same.
  for (size_t i = 0; i < LevelScoreBar::_levelThreshold.size(); ++i)
    EXPECT_EQ(zuvo::HZuvo::levelThreshold[i], LevelScoreBar::_levelThreshold[i]) << i;
  for (size_t i = 0; i < LevelScoreBar::_allLevels.size(); ++i)
    EXPECT_EQ(zuvo::HZuvo::allLevelsInScore[i], LevelScoreBar::_allLevels[i]) << i;
  EXPECT_EQ(LevelScoreBar::GetNextLevel(u"内阁大学士"), u"内阁大学士");
  // A title outside the table gets the first rank as its next one, whereas GetLevelIntByTitle
  // answers -1 for the same title at the end of this test.
  EXPECT_EQ(LevelScoreBar::GetNextLevel(u"状元"), u"头名秀才");
  struct Row {
    int index;
    const char16_t* name;
    int threshold;
    int logged;  // lines logged by the two queries
  } rows[] = {
      {0, u"头名秀才", 0, 0}, {11, u"内阁大学士", 200, 0}, {12, u"", 250, 1},
      {13, u"", 300, 1},     {14, u"", 300, 1},           {-1, u"", 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    // Log lines pile up over the rows, so each row compares the count before its two queries with
    // the count after them.
    const int before = CountLogged("[LevelScoreBar] no ");
    EXPECT_EQ(LevelScoreBar::GetLevelNameByIdx(row.index), row.name);
    EXPECT_EQ(LevelScoreBar::GetLevelThresholdByIdx(row.index), row.threshold);
    EXPECT_EQ(CountLogged("[LevelScoreBar] no ") - before, row.logged);
  }
  // A blank title falls back to the bar's own title, which is why this part needs a bar with a
  // score: 7 lies between 5 and 10, which is rank 1.
  Learned(7);
  LevelScoreBar* bar = MakeBar();
  EXPECT_EQ(bar->GetLevelIntByTitle(u" "), 1) << "blank: the current title";
  EXPECT_EQ(bar->GetLevelIntByTitle(u"内阁大学士"), 11);
  EXPECT_EQ(bar->GetLevelIntByTitle(u"状元"), -1);
}

TEST_F(LevelScoreBarTest, TheScoreDialogTellsTheRankAndWhatTheNextNeeds) {
  using zuvo::HZuvoExtension;
  // The lambda is generic because the dialog colours values of different types: the score as a
  // float, the missing points as an int and the titles as strings.
  const auto red = [](const auto& v) { return HZuvoExtension::Zuvo_AddColor(v, u"red", true); };
  EXPECT_EQ(LevelScoreBar::ScoreDialogText(7),
            u"目前积分" + red(7.f) + u"分，官职" + red(std::u16string(u"解元举人")) +
                u"。\n下一官职" + red(std::u16string(u"一甲进士")) + u"，需要" + red(3) +
                u"分。\n如何升官：吃字卡/打怪，积分升官。");
  // At the top rank the congratulation replaces the next title, the missing points and the advice
  // on how to rise, although the slider would still move towards 250.
  EXPECT_EQ(LevelScoreBar::ScoreDialogText(200),
            u"目前积分" + red(200.f) + u"分，官职" + red(std::u16string(u"内阁大学士")) +
                u"恭喜！您已达到最高级别。");
}

TEST_F(LevelScoreBarTest, TheStudyScreensBarShowsTheRanksAndOpensTheScoreBox) {
  Learned(7);
  zuvo::FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene && scene->scoreBarHolder);
  auto* bar = scene->scoreBarHolder->GetComponentInChildren<LevelScoreBar>(true);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->leftText->text, u"解元举人");
  EXPECT_EQ(bar->rightText->text, u"一甲进士");
  // On the study screen the score is read from the name of the label's object, while the bar built
  // by MakeBar is checked by its text.
  EXPECT_EQ(bar->scoreText->gameObject()->Name(), u"7");
  ASSERT_TRUE(bar->SliderHandle());
  // Three steps up lead from the badge's text to the badge, then to its holder, then to the bar.
  // In a bar from MakeBar the text hangs directly under the root.
  EXPECT_EQ(bar->leftText->gameObject()->Parent()->Parent()->Parent(), bar->gameObject())
      << "each badge in a holder of its own";
  bar->OnClickBar();
  Step();
  engine::GameObject* g = engine::GameObject::FindInScenes(u"弹窗-小型-单按钮");
  zuvo::DialogueBox* box = g ? g->GetComponent<zuvo::DialogueBox>() : nullptr;
  ASSERT_TRUE(box && box->title.Get());
  EXPECT_EQ(box->title->text, u"积分升官");
  EXPECT_EQ(box->content->text, LevelScoreBar::ScoreDialogText(7));
}

TEST_F(LevelScoreBarTest, TheBarShowsTheRankAndEachCoinAddsItsOwnValueOnce) {
  Learned(7);
  LevelScoreBar* bar = MakeBar();
  EXPECT_EQ(bar->leftText->text, u"解元举人");
  EXPECT_EQ(bar->rightText->text, u"一甲进士");
  EXPECT_EQ(bar->scoreText->text, u"7");
  // The fill moves over time, so the slider is read only after 1.1 s, when it has settled at 7 /
  // 10.
  StepSeconds(1.1);
  EXPECT_NEAR(bar->_slider->Value(), 0.7f, 1e-4);
  // Seven silver coins: 0.1 each, not 0.1 over the learned count each time.
  for (int i = 0; i < 7; ++i) bar->UpdateAndCheckForLevelUp(0.1f);
  EXPECT_FLOAT_EQ(bar->_scoreValue, 7.7f);
  EXPECT_EQ(bar->scoreText->text, u"7.7");
  // The preference holds the whole score with two decimals, while the label drops the trailing
  // zero.
  EXPECT_EQ(Pref(u"打怪积分"), u"7.70");
  // A character learned meanwhile counts too.
  Learned(8);
  // One more learned character and a coin of 1 take 7.7 to 9.7. That is still under the threshold
  // of 10, so the slider moves to 0.97 and no rank-up comes in between.
  bar->UpdateAndCheckForLevelUp(1);
  EXPECT_FLOAT_EQ(bar->_scoreValue, 9.7f);
  StepSeconds(1.1);
  EXPECT_NEAR(bar->_slider->Value(), 0.97f, 1e-4);
}

// A score of 4 plus a coin of 1 reaches the threshold of 5 exactly, which already counts as the
// new rank. During a link the pet is still made and the score still rises, but the badges keep the
// old titles and the show is left out.
TEST_F(LevelScoreBarTest, ARankUpMakesThePetAndOutsideALinkRaisesTheShow) {
  struct Row {
    const char16_t* playing;
    bool show;
  } rows[] = {{u"", true}, {u"白字黑板", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(engine::ToUtf8(row.playing)));
    Dashboard().petNamesInOrder = Pets();
    Dashboard().currentPlayingLink = row.playing;
    Learned(4);
    LevelScoreBar* bar = MakeBar();
    std::vector<std::u16string> pets;
    int shows = 0;
    bar->createNewPet = [&](const std::u16string& pet) { pets.push_back(pet); };
    bar->doLevelUp = [&] { ++shows; };
    const int upBefore = CountLogged("升级啦");
    bar->UpdateAndCheckForLevelUp(1);
    EXPECT_EQ(bar->scoreText->text, u"5");
    EXPECT_TRUE(pets.empty()) << "the pet comes when the bar is full";
    StepSeconds(1.1);
    // The bar runs to the end of the old rank, 5 / 5 = 1, and does not drop to the new rank's 5 /
    // 10.
    EXPECT_NEAR(bar->_slider->Value(), 1, 1e-4);
    EXPECT_EQ(pets, std::vector<std::u16string>{u"小狗"});
    EXPECT_EQ(shows, row.show ? 1 : 0);
    EXPECT_EQ(bar->leftText->text, row.show ? u"解元举人" : u"头名秀才");
    EXPECT_EQ(bar->rightText->text, row.show ? u"一甲进士" : u"解元举人");
    EXPECT_EQ(CountLogged("升级啦") - upBefore, row.show ? 1 : 0);
    // The streamers, under the bar: its three texts and slider, and the effect.
    EXPECT_EQ(bar->gameObject()->ChildCount(), row.show ? 5u : 4u);
    // Logged looks at the lines of both rows, so the row with a playing link has to come last: its
    // line would still be found by a row after it.
    EXPECT_EQ(Logged("在学习中，不能升级"), !row.show);
    engine::Destroy(bar->gameObject());
    Step();
  }
}

TEST_F(LevelScoreBarTest, APetListTooShortForTheRankKeepsThePet) {
  // Rank 1 needs the name at index 1, and this list ends at index 0. The bar must log that and
  // skip createNewPet, without holding back doLevelUp.
  Dashboard().petNamesInOrder = {u"小猫"};
  Learned(4);
  LevelScoreBar* bar = MakeBar();
  int made = 0, shows = 0;
  bar->createNewPet = [&](const std::u16string&) { ++made; };
  bar->doLevelUp = [&] { ++shows; };
  bar->UpdateAndCheckForLevelUp(1);
  StepSeconds(1.1);
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(Logged("[LevelScoreBar] no pet for rank 1 among 1 names"));
  EXPECT_EQ(shows, 1) << "the show still plays";
}

class PromotionAnimationTest : public LevelScoreBarTest {
 protected:
  // Returns null after a failed load, because EXPECT_TRUE does not stop the function. Callers
  // assert on the result before they use it.
  PromotionAnimation* MakeShow() {
    auto model = Facade().MyLoad<engine::Template>(u"跨场景的资源/预制体-积分升官动画",
                                                   zuvo::UserType::CurrentScene);
    EXPECT_TRUE(model && model->Root());
    if (!model || !model->Root()) return nullptr;
    engine::GameObject* g = engine::Instantiate(model->Root());
    return g->GetComponent<PromotionAnimation>();
  }
  // The object bears the title as its name and a child bears it as text. The show's copy is
  // recognised by that name.
  engine::GameObject* Badge(const char16_t* title) {
    auto* g = engine::GameObject::Create(title);
    auto* t = engine::GameObject::Create(u"文字");
    t->SetParent(g, false);
    t->AddComponent<engine::Text>()->text = title;
    return g;
  }
  void Tap() {
    engine::Input::InjectTap({500, 500});
    Step();
  }
};

// The run is bracketed from both sides: 6 + 5.4 = 11.4 s after the tap it still plays, and 0.5 s
// later it has ended.
TEST_F(PromotionAnimationTest, TheShowWaitsForATapAndEndsAbout11Point7SecondsLater) {
  PromotionAnimation* show = MakeShow();
  ASSERT_TRUE(show);
  EXPECT_FALSE(show->gameObject()->ActiveSelf()) << "made inactive";
  engine::Ref<engine::GameObject> left(Badge(u"头名秀才")), right(Badge(u"解元举人"));
  int ends = 0;
  // The badges and the end callback are handed over while the show is inactive, so both are in
  // place when SetActive starts the run.
  show->SetupAndActivate(left.Get(), right.Get(), u"一甲进士", {1, -2, 0});
  show->onAnimationEnd.push_back([&] { ++ends; });
  show->gameObject()->SetActive(true);
  StepSeconds(1.1);
  ASSERT_TRUE(show->mask && show->mask->ActiveSelf()) << "the new badge has grown";
  EXPECT_TRUE(show->IsWaitingForTap());
  EXPECT_EQ(show->_rightCopy->Name(), u"解元举人");
  EXPECT_EQ(show->_nextRankCopy->Name(), u"一甲进士");
  // The opening, then a clip per title, named like it.
  ASSERT_EQ(show->clips.size(), 13u);
  ASSERT_TRUE(show->clips[0] && show->clips[2]);
  EXPECT_EQ(show->clips[2]->Name(), u"解元举人");
  StepSeconds(5);
  EXPECT_TRUE(show->IsWaitingForTap()) << "no tap, no show";
  Tap();
  EXPECT_FALSE(show->mask->ActiveSelf());
  EXPECT_TRUE(show->Tapped());
  StepSeconds(6);
  EXPECT_EQ(show->_rankText->text, u"解元举人") << "the scroll shows the title";
  StepSeconds(5.4);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(show->gameObject()->ActiveSelf());
  StepSeconds(0.5);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(show->gameObject()->ActiveSelf());
  // The callbacks are dropped once they have run, so a later run reports only to callbacks added
  // for it.
  EXPECT_TRUE(show->onAnimationEnd.empty());
  // The next show starts again from the grown badge, with the copies kept.
  engine::Ref<engine::GameObject> kept = show->_rightCopy;
  show->gameObject()->SetActive(true);
  StepSeconds(1.1);
  EXPECT_TRUE(show->IsWaitingForTap());
  EXPECT_EQ(show->_rightCopy, kept);
}

TEST_F(PromotionAnimationTest, DisablingTheShowStopsItsTaskAndTweens) {
  PromotionAnimation* show = MakeShow();
  ASSERT_TRUE(show);
  engine::Ref<engine::GameObject> left(Badge(u"头名秀才")), right(Badge(u"解元举人"));
  int ends = 0;
  show->SetupAndActivate(left.Get(), right.Get(), u"一甲进士", {0, 0, 0});
  show->onAnimationEnd.push_back([&] { ++ends; });
  show->gameObject()->SetActive(true);
  StepSeconds(1.1);
  Tap();
  // Four seconds after the tap the run is in its middle, so disabling it has both a waiting task
  // and a running tween to stop.
  StepSeconds(4);
  ASSERT_TRUE(engine::TweenManager::Current().IsTweening(engine::TweenId(show->gameObject())))
      << "the scroll unrolls";
  show->gameObject()->SetActive(false);
  EXPECT_FALSE(show->_waiting.Valid());
  EXPECT_TRUE(show->onAnimationEnd.empty());
  EXPECT_FALSE(Logged("[Tween]")) << "every tween of the show is its own";
  EXPECT_FALSE(engine::TweenManager::Current().IsTweening(engine::TweenId(show->gameObject())));
  // By now 14 s have passed since the tap, more than the whole show takes, so an end callback that
  // had survived would have fired.
  StepSeconds(10);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(show->gameObject()->ActiveSelf());
  // Disabled while its badge grows, enabled again: one waiting task, from the new grow.
  show->gameObject()->SetActive(true);
  StepSeconds(0.5);
  show->gameObject()->SetActive(false);
  show->gameObject()->SetActive(true);
  // The first grow would be over by now, at 0.5 + 0.7 = 1.2 s, but the second is only 0.7 s old. A
  // waiting task here would have to come from the stopped grow; the next 0.5 s complete the new
  // one.
  StepSeconds(0.7);
  EXPECT_FALSE(show->_waiting.Valid()) << "the first grow was stopped";
  StepSeconds(0.5);
  EXPECT_TRUE(show->IsWaitingForTap());
  EXPECT_EQ(show->RunningTaskCount(), 1u);
}

}  // namespace
