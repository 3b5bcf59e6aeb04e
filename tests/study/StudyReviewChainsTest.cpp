// The daily review (its notice, the count-in, the child's box into the lesson), the library's
// menu entries 65 and 67, the count-in mask's ordering under a popup, and a lesson whose plan
// turns everything off.
#include "data/MyFlags.h"
#include "data/MyLastingFlags.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

// Starting links and flags are set through Facade before Load in the tests that need them, so the
// scene finds them when it opens. A test then finishes the link or presses a box's button, and
// reads the outcome from the log, the flags and the preferences.
class StudyReviewChainsTest : public zuvotest::StudyTest {
 protected:
  // Null both when the object is not in the scenes and when it carries no DialogueBox, so one
  // assertion on the result covers both.
  DialogueBox* Box(std::u16string_view name) {
    engine::GameObject* g = engine::GameObject::FindInScenes(name);
    return g ? g->GetComponent<DialogueBox>() : nullptr;
  }
  // Looks first at the placeholder standing in for a link and takes it only if its link name
  // matches; otherwise it searches the canvas. Callers need not know which kind a link is.
  engine::GameObject* LinkObject(std::u16string_view name) {
    FlowLinePlaceholderMono* m = FlowLinePlaceholder::Instance().myMono.Get();
    if (m && m->linkName == name) return m->gameObject();
    // A real game's link (the pumpkin lamps).
    return LinkOnCanvas(name);
  }
};

TEST_F(StudyReviewChainsTest, TheDailyReviewBehindItsNoticeAndCountInThenTheLesson) {
  // The flag goes up before the scene loads and is expected down only after the link has finished,
  // further below.
  Facade().SetFlagIntoDict(MyFlags::NeedEnterDailyReview, true);
  Dashboard().SetReviewWords(u"你我他");
  Facade().SetStartingLinkForStudyScene(E::DailyReview);
  Load(u"03小猫场景");
  ASSERT_FALSE(Flows().empty());
  EXPECT_EQ(Flows()[0], "DailyReview");
  DialogueBox* notice = Box(u"弹窗-小型-单文本按钮");
  ASSERT_TRUE(notice) << "the mandatory notice";
  EXPECT_EQ(notice->content->text, u"这是每日记忆曲线复习（强制）");
  engine::GameObject* game = LinkObject(u"南瓜灯");
  ASSERT_TRUE(game);
  EXPECT_FALSE(game->ActiveSelf()) << "hidden until the count-in has run";
  engine::GameObject* mask = engine::GameObject::FindInScenes(u"每日复习遮罩(Clone)");
  EXPECT_TRUE(mask) << "the count-in's mask copy";
  // Eight seconds leave room for the whole count-in; the same object is checked inactive before
  // the wait and active after it.
  StepSeconds(8);
  EXPECT_TRUE(game->ActiveSelf()) << "shown by the count-in";
  ASSERT_TRUE(FinishPlaceholder());
  EXPECT_FALSE(Facade().GetFlagFromDict(MyFlags::NeedEnterDailyReview));
  DialogueBox* child = Box(u"弹框-小孩-每日复习");
  ASSERT_TRUE(child);
  child->InvokeRightCall();
  StepSeconds(0.5);
  EXPECT_TRUE(Logged("LoadSceneAsync: 03识字模块"));
  EXPECT_TRUE(Facade().GetFlagFromDict(MyLastingFlags::IsLinkValid));
  EXPECT_EQ(Dashboard().startingLinkInStudyScene, E::WhichLinkShouldBe_CurrentWordBegin);
}

TEST_F(StudyReviewChainsTest, TheLampMenuEntryShowsAtOnceAndEndsWithItsBox) {
  // The menu the child came from. Its name has to turn up in the log once the closing box sends
  // the child back.
  Dashboard().previousScene = u"02二级菜单之字";
  Facade().SetPlayingLink(u"点击进入的南瓜灯游戏");
  Facade().SetStartingLinkForStudyScene(E::Click_GameLamp);
  Load(u"03小猫场景");
  engine::GameObject* game = LinkObject(u"南瓜灯");
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->ActiveSelf()) << "no count-in for a menu entry";
  Step();  // the lamps start
  ASSERT_TRUE(FinishPlaceholder());
  DialogueBox* box = Box(u"弹窗-小型-单按钮");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->content->text, u"本节课快速巩固，结束啦");
  box->InvokeRightCall();
  StepSeconds(0.5);
  EXPECT_TRUE(Logged("Flow: BtnBack_OnClick"));
  EXPECT_TRUE(Logged("02二级菜单之字"));
  EXPECT_EQ(Pref(u"识字断点"), u"") << "menu entries leave no checkpoint";
}

TEST_F(StudyReviewChainsTest, TheDogMenuEntryEndsWithTheShortReport) {
  Facade().SetStartingLinkForStudyScene(E::Click_GameDog);
  Load(u"03小狗场景");
  ASSERT_TRUE(LinkObject(u"小复习"));
  // This test sets only the starting link, so the playing link's name must come from the scene
  // itself, unlike in the lamp test, which sets it by hand.
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"点击进入的小狗游戏");
  ASSERT_TRUE(FinishPlaceholder());
  EXPECT_TRUE(Logged("Flow: GameXiaoFuXi_Finish"));
  EXPECT_TRUE(Box(u"弹窗-小型-单按钮"));
  // A menu entry stops at its box; the main line's next step must not start.
  EXPECT_FALSE(Logged("Flow: Mainline_AfterXFX"));
}

TEST_F(StudyReviewChainsTest, TheCountInMaskIsOrderedUnderThePopup) {
  Load(u"03小狗场景");
  engine::GameObject* canvas = Facade().GetCanvas();
  ASSERT_TRUE(canvas);
  // A second parent on the canvas, so that a popup can exist without being the mask's sibling.
  auto* other = engine::GameObject::Create(u"别处", canvas);
  struct Row {
    const char* name;
    bool popup;
    bool sameParent;
  };
  const Row rows[] = {{"no popup: drawn above its siblings", false, false},
                      {"popup elsewhere: beneath its siblings", true, false},
                      {"same parent: right below the popup", true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* mask = engine::GameObject::Create(u"遮罩", canvas);
    // The mask starts away from index 0, so that ending there shows it was moved.
    mask->SetSiblingIndex(2);
    DialogueBox* popup = nullptr;
    if (row.popup) {
      popup = Facade().CreateBox_OneButton(u"提示");
      ASSERT_TRUE(popup);
      if (!row.sameParent) popup->gameObject()->SetParent(other, false);
    }
    FlowLineStudySceneMono::PutDailyMaskBelowPopup_zandor_20260618(mask, popup);
    // Counted after the call because the rows differ in how many children the canvas has: with
    // five children the last index is 4.
    const int last = static_cast<int>(canvas->ChildCount()) - 1;
    if (!row.popup) {
      EXPECT_EQ(mask->SiblingIndex(), last);
    } else if (!row.sameParent) {
      EXPECT_EQ(mask->SiblingIndex(), 0);
    } else {
      EXPECT_EQ(popup->gameObject()->SiblingIndex(), last);
      EXPECT_LT(mask->SiblingIndex(), popup->gameObject()->SiblingIndex());
    }
    // Removed at once and not at the end of a frame, so that leftovers do not shift the next row's
    // indices.
    engine::DestroyImmediate(mask);
    if (popup) engine::DestroyImmediate(popup->gameObject());
  }
  // With neither mask nor popup the call has only to return; there is nothing to compare.
  FlowLineStudySceneMono::PutDailyMaskBelowPopup_zandor_20260618(nullptr, nullptr);
}

TEST_F(StudyReviewChainsTest, APlanWithEverythingOffNestsUnderThirtyAndFillsNothing) {
  // Name and value pairs joined by full-width commas; eleven steps are switched off here.
  SetPref(u"环节配置",
          u"记忆曲线复习=False，白字黑板=False，白字黑板讲解=False，照着写=False，消消乐=False，"
          u"拼音=False，组词=False，文化百科=False，飞花令=False，小猫游戏=False，小复习=False");
  Facade().SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  StepSeconds(1.2);
  // The log's message for recursion gone too deep must stay away although one step after another
  // is skipped.
  EXPECT_FALSE(Logged("递归深度爆"));
  EXPECT_TRUE(Logged("Flow: CurrentWordFinish (天)")) << "only the star box is left";
  EXPECT_EQ(ProgressBarOnStudyScene::CalculateProgressing(), 0);
}

}  // namespace
