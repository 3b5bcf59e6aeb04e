// The scene road: the operation log, the clean-up and the back key per scene, asynchronous and
// additive loads, the entry points, unknown scenes, the playing link, the predicates, the way
// back from the parents' area and the gate on the home pages' mode switch.
#include <string>
#include <vector>

#include "data/HPrefs.h"
#include "data/MyLastingFlags.h"
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"
#include "engine/core/Preferences.h"
#include "services/ApplicationQuit.h"
#include "tests/core/DialogFixture.h"
#include "services/DialogueBoxOnParentControl.h"

using namespace zuvo;
using engine::GameObject;

namespace {

// Names SetUp writes out as scene files, so a load of one of them can succeed; a name absent here,
// such as "没有这个场景", is unknown to the engine. The back key test walks the same list, so a scene
// added here becomes a case there too.
constexpr const char* kScenes[] = {
    "00Load",         "01首页面",   "01-首页面-古典模式", "00HomePage", "02二级菜单之字",
    "02二级菜单之诗", "02游乐场",   "02特色功能",         "02家长界面", "03进度条",
    "03成语场景",     "03小狗场景", "03消消乐批量查看",   "03小猫场景", "03识字模块",
    "Z-笔画测试",     "01Lesson",   "测试场景-演示"};

// Tests that call an entry point and check two kinds of result: what the facade changes inside the
// call (dashboard, log, listeners, clean-up) and what the engine shows only after a Step.
class HZuvoNavigationTest : public zuvotest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    for (const char* name : kScenes) WriteScene(name);
  }
  // Returns the newest entry without its time stamp. The log runs newest first, so the text before
  // the first separator is the latest entry: "[03-07 09:05:07] LoadScene: 02游乐场 <- ..." gives
  // "LoadScene: 02游乐场". The log must already hold a stamped entry, so call it after a load.
  std::u16string NewestOp() {
    std::u16string log = HPrefs::Me().OplistForLocal();
    size_t end = log.find(HZuvo::kOpListSeparator);
    std::u16string entry = log.substr(0, end);
    return entry.substr(entry.find(u"] ") + 2);
  }
  // Asks the engine, not the dashboard. The two differ between a load call and the next Step: the
  // dashboard already names the new scene while the engine still shows the old one.
  std::u16string Active() { return engine.Scenes().ActiveSceneName(); }
};

// All the checks before the Step concern work done within the MyLoadScene call itself; only the
// active scene has to wait for the frame.
TEST_F(HZuvoNavigationTest, ALoadLogsRecordsScenesCleansUpAndLetsTheBackKeyLeave) {
  Enter(u"01首页面");
  GameObject* catcher = GameObject::Create(u"大触控板");
  // Registered under its name because the check after the load looks it up in the same dictionary.
  Facade().AddActiveGOIntoDict(u"大触控板", catcher);
  std::vector<std::u16string> started;
  // The listener writes to a local vector by reference, so it has to be removed by its id before
  // the test returns; a later load would otherwise write to a dead object.
  int id = HZuvo::AddOnSceneLoadStart([&](std::u16string_view s) { started.emplace_back(s); });
  Facade().MyLoadScene(u"02游乐场");
  EXPECT_EQ(Dashboard().previousScene, u"01首页面");
  EXPECT_EQ(Dashboard().currentScene(), u"02游乐场");
  EXPECT_EQ(NewestOp(), u"LoadScene: 02游乐场");
  EXPECT_EQ(started, (std::vector<std::u16string>{u"02游乐场"}));
  EXPECT_FALSE(Facade().FindActiveGOInDict(u"大触控板").Get()) << "the touch catcher is gone";
  EXPECT_TRUE(Logged("[HZuvo] LoadScene: 02游乐场"));
  Step();
  EXPECT_EQ(Active(), u"02游乐场");
  Back();
  EXPECT_EQ(SentToBackground(), 1);
  HZuvo::RemoveOnSceneLoadStart(id);
}

TEST_F(HZuvoNavigationTest, TheBackKeyLeavesFromEveryScreenButStudyAndReview) {
  // A running total, since SentToBackground counts over the whole test. A study or review screen
  // must leave it where it was, which also shows that the back key did nothing there.
  int sent = 0;
  for (const char* name : kScenes) {
    if (std::string(name) == "03进度条") continue;  // loaded on top, never as a screen
    SCOPED_TRACE(name);
    Enter(engine::ToUtf16(name));
    // Decided by the app's own predicate, so this test pins that the back key agrees with it for
    // each listed scene, not which names the predicate covers.
    const bool studyOrReview = ApplicationQuit::IsStudyOrReviewScene(engine::ToUtf16(name));
    Back();
    if (!studyOrReview) ++sent;
    EXPECT_EQ(SentToBackground(), sent);
  }
}

// Two known scenes are entered first so that previous and current hold different names; a failed
// load that shifted either of them would show.
TEST_F(HZuvoNavigationTest, AnUnknownSceneChangesNothing) {
  Enter(u"02游乐场");
  Enter(u"01首页面");
  // Taken after both loads and before the failing one, so an entry written for the unknown scene
  // would make the two logs differ.
  const std::u16string log = HPrefs::Me().OplistForLocal();
  int starts = 0;
  int id = HZuvo::AddOnSceneLoadStart([&](std::u16string_view) { ++starts; });
  GameObject* catcher = GameObject::Create(u"大触控板");
  Facade().AddActiveGOIntoDict(u"大触控板", catcher);
  Facade().MyLoadScene(u"没有这个场景");
  EXPECT_TRUE(Logged("no scene named"));
  EXPECT_EQ(Dashboard().currentScene(), u"01首页面");
  EXPECT_EQ(Dashboard().previousScene, u"02游乐场");
  EXPECT_EQ(HPrefs::Me().OplistForLocal(), log);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(Facade().FindActiveGOInDict(u"大触控板").Get()) << "no clean-up ran";

  int after = 0;
  // This load is still waiting when the unknown one is asked for in the same frame. Its action
  // must run exactly once after the Step, so the failure may not disturb it.
  Facade().LoadScene_GameCat_03([&] { ++after; });  // known: for comparison
  // A failed asynchronous load hands back an operation, not null: already done, with its error
  // filled in. A caller that waits for it therefore does not wait for ever.
  engine::AsyncOperationPtr failed = Facade().MyLoadSceneAsync(u"也没有");
  ASSERT_TRUE(failed);
  EXPECT_TRUE(failed->IsDone());
  EXPECT_FALSE(failed->Error().empty());
  Step();
  EXPECT_EQ(after, 1);
  // The action parameter is left out here, and the load has to complete without one.
  Facade().LoadScene_ShowingWords_02();  // fine without an action
  Step();
  HZuvo::RemoveOnSceneLoadStart(id);
}

TEST_F(HZuvoNavigationTest, AsynchronousEntriesRunTheirActionOnceTheSceneIsActive) {
  struct Row {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, which lets one table drive
    // methods that share a signature but not a name.
    void (*enter)(HZuvo&, std::function<void()>);
    const char16_t* scene;
  } rows[] = {
      {"words", [](HZuvo& f, std::function<void()> a) { f.LoadScene_ShowingWords_02(a); },
       u"02二级菜单之字"},
      {"poetry", [](HZuvo& f, std::function<void()> a) { f.LoadScene_ShowingPoetry_02(a); },
       u"02二级菜单之诗"},
      {"features", [](HZuvo& f, std::function<void()> a) { f.LoadScene_Features(a); },
       u"02特色功能"},
      {"dog", [](HZuvo& f, std::function<void()> a) { f.LoadScene_GameXiaoFuXi_03(a); },
       u"03小狗场景"},
      {"match review", [](HZuvo& f, std::function<void()> a) { f.LoadScene_XXLReview_03(a); },
       u"03消消乐批量查看"},
      {"cat", [](HZuvo& f, std::function<void()> a) { f.LoadScene_GameCat_03(a); }, u"03小猫场景"},
      {"study", [](HZuvo& f, std::function<void()> a) { f.LoadScene_StudyWord_03(a); },
       u"03识字模块"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Fresh for each row and filled only by the action. It stays empty if the action never runs,
    // and holds the scene of the row before if the action runs too early; both fail the last
    // check.
    std::u16string activeThen;
    row.enter(Facade(), [&] { activeThen = Active(); });
    // Checked before the Step: the entry is written when the load is asked for, not when it
    // completes.
    EXPECT_EQ(NewestOp(), u"LoadSceneAsync: " + std::u16string(row.scene));
    Step();
    EXPECT_EQ(activeThen, row.scene);
  }
}

// The way back from a screen names the stored previous scene, which the load itself rewrites
// before the engine is asked: the study scene came again instead of the features screen.
TEST_F(HZuvoNavigationTest, LoadingTheStoredPreviousSceneGoesBackToIt) {
  const struct {
    const char* name;
    void (*load)(HZuvo&, std::u16string_view);
  } rows[] = {
      {"at the frame's end", [](HZuvo& f, std::u16string_view s) { f.MyLoadScene(s); }},
      {"asynchronous", [](HZuvo& f, std::u16string_view s) { f.MyLoadSceneAsync(s); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Enter(u"02特色功能");
    Enter(u"03识字模块");
    ASSERT_EQ(Dashboard().previousScene, u"02特色功能");
    // Passes a view onto the dashboard's own string, with no copy, because a copy made here would
    // hide the case under test. Both names are six units long, so a view read after the rewrite
    // can yield "03识字模块" where "02特色功能" was meant.
    row.load(Facade(), Dashboard().previousScene);
    Step(3);
    EXPECT_EQ(Active(), u"02特色功能");
    EXPECT_EQ(Dashboard().currentScene(), u"02特色功能");
    // The two names have changed places: the screen just left is now the one to go back to.
    EXPECT_EQ(Dashboard().previousScene, u"03识字模块");
  }
}

// The prefix of the expected operation tells which kind of load an entry point uses: "LoadScene"
// for one at the frame's end, "LoadSceneAsync" for an asynchronous one. Changing the kind changes
// the log, and so this table.
TEST_F(HZuvoNavigationTest, TheOtherEntryPoints) {
  struct Row {
    const char* name;
    void (*enter)(HZuvo&);
    const char16_t* op;
  } rows[] = {
      {"splash", [](HZuvo& f) { f.LoadScene_00Load(); }, u"LoadScene: 00Load"},
      {"playground", [](HZuvo& f) { f.LoadScene_Playground_02(); }, u"LoadScene: 02游乐场"},
      {"parents", [](HZuvo& f) { f.LoadScene_ParentsInterface_02(); }, u"LoadScene: 02家长界面"},
      {"idiom", [](HZuvo& f) { f.LoadScene_GameIdiom_03(); }, u"LoadSceneAsync: 03成语场景"},
      {"stroke test", [](HZuvo& f) { f.LoadScene_TestWriting_04(); },
       u"LoadSceneAsync: Z-笔画测试"},
      {"classical", [](HZuvo& f) { f.LoadScene_StartingPage_01_Classical(); },
       u"LoadSceneAsync: 01-首页面-古典模式"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.enter(Facade());
    EXPECT_EQ(NewestOp(), row.op);
    // Lets the load finish before the next row asks for another scene.
    Step();
  }
}

// Both values run in one test, so the setting has to be read on each call; a choice remembered
// from the first load would fail the second round.
TEST_F(HZuvoNavigationTest, TheHomePageFollowsTheClassicalSetting) {
  for (bool classical : {false, true}) {
    SCOPED_TRACE(classical);
    HPrefs::Me().SetIsClassicalMode(classical);
    Facade().LoadScene_StartingPage_01();
    Step();
    EXPECT_EQ(Active(), classical ? u"01-首页面-古典模式" : u"01首页面");
  }
}

// An additive load is logged and announced to the listeners like the others, but the dashboard's
// current scene stays the study scene, as the transition is no screen of its own.
TEST_F(HZuvoNavigationTest, TheTransitionLoadsOnTopAndLeavesTheScreenAlone) {
  Enter(u"03识字模块");
  int starts = 0;
  int id = HZuvo::AddOnSceneLoadStart([&](std::u16string_view s) {
    // Counts the transition's name alone, so an announcement of another scene does not blur the
    // result.
    if (s == u"03进度条") ++starts;
  });
  Facade().LoadScene_Trasition_ChinaMap_03();
  EXPECT_EQ(NewestOp(), u"LoadSceneAddictive: 03进度条");
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Dashboard().currentScene(), u"03识字模块");
  Step();
  // Looks at the whole set of loaded scenes, since the point is that both are there together: the
  // transition has joined the study scene, not replaced it.
  std::vector<std::u16string> loaded;
  for (engine::Scene* s : engine.World().LoadedScenes()) loaded.push_back(s->Name());
  EXPECT_NE(std::find(loaded.begin(), loaded.end(), u"03进度条"), loaded.end());
  EXPECT_NE(std::find(loaded.begin(), loaded.end(), u"03识字模块"), loaded.end());
  HZuvo::RemoveOnSceneLoadStart(id);
}

TEST_F(HZuvoNavigationTest, ThePinyinCourseRemembersTheScreenToComeBackTo) {
  Enter(u"01首页面");
  // Empties the pending changes first, so that the count above zero further down can only come
  // from the call under test.
  engine::Preferences::App().Flush();
  Facade().LoadScene_PinYinHome_zandor_20260529();
  // The scene that was current at the call, "01首页面", is stored under the key. On the second call
  // the current scene is "00HomePage"; storing that would make the way back lead into the course
  // itself.
  EXPECT_EQ(Pref(HZuvo::PINYIN_RETURN_SCENE_KEY), u"01首页面");
  EXPECT_GT(store.PendingChanges(), 0u) << "written, not flushed";
  EXPECT_EQ(NewestOp(), u"LoadScene: 00HomePage");
  Step();
  // Entered again from inside the course: the way back stays the home page.
  Facade().LoadScene_PinYinHome_zandor_20260529();
  Step();
  EXPECT_EQ(Pref(HZuvo::PINYIN_RETURN_SCENE_KEY), u"01首页面");
}

TEST_F(HZuvoNavigationTest, ClearingThePlayingLinkStopsNarrationExceptForTheWordEntry) {
  int stops = 0;
  // Replaces the call that stops the narration with a counter, so each row can tell one stop from
  // none.
  HZuvo::seams().StopNarration = [&] { ++stops; };
  struct Row {
    const char* name;
    const char16_t* before;
    const char16_t* link;
    int stops;
  } rows[] = {
      {"cleared while the word entry shows", u"字入场", u"", 0},
      {"cleared while another link shows", u"组词", u"", 1},
      {"blank counts as cleared", u"组词", u"  ", 1},
      {"a new link never stops it", u"组词", u"拼音", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Written straight to the field, not through SetPlayingLink, so that preparing a row cannot
    // itself stop the narration.
    Dashboard().currentPlayingLink = row.before;
    stops = 0;
    Facade().SetPlayingLink(row.link);
    EXPECT_EQ(stops, row.stops);
    // The link is kept exactly as given: two spaces count as cleared for the narration, yet are
    // read back as two spaces.
    EXPECT_EQ(Facade().GetPlayingLinkName(), row.link);
  }
  // The last row left the playing link at "拼音", so this value does not simply mirror it.
  EXPECT_TRUE(Facade().GetRunningLinkForAutoViewing().empty());
}

TEST_F(HZuvoNavigationTest, WhichScreenIsShowing) {
  struct Row {
    const char16_t* scene;
    // One flag per predicate, in the order of the checks below. A row holds at most a single 1, so
    // every predicate is also tested against the scenes of the others; the stroke test belongs to
    // none of them.
    bool study, review, start, playground, feature, parents, poetry, xxl, editor;
  } rows[] = {
      {u"03识字模块", 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {u"03成语场景", 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {u"03小猫场景", 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {u"03小狗场景", 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {u"01首页面", 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {u"01-首页面-古典模式", 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {u"02游乐场", 0, 0, 0, 1, 0, 0, 0, 0, 0},
      {u"02特色功能", 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {u"02家长界面", 0, 0, 0, 0, 0, 1, 0, 0, 0},
      {u"02二级菜单之诗", 0, 0, 0, 0, 0, 0, 1, 0, 0},
      {u"03消消乐批量查看", 0, 0, 0, 0, 0, 0, 0, 1, 0},
      {u"测试场景-演示", 0, 0, 0, 0, 0, 0, 0, 0, 1},
      {u"Z-笔画测试", 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.scene));
    // Only the recorded name is set and nothing is loaded, which shows that the predicates go by
    // the dashboard and not by the engine's active scene.
    Dashboard().SetCurrentScene(row.scene);
    HZuvo& f = Facade();
    EXPECT_EQ(f.IsInStudyScene(), row.study);
    EXPECT_EQ(f.IsInReviewScene(), row.review);
    EXPECT_EQ(f.IsInStartScene(), row.start);
    EXPECT_EQ(f.IsInPlaygroundScene(), row.playground);
    EXPECT_EQ(f.IsInFeatureScene(), row.feature);
    EXPECT_EQ(f.IsInParentInterfaceScene(), row.parents);
    EXPECT_EQ(f.IsInPoetryContentScene(), row.poetry);
    EXPECT_EQ(f.IsInXXLReviewScene(), row.xxl);
    EXPECT_EQ(f.IsInEditorTestScene(), row.editor);
  }
  // This question concerns the screen before the current one, so it takes two real loads: parents'
  // area, then home page.
  Enter(u"02家长界面");
  Enter(u"01首页面");
  EXPECT_TRUE(Facade().IsFromParentsScene());
}

// The stored scene and link together choose where the child lands. The order of the rules matters:
// the playground with DailyReview stays the playground, while the features screen with the same
// link leads to the study scene. Likewise 01Lesson with NPC_OnClick stays 01Lesson, though that
// link otherwise leads home.
TEST_F(HZuvoNavigationTest, LeavingTheParentsAreaGoesBackToTheTarget) {
  // Read back in the playground row, where the chosen card becomes the playing link.
  HPrefs::Me().SetChoosedCardInFoldingMenu(u"卡片-古诗");
  struct Row {
    const char* name;
    const char16_t* scene;
    EnumGeneral link;
    const char16_t* lands;
    bool resetsTarget;
  } rows[] = {
      {"the parents' area itself", u"02家长界面", EnumGeneral::GameZuCi, u"01首页面", true},
      {"the playground", u"02游乐场", EnumGeneral::DailyReview, u"02游乐场", true},
      {"the pinyin lesson", u"01Lesson", EnumGeneral::NPC_OnClick, u"01Lesson", true},
      {"the poetry menu", u"02二级菜单之诗", EnumGeneral::GameZuCi, u"02二级菜单之诗", true},
      {"daily review", u"02特色功能", EnumGeneral::DailyReview, u"03识字模块", true},
      {"from a tap on the home page", u"02特色功能", EnumGeneral::NPC_OnClick, u"01首页面", true},
      {"back into a lesson", u"03识字模块", EnumGeneral::GameZuCi, u"03识字模块", true},
      {"any other screen", u"02特色功能", EnumGeneral::GameZuCi, u"02特色功能", true},
      {"the initial target", u"", EnumGeneral::NPC_OnClick, u"01首页面", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Enter(u"02家长界面");
    Dashboard().lastLearningScene = row.scene;
    Dashboard().lastLearningLink = row.link;
    // Starts from another link and a false flag, so the values expected in the lesson row can only
    // have been set by LeaveSceneParents.
    Dashboard().startingLinkInStudyScene = EnumGeneral::WhichLinkShouldBe_CurrentWordBegin;
    Facade().SetFlagIntoDict(MyLastingFlags::IsLinkValid, false);
    Facade().LeaveSceneParents();
    Step();
    EXPECT_EQ(Active(), row.lands);
    // The target is used once: after every row it is back at the empty scene and NPC_OnClick, the
    // same pair that the row for the initial target starts from.
    EXPECT_EQ(Dashboard().lastLearningScene, u"");
    EXPECT_EQ(Dashboard().lastLearningLink, EnumGeneral::NPC_OnClick);
    if (std::u16string(row.scene) == u"02游乐场")
      EXPECT_EQ(Facade().GetPlayingLinkName(), u"卡片-古诗");
    if (std::u16string(row.scene) == u"03识字模块") {
      EXPECT_EQ(Dashboard().startingLinkInStudyScene, EnumGeneral::GameZuCi);
      EXPECT_TRUE(Facade().GetFlagFromDict(MyLastingFlags::IsLinkValid));
    }
  }
  EXPECT_TRUE(Logged("兜底操作"));
}

TEST_F(HZuvoNavigationTest, TheThirdModeSwitchAsksTheParentsAndAPassedGateStartsAgain) {
  Enter(u"01首页面");
  int switches = 0;
  auto doSwitch = [&] { ++switches; };
  // Finds the gate now open on the canvas. A box that is closing may still be a child for a while,
  // so those waiting to be destroyed are skipped. The canvas is read at each call, which is why it
  // may be assigned after this lambda but must be set before its first use.
  auto gate = [&]() -> DialogueBoxOnParentControl* {
    for (size_t i = 0; i < canvas->ChildCount(); ++i) {
      GameObject* c = canvas->Child(i);
      if (auto* g = c->GetComponent<DialogueBoxOnParentControl>(); g && !c->IsDestroyPending())
        return g;
    }
    return nullptr;
  };
  canvas = engine::GameObject::FindWithTag(u"Canvas");
  // The first two switches run at once and without a gate. The third opens the gate and holds its
  // action back, so the total stays at 2.
  Facade().CheckModeSwitchAndDo(doSwitch);
  Facade().CheckModeSwitchAndDo(doSwitch);
  EXPECT_EQ(switches, 2);
  EXPECT_EQ(gate(), nullptr);
  Facade().CheckModeSwitchAndDo(doSwitch);
  Step();
  DialogueBoxOnParentControl* g = gate();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(switches, 2);
  EXPECT_EQ(g->Box()->content->text, u"事不过三：切换首页模式第\u00A03\u00A0次，需要家长确认");
  EXPECT_EQ(g->TotalCount(), 1);
  EXPECT_TRUE(g->NumberWords());
  EXPECT_EQ(g->choosedType(), DialogueBoxOnParentControl::questionType::OneDigitmultiplyOperation);
  EXPECT_TRUE(g->Box()->btnLeft->gameObject()->ActiveSelf()) << "with a cancel button";
  // Cancelled: the count stays, so the next switch asks again.
  StepSeconds(0.2);
  PressLeft(g->Box());
  StepSeconds(0.3);
  EXPECT_EQ(Dashboard().modeSwitchClickCount, 3);
  Facade().CheckModeSwitchAndDo(doSwitch);
  Step();
  g = gate();
  ASSERT_NE(g, nullptr);
  // Passes the gate directly, without working out an answer to its question.
  g->IsRight();
  StepSeconds(0.4);
  // Exactly one more than before: the passed gate ran its action, and the cancelled one never did.
  EXPECT_EQ(switches, 3);
  // Passing resets the count, unlike cancelling. The next two switches are therefore clicks 1 and
  // 2 again and bring the total from 3 to 5.
  EXPECT_EQ(Dashboard().modeSwitchClickCount, 0);
  Facade().CheckModeSwitchAndDo(doSwitch);
  Facade().CheckModeSwitchAndDo(doSwitch);
  EXPECT_EQ(switches, 5) << "two free switches again";
}

}  // namespace
