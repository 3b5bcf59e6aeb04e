// The two home pages over the app's own scene files: where each control of the new home leads
// (scene and playing link), the quick start, the gates in front of the parents' area and of the
// third mode switch, the cord's pull, the classical road's dispatch and the stored keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/render/input/Input.h"
#include "engine/render/input/InputScript.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/Screen.h"
#include "engine/render/Pictures.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Toggle.h"
#include "home/FlowLineStartScene.h"
#include "home/FlowLineStartSceneMono.h"
#include "home/HomeComponents.h"
#include "home/HomeController.h"
#include "home/PullCordSwitch.h"
#include "home/SceneTransition.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "tests/core/DialogFixture.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

// Plays through both home pages from real scene files, pressing controls or calling their handlers
// and then checking which scene is active, which link is playing and what was stored. Setup copies
// the content and writes the scenes the controls lead to before registering them all, so a load
// can really change the active scene. Tests store their starting state, such as the current
// character, before opening a page, because the page reads it while it starts. State kept outside
// a scene, such as preferences, the grade and the count of mode switches, carries over from one
// page to the next within a test.
class HomePagesTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    zuvo::HomeComponents::Register();
    const fs::path content = ZUVO_CONTENT_DIR;
    for (const char* folder :
         {"首页面", "scenes", "视频", "音频/咏鹅", "音频/朝代和作者", "成语SO", "图片"}) {
      fs::create_directories(root / folder);
      fs::copy(content / folder, root / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    for (const char* stand : {"02二级菜单之字", "02二级菜单之诗", "02特色功能", "02家长界面",
                              "00HomePage", "03识字模块", "03小猫场景"})
      WriteScene(stand);
    engine.Scenes().RegisterScenesInContent();
  }
  std::u16string Active() { return engine.Scenes().ActiveSceneName(); }
  // The two steps let the load finish and the page start. Opening a page again replaces its
  // objects, so pointers found earlier must be looked up afresh.
  void Open(std::u16string_view scene) {
    Facade().MyLoadScene(scene);
    Step();
    Step();
  }
  // Null stands for a missing object as well as a missing component; the tests assert on it where
  // they go on to use several members.
  template <class T>
  T* Find(std::u16string_view path) {
    engine::GameObject* g = engine::GameObject::FindInScenes(path);
    return g ? g->GetComponent<T>() : nullptr;
  }
  zuvo::HomeController* Home() { return Find<zuvo::HomeController>(u"Canvas"); }
  // Looks for the gate's dialog by name on the canvas, so it tells that the question is up, not
  // whether it was answered.
  bool GateShown() { return CountOnCanvas(u"弹窗-家长控制") > 0; }
};

TEST_F(HomePagesTest, EveryControlOfTheNewHomeLeadsToItsSceneAndLink) {
  struct Row {
    const char16_t* control;
    const char16_t* scene;
    const char16_t* link;  // nullptr: not checked
  };
  const Row rows[] = {
      {u"Canvas/主按钮/识字", u"02二级菜单之字", nullptr},
      {u"Canvas/主按钮/古诗", u"02二级菜单之诗", nullptr},
      {u"Canvas/特色功能/词条", u"02特色功能", u"预制体-词条"},
      {u"Canvas/特色功能/字卡", u"02特色功能", u"预制体-字库字表"},
      {u"Canvas/特色功能/甲骨文", u"02特色功能", u"甲骨文卡片"},
      {u"Canvas/特色功能/拼读", u"02特色功能", u"学拼音"},
      {u"Canvas/特色功能/儿歌", u"02特色功能", u"预制体-分级阅读-列表"},
      {u"Canvas/特色功能/成语", u"02特色功能", u"成语列表"},
      {u"Canvas/拼音课", u"00HomePage", nullptr},
      {u"Canvas/一键开始", u"03识字模块", u"点击进入的一键开始"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.control));
    // Every row starts from a freshly opened home, since the press before it has left for another
    // scene.
    Open(u"01首页面");
    ASSERT_EQ(Active(), u"01首页面");
    auto* button = Find<engine::Button>(row.control);
    ASSERT_NE(button, nullptr);
    button->Press();
    // A press acts after its animation, and the load follows; half a second covers both.
    StepSeconds(0.5);
    EXPECT_EQ(Active(), row.scene);
    if (row.link) EXPECT_EQ(Dashboard().currentPlayingLink, row.link);
  }
  // This key is empty on a fresh store, so its value shows that a press in the loop noted the new
  // home as the page to return to.
  EXPECT_EQ(Pref(u"PinYinReturnScene_zandor_20260603"), u"01首页面");
}

TEST_F(HomePagesTest, TheParentsAreaIsBehindTheGateAndExitAndBackGoToTheBackground) {
  Open(u"01首页面");
  Find<engine::Button>(u"Canvas/头像")->Press();
  StepSeconds(0.5);
  EXPECT_TRUE(GateShown());
  EXPECT_EQ(Active(), u"01首页面") << "not without the answer";
  // Reloads the page so that exit and back are tried without the gate left open by the first half.
  Open(u"01首页面");
  Find<engine::Button>(u"Canvas/退出")->Press();
  Step();
  EXPECT_EQ(SentToBackground(), 1);
  Back();
  EXPECT_EQ(SentToBackground(), 2) << "the back key leaves for the background, never quits";
  EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(HomePagesTest, QuickStartAcrossGradesLogsTheChangeAndUserInfoDefaults) {
  // Stored before the page opens, as the quick start is worked out from the current character.
  SetCurrentWord(u"天");
  Open(u"01首页面");
  EXPECT_EQ(Find<engine::Text>(u"Canvas/昵称")->text, u"小朋友");
  EXPECT_EQ(Find<engine::Text>(u"Canvas/头像说明")->text, u"点击登录");
  zuvo::HomeController* home = Home();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->QuickStartWord(), u"天") << "the current character's own grade";
  // Grades count from 0 here: 1 selects the second grade, and the label reads 二年级.
  home->OnGradeSelected(1);
  EXPECT_EQ(Find<engine::Text>(u"Canvas/年级")->text, u"二年级");
  EXPECT_EQ(home->QuickStartWord(), u"五") << "grade 2's first studyable character";
  Find<engine::Button>(u"Canvas/一键开始")->Press();
  StepSeconds(0.5);
  // Choosing a grade alone only changes what the quick start offers; the press is what is expected
  // to make 五 the current character and log the move from 天.
  EXPECT_EQ(zuvo::HPrefs::Me().CurrentWord(), u"五");
  EXPECT_NE(zuvo::HPrefs::Me().OpListForCloud().find(u"一键开始跨年级:天→五"),
            std::u16string::npos);
}

TEST_F(HomePagesTest, TheAvatarIsTheChildsPictureByTheStoredGenderAndEachTileHasOne) {
  Open(u"01首页面");
  engine::Assets& assets = engine.Assets();
  auto* avatar = Find<engine::Image>(u"Canvas/头像");
  ASSERT_NE(avatar, nullptr);
  ASSERT_TRUE(avatar->sprite);
  EXPECT_EQ(avatar->sprite->Key(), engine::Pictures::SpriteKey(assets, "女孩", 128));  // the default
  zuvo::HPrefs::Me().SetPlayerGender(u"男");
  // Storing the gender is followed by an explicit refresh, which swaps the picture on the page
  // already open.
  Home()->UpdateUserInfo();
  EXPECT_EQ(avatar->sprite->Key(), engine::Pictures::SpriteKey(assets, "男孩", 128));
  for (const char16_t* tile : {u"Canvas/主按钮/识字/图片", u"Canvas/主按钮/古诗/图片", u"Canvas/拼音课/图片",
                               u"Canvas/特色功能/词条/图片", u"Canvas/特色功能/字卡/图片",
                               u"Canvas/特色功能/甲骨文/图片", u"Canvas/特色功能/拼读/图片",
                               u"Canvas/特色功能/儿歌/图片", u"Canvas/特色功能/成语/图片"}) {
    auto* picture = Find<engine::Image>(tile);
    ASSERT_NE(picture, nullptr) << engine::ToUtf8(tile);
    ASSERT_TRUE(picture->sprite) << engine::ToUtf8(tile);
    // Having some sprite is not enough: a tile that shows the 框 picture fails too, so each must
    // carry a picture other than that one.
    EXPECT_NE(picture->sprite->Key(), engine::Pictures::SpriteKey(assets, "框", 128)) << engine::ToUtf8(tile);
  }
}

TEST_F(HomePagesTest, TheOpenGradeMenuTakesTheTapsOverTheTiles) {
  SetCurrentWord(u"天");
  Open(u"01首页面");
  auto* selector = Find<engine::Toggle>(u"Canvas/年级选择");
  ASSERT_NE(selector, nullptr);
  selector->SetIsOn(true);
  Step();
  struct Row {
    const char16_t* button;
    int grade;
  };
  // Grades 2 to 5 lie over the 识字 tile: a tap there chooses the grade, never the tile.
  for (const Row& row : {Row{u"Canvas/年级面板/年级2", 1}, Row{u"Canvas/年级面板/年级5", 4}}) {
    SCOPED_TRACE(engine::ToUtf8(row.button));
    // A choice closes the menu, so it is opened again for the second row; in the first row it is
    // already open.
    selector->SetIsOn(true);
    Step();
    engine::Vec2 at;
    // Uses the button's real place on the screen and an injected tap, not Press, because the point
    // is which of the overlapping controls receives the touch.
    ASSERT_TRUE(engine::InputScript::ScreenPointOf(row.button, at));
    engine::Input::InjectTap(at);
    Step();
    Step();
    // Leaves time for a tile's press to load its scene, so a tap that fell through would be
    // noticed in the next check.
    StepSeconds(0.3);
    EXPECT_EQ(Active(), u"01首页面") << "the tap fell through to the tile";
    // The grade is stored counting from 0, so the button 年级2 gives 1 and 年级5 gives 4.
    EXPECT_EQ(zuvo::HZuvo::Me().CurrentGrade(), row.grade);
    EXPECT_FALSE(selector->isOn) << "the menu closes on a choice";
  }
}

TEST_F(HomePagesTest, AListeningToggleOpensOnePlayerAndItsCloseFliesItBack) {
  Open(u"01首页面");
  auto* poems = Find<engine::Toggle>(u"Canvas/听一听/听古诗");
  auto* idioms = Find<engine::Toggle>(u"Canvas/听一听/听成语");
  ASSERT_TRUE(poems && idioms);
  // Another system player is on screen: it goes first.
  engine::GameObject* stray =
      engine::GameObject::Create(u"别的播放器", engine::GameObject::FindWithTag(u"Canvas"));
  // The tag is what marks the stray object as a player; it has no player component, so it must be
  // found and removed by its tag.
  stray->SetTag(std::u16string(zuvo::MiniAudioPlayerMono::kTag));
  poems->SetIsOn(true);
  Step();
  EXPECT_EQ(engine::GameObject::FindInScenes(u"Canvas/别的播放器"), nullptr);
  engine::GameObject* player = Home()->CurrentPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Name(), u"听古诗");
  idioms->SetIsOn(true);  // the group turns the poems off
  StepSeconds(0.5);
  EXPECT_EQ(Home()->CurrentPlayer()->Name(), u"听成语");
  // Two players have been opened by now, one after the other. A shield added for each without
  // taking the old one away would count 2.
  EXPECT_EQ(CountOnCanvas(u"shield屏蔽挡板"), 1) << "one shield";
  auto* mini = Home()->CurrentPlayer()->GetComponent<zuvo::MiniAudioPlayerMono>();
  ASSERT_NE(mini, nullptr);
  mini->btnClose->Press();
  StepSeconds(0.4);  // the press animation, then the close action
  // The close button works back through the toggle: it goes off first, and the player then flies
  // back and is removed with its shield.
  EXPECT_FALSE(idioms->isOn);
  StepSeconds(0.5);
  EXPECT_EQ(engine::GameObject::FindInScenes(u"Canvas/听成语"), nullptr) << "flown back, gone";
  EXPECT_EQ(CountOnCanvas(u"shield屏蔽挡板"), 0);
}

TEST_F(HomePagesTest, TheCordFiresAtItsThresholdAndTheThirdSwitchAsksTheParents) {
  Open(u"01首页面");
  auto* cord = Find<zuvo::PullCordSwitch>(u"Canvas/拉绳");
  ASSERT_NE(cord, nullptr);
  int fired = 0;
  // Counts the pulls in place of switching the page, so several drags can be tried on the same
  // cord.
  cord->onPullTriggered = [&fired] { ++fired; };
  auto drag = [&](float pull) {
    engine::PointerEventData e;
    e.position = {1800, 1000};
    cord->OnBeginDrag(e);
    // Moves in steps of 10, with y falling as the finger goes down, then lands on the exact
    // distance. A pull of 119 goes 10, 20, up to 110 and then 119, staying one short of the
    // threshold.
    for (float p = 10; p <= pull; p += 10) {
      e.position = {1800, 1000 - p};
      cord->OnDrag(e);
    }
    e.position = {1800, 1000 - pull};
    cord->OnDrag(e);
    cord->OnEndDrag(e);
    // Gives the cord time to return to rest before the next drag begins.
    StepSeconds(1);
  };
  drag(119);
  EXPECT_EQ(fired, 0) << "119 snaps back";
  drag(120);
  EXPECT_EQ(fired, 1) << "120 fires";
  // This drag passes 120 early and goes on moving for another 280 with the finger down. The total
  // rising by one, from 1 to 2, shows that the further moves do not fire again.
  drag(400);
  EXPECT_EQ(fired, 2) << "past 240 fires once at 120";
  // The real switch: two free, the third behind the gate.
  cord->onPullTriggered = [home = Home()] { home->OnPullCordTriggered(); };
  // Calls the handler directly, since the drag was tested above. This is the first switch; the
  // classical page's own button makes the second, so the count has to be shared by both pages and
  // survive the scene changes.
  Home()->OnPullCordTriggered();
  StepSeconds(3);
  EXPECT_EQ(Active(), u"01-首页面-古典模式");
  EXPECT_EQ(Pref(u"首页古典模式_bool"), u"True");
  auto* page = Find<zuvo::FlowLineStartSceneMono>(u"Canvas");
  ASSERT_NE(page, nullptr);
  page->OnClickModeSwitch();
  StepSeconds(2);
  EXPECT_EQ(Active(), u"01首页面");
  EXPECT_EQ(Pref(u"首页古典模式_bool"), u"False");
  // The third switch must stop at the gate: the dialog is up and the new home stays active.
  Home()->OnPullCordTriggered();
  StepSeconds(1);
  EXPECT_TRUE(GateShown());
  EXPECT_EQ(Active(), u"01首页面");
}

TEST_F(HomePagesTest, AnOverlayWhoseTweenWasKilledStillEndsAndASecondRequestIsIgnored) {
  Open(u"01首页面");
  int loads = 0;
  ASSERT_TRUE(zuvo::SceneTransition::PlayFade([&loads] { ++loads; }, 1.1f));
  // The refused request would add 10, so the later check for exactly 1 also proves that its load
  // was dropped and not queued.
  EXPECT_FALSE(zuvo::SceneTransition::PlayFade([&loads] { loads += 10; }, 1.1f))
      << "one overlay at a time";
  StepSeconds(0.1);
  engine::TweenManager::Current().KillAll();  // what a facade scene change does
  StepSeconds(0.5);
  EXPECT_EQ(loads, 1) << "the load ran although its fade-in was cut";
  // The first kill cuts the fade-in, this one whatever still runs after the load. The overlay has
  // to come to its end by itself both times, or it would stay over the page.
  engine::TweenManager::Current().KillAll();
  StepSeconds(1.5);
  EXPECT_FALSE(zuvo::SceneTransition::IsRunning());
  EXPECT_EQ(CountRoots(u"[SceneTransition]"), 0) << "no overlay left eating touches";
  // Ink: the load runs once the screen is covered (0.6 s of 2 s).
  loads = 0;
  ASSERT_TRUE(zuvo::SceneTransition::PlayInk([&loads] { ++loads; }, 2.0f));
  StepSeconds(0.55);
  EXPECT_EQ(loads, 0);
  // Brings the time to 0.65 s, just past the 0.6 s at which the ink covers the screen; at 0.55 s
  // the load had not run.
  StepSeconds(0.1);
  EXPECT_EQ(loads, 1);
  StepSeconds(1.5);
  EXPECT_FALSE(zuvo::SceneTransition::IsRunning());
}

TEST_F(HomePagesTest, ALoadThatDestroysTheTransitionsPicturesStillEndsTheTransition) {
  Open(u"01首页面");
  // The load destroys the overlay (fade) or every ink layer: the rest of the transition skips
  // what is gone and still cleans up.
  const struct {
    bool ink;
    float duration;
  } cases[] = {{false, 1.1f}, {true, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ink ? "ink" : "fade");
    int loads = 0;
    auto load = [&loads] {
      ++loads;
      engine::GameObject* root = engine::GameObject::FindInScenes(u"[SceneTransition]");
      ASSERT_TRUE(root);
      // Goes from the last child to the first because each one is removed at once; counting
      // upwards would skip the child that moves into the freed place. The Blocker is spared, so
      // the transition still has that to clear away itself.
      for (size_t i = root->ChildCount(); i-- > 0;)
        if (root->Child(i)->Name() != u"Blocker") engine::DestroyImmediate(root->Child(i));
    };
    ASSERT_TRUE(c.ink ? zuvo::SceneTransition::PlayInk(load, c.duration)
                      : zuvo::SceneTransition::PlayFade(load, c.duration));
    // One second beyond the full length: 2.1 s for the fade and 3.0 s for the ink.
    StepSeconds(c.duration + 1);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(zuvo::SceneTransition::IsRunning());
    EXPECT_EQ(CountRoots(u"[SceneTransition]"), 0);
  }
}

TEST_F(HomePagesTest, TheClassicalRoadNamesItsLighthousesAndDispatchesTaps) {
  SetCurrentWord(u"天");
  Open(u"01-首页面-古典模式");
  StepSeconds(0.2);
  auto* page = Find<zuvo::FlowLineStartSceneMono>(u"Canvas");
  ASSERT_NE(page, nullptr);
  engine::GameObject* lights = page->LighthouseParent();
  ASSERT_NE(lights, nullptr);
  ASSERT_EQ(lights->ChildCount(), 36u);
  EXPECT_EQ(page->TitledLighthouses(), 34u);
  EXPECT_EQ(lights->Child(12)->Name(), u"拼音课");
  EXPECT_EQ(lights->Child(35)->Name(), u"36") << "two keep their layout names";
  // Searches the lighthouse's direct children for its grade label and reads the text inside, even
  // if that is inactive. Without a label it gives an empty string, so the comparison fails with a
  // message and not a crash.
  auto tagOf = [&](int k) -> std::u16string {
    for (size_t i = 0; i < lights->Child(k)->ChildCount(); ++i)
      if (lights->Child(k)->Child(i)->Name() == u"年级标签")
        return lights->Child(k)->Child(i)->GetComponentInChildren<engine::Text>(true)->text;
    return {};
  };
  EXPECT_EQ(tagOf(12), u"古诗\u2022一年级");
  EXPECT_EQ(tagOf(0), u"幼小衔接");
  // The online counters name their ranks: no bare figures.
  for (const char16_t* rank : {u"秀才", u"举人", u"大学士"}) {
    auto* counter = Find<engine::Text>(std::u16string(u"Canvas/在线人数/") + rank);
    ASSERT_NE(counter, nullptr);
    // A reverse search limited to position 0 finds the text only at the very start, so this tests
    // a prefix: 秀才在线, a space, then the number, with 人 at the end.
    EXPECT_EQ(counter->text.rfind(std::u16string(rank) + u"在线 ", 0), 0u)
        << engine::ToUtf8(counter->text);
    EXPECT_EQ(counter->text.back(), u'人');
  }
  struct Row {
    int k;
    const char16_t* scene;
    const char16_t* link;
  };
  const Row rows[] = {
      {0, u"03识字模块", nullptr},         // the current character's lighthouse: a lesson
      {2, u"02二级菜单之字", nullptr},     // another grade: the character menu
      {7, u"02特色功能", u"预制体-词条"},  // 词条
      {12, u"00HomePage", nullptr},        // 拼音课: the course, not 学拼音
      {13, u"02特色功能", u"学拼音"},      // 拼读
      {14, u"02二级菜单之诗", nullptr},    // 咏鹅
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.k);
    // The previous row has left the page, so it is opened again, and the pointer to it is fetched
    // anew below.
    Open(u"01-首页面-古典模式");
    StepSeconds(0.2);
    page = Find<zuvo::FlowLineStartSceneMono>(u"Canvas");
    ASSERT_NE(page, nullptr);
    // The dispatch works on the lighthouse noted here, so it is set before the call, as a tap
    // would leave it. The tap itself is not simulated.
    page->currentClickedLightHouse = page->LighthouseParent()->Child(row.k);
    zuvo::FlowLineStartScene::Instance().OnCall(zuvo::EnumSceneOne::LighthouseUp);
    StepSeconds(0.5);
    EXPECT_EQ(Active(), row.scene);
    if (row.link) EXPECT_EQ(Dashboard().currentPlayingLink, row.link);
  }
  EXPECT_EQ(zuvo::HZuvo::Me().CurrentGrade(), 2) << "set from the tapped grade's first character";
  // A fresh store answers 山村咏怀 for this key, so 咏鹅 was written by the last row on its way to the
  // poem menu.
  EXPECT_EQ(Pref(u"当前点击的诗标题"), u"咏鹅");
}

TEST_F(HomePagesTest, ALaterVisitReopensWhereLeftButNeverWithoutTheCurrentLighthouse) {
  SetCurrentWord(u"五");  // grade 2: its lighthouse stands in the first screen, off the edge
  Open(u"01-首页面-古典模式");
  StepSeconds(0.2);
  auto* page = Find<zuvo::FlowLineStartSceneMono>(u"Canvas");
  ASSERT_NE(page, nullptr);
  // The undragged place of the road. Both rows are measured from it, so the second does not build
  // on the first one's shift.
  const float start = page->ContentInScrollView->gameObject()->Position().x;
  struct Row {
    float left;     // how far the road was dragged before leaving
    bool restored;  // reopens exactly there
  };
  // A drag of 100 keeps the current lighthouse in view and is restored exactly. A drag of 6000
  // would put it far outside, so there the exact place is not expected, just that the lighthouse
  // is visible.
  for (const Row& row : {Row{-100, true}, Row{-6000, false}}) {
    SCOPED_TRACE(row.left);
    // Dragged there: leaving the page keeps where the road stood.
    engine::GameObject* road = page->ContentInScrollView->gameObject();
    engine::Vec3 p = road->Position();
    p.x = start + row.left;
    road->SetPosition(p);
    // Loading the same scene again leaves the old page and starts a new one, which covers both the
    // storing and the reopening.
    Open(u"01-首页面-古典模式");
    StepSeconds(0.2);
    page = Find<zuvo::FlowLineStartSceneMono>(u"Canvas");
    ASSERT_NE(page, nullptr);
    const float x = page->ContentInScrollView->gameObject()->Position().x;
    if (row.restored) EXPECT_FLOAT_EQ(x, start + row.left);
    auto* canvas = page->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The lighthouse's world position is turned into screen pixels through the page's own canvas,
    // so it can be compared with 0 and the screen's width.
    const float onScreen =
        canvas->WorldToScreen(page->LighthouseParent()->Child(2)->Position()).x;
    EXPECT_GT(onScreen, 0.0f) << "五's lighthouse and 开始识字 stay on screen";
    EXPECT_LT(onScreen, static_cast<float>(engine::Screen::Width()));
  }
}

TEST_F(HomePagesTest, ClassicalMendsATitleWithoutLevelAPanelOutOfRangeAndTheParentsGate) {
  Open(u"01-首页面-古典模式");
  StepSeconds(0.2);
  auto* page = Find<zuvo::FlowLineStartSceneMono>(u"Canvas");
  ASSERT_NE(page, nullptr);
  page->currentClickedLightHouse = page->LighthouseParent()->Child(35);  // "36": no level
  // The lighthouse has no level to open, so the call must end in a log line with the scene
  // unchanged.
  zuvo::FlowLineStartScene::Instance().OnCall(zuvo::EnumSceneOne::OnClickVerticalPoetryTitle);
  Step();
  EXPECT_TRUE(Logged("关卡没有记录"));
  EXPECT_EQ(Active(), u"01-首页面-古典模式");
  // One call outside the ten panels 0 to 9; the number appears in the message, which makes the
  // wrong caller easier to find.
  page->LoadBgOfLeft_Middle_Right(12);
  EXPECT_TRUE(Logged("背景编号不在 0-9：12"));
  zuvo::FlowLineStartScene::Instance().OnCall(zuvo::EnumSceneOne::OnClickBtnSwitchInterface);
  StepSeconds(0.5);
  EXPECT_TRUE(GateShown()) << "on every platform";
  EXPECT_EQ(Active(), u"01-首页面-古典模式");
}

TEST_F(HomePagesTest, StoredKeysOnAFreshStore) {
  zuvo::HPrefs& p = zuvo::HPrefs::Me();
  struct Row {
    const char16_t* key;
    const char16_t* fresh;
  };
  // What the pages read before anything was stored (the keys' defaults).
  const Row rows[] = {
      {u"是否首次安装_bool", u"true"},
      {u"上次签到日期", u"20180814"},
      {u"本地存的最新版本号", u""},
      {u"首页古典模式_bool", u"false"},
      {u"昵称", u""},
      {u"手机号", u""},
      {u"一键开始_各年级字", u""},
      {u"字表_设置的跳字", u""},
      {u"当前点击的诗标题", u"山村咏怀"},
      {u"PinYinReturnScene_zandor_20260603", u""},
  };
  // Runs before any setter in this test, so it reads the defaults and not stored values.
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.key));
    EXPECT_EQ(p.GetPrefsByKey(row.key), row.fresh);
  }
  // Checked for being present and not for its wording, so the text can change without touching
  // this test.
  EXPECT_FALSE(p.Slogan().empty()) << "口号 has its built-in slogan";
  EXPECT_TRUE(p.IsFirstInstall());
  EXPECT_FALSE(p.IsClassicalMode());
  p.SetIsFirstInstall(false);
  p.SetIsClassicalMode(true);
  // Stored flags are written with a capital, True or False, while the defaults above are in small
  // letters. Code that reads these keys as text has to accept both forms.
  EXPECT_EQ(Pref(u"是否首次安装_bool"), u"False");
  EXPECT_EQ(Pref(u"首页古典模式_bool"), u"True");
}

}  // namespace
}  // namespace zuvotest
