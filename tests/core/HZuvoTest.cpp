/*
 * Drives the facade through a running engine and checks what it leaves in the state object, the
 * log and the preference store. Flags, tasks, timers, the object registry, the pool and the
 * playing link all live on that one state object, which is created on first use and kept across
 * scene loads. Time moves when a test steps the engine, so checks before a Step see what a call
 * did at once and checks after it see what was put off. Hooks are replaced by counters to observe
 * calls into other parts. Several expectations depend on the fixture's fixed clock and on the
 * order in which tasks are launched.
 */
#include "core/HZuvo.h"

#include <stdexcept>

#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "engine/core/Prototype.h"
#include "core/GCMono.h"
#include "core/HZuvoTimer.h"
#include "core/PooledGameObjectsMono.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;
using engine::GameObject;
using engine::Task;

namespace {

class HZuvoTest : public zuvotest::FacadeTest {};

// The increment stands after the wait, so the count equals the number of frames the task has lived
// through: three steps give 3, and a task stopped before its first frame leaves 0.
Task CountForever(int& ticks) {
  for (;;) {
    co_await engine::NextFrame();
    ++ticks;
  }
}

// Counts before it throws, so steps reads 3 once the exception has left the task, two frames after
// the first count.
Task ThrowOnThirdStep(int& steps) {
  ++steps;
  co_await engine::NextFrame();
  ++steps;
  co_await engine::NextFrame();
  ++steps;
  throw std::runtime_error("third step broke");
}

// ---- the state object ----

TEST_F(HZuvoTest, FirstDashboardReadCreatesExactlyOneAndADestroyedOneIsRecreated) {
  // True here means that no live state object exists. This must be asked before Dashboard() is
  // called, because that read creates the object.
  EXPECT_TRUE(Facade().IsDashboardDone()) << "before the first read";
  EXPECT_EQ(CountRoots(u"仪表盘"), 0);
  DashboardMono& first = Dashboard();
  EXPECT_EQ(CountRoots(u"仪表盘"), 1);
  EXPECT_EQ(&Dashboard(), &first) << "a second read returns the same component";
  EXPECT_EQ(CountRoots(u"仪表盘"), 1);
  EXPECT_FALSE(Facade().IsDashboardDone());
  EXPECT_EQ(first.gameObject()->GetScene(), &engine.World().KeptScene()) << "kept across loads";

  // The id is copied while the object is alive, since the reference is no longer usable after the
  // destruction. Ids are compared and not addresses, because a new object may be given the old
  // address.
  const uint64_t firstId = first.InstanceId();
  engine::Destroy(first.gameObject());
  EXPECT_TRUE(Facade().IsDashboardDone()) << "destroyed counts as soon as it is pending";
  Step();
  EXPECT_TRUE(Facade().IsDashboardDone());
  DashboardMono& second = Dashboard();
  EXPECT_FALSE(Facade().IsDashboardDone());
  EXPECT_EQ(CountRoots(u"仪表盘"), 1);
  EXPECT_NE(second.InstanceId(), firstId);
}

TEST_F(HZuvoTest, AStateObjectThatASceneBringsIsAdopted) {
  // The object is recognised by its name 仪表盘, and the component already on it is returned in place
  // of a second one.
  GameObject* brought = GameObject::Create(u"仪表盘");
  auto* own = brought->AddComponent<DashboardMono>();
  EXPECT_EQ(&Dashboard(), own);
  EXPECT_EQ(CountRoots(u"仪表盘"), 1);
}

TEST_F(HZuvoTest, ANewEngineHasAFreshFacadeStateObjectAndHooks) {
  Facade().SetFlagIntoDict(u"旗", true);
  HZuvo::seams().StarLightup = [](GameObject*) {};
  DashboardMono::seams().UpdateLockTime = [] {};
  HPrefs::Me().SetShowBtnMove(false);
  ASSERT_TRUE(HZuvo::seams().StarLightup.Wired());
  Relaunch();
  // Has to come before the flag read on the next line, as reading a flag creates the state object.
  // That is also why one root is counted right after it.
  EXPECT_TRUE(Facade().IsDashboardDone()) << "the new engine's facade knows no state object yet";
  EXPECT_FALSE(Facade().GetFlagFromDict(u"旗"));
  EXPECT_EQ(CountRoots(u"仪表盘"), 1) << "only the one just made";
  EXPECT_FALSE(HZuvo::seams().StarLightup.Wired());
  EXPECT_FALSE(DashboardMono::seams().UpdateLockTime.Wired());
  EXPECT_FALSE(HPrefs::Me().ShowBtnMove()) << "what was stored stays stored";
  // An empty hook is named once, when first asked for.
  messages.clear();
  // Calling an empty hook is allowed: it does nothing but log its name, and the second call adds
  // no further line.
  HZuvo::seams().StarLightup(nullptr);
  HZuvo::seams().StarLightup(nullptr);
  EXPECT_EQ(CountLogged("hook not wired: HZuvo.StarLightup"), 1);
}

// ---- flags ----

TEST_F(HZuvoTest, FlagsReadFalseUntilSetAndAreNeverStored) {
  EXPECT_FALSE(Facade().GetFlagFromDict(MyFlags::NoTraceMode));
  // A read of an unknown flag inserts it as false, so the dictionary's size does not tell how many
  // flags were set.
  ASSERT_EQ(Dashboard().dictAllFlags.count(MyFlags::NoTraceMode), 1u) << "reading creates it";
  EXPECT_FALSE(Dashboard().dictAllFlags.find(MyFlags::NoTraceMode)->second);
  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, true);
  EXPECT_TRUE(Facade().IsInNoTraceMode());
  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, false);
  EXPECT_FALSE(Facade().GetFlagFromDict(MyFlags::NoTraceMode)) << "overwritten";
  Facade().SetFlagIntoDict(u"演示", true);
  EXPECT_EQ(store.Count(), 0u) << "nothing reaches the preference store";

  // The next run starts with a new state object: every flag reads false again.
  engine::DestroyImmediate(Dashboard().gameObject());
  EXPECT_FALSE(Facade().GetFlagFromDict(u"演示"));
}

// ---- tasks ----

TEST_F(HZuvoTest, TrackedLaunchRecordsItsCallSite) {
  int ticks = 0;
  // The tracker stores the line of the StartCoroutine call, so that call must stay directly below
  // this statement. A line put between the two, even a comment, makes the test fail.
  const int line = __LINE__ + 1;
  engine::TaskHandle h = Facade().StartCoroutine(CountForever(ticks));
  ASSERT_TRUE(h.IsRunning());
  EXPECT_EQ(h.Name(), "Task#1");
  // An entry reads: launch number, age in seconds, file and line, calling function, task name. A
  // launch without a name is called Task# plus its number, and a given name such as 数秒 takes that
  // place.
  std::string dump = ZuvoCoroutineTracker_zandor_20260818::DumpRecentLaunches_zandor_20260818(8);
  EXPECT_EQ(dump, "[#1 t-0.0s] HZuvoTest.cpp:" + std::to_string(line) + " TestBody → Task#1");
  Facade().StartCoroutine(CountForever(ticks), "数秒");
  // Asking for one entry returns the latest launch, so the first task does not appear.
  dump = ZuvoCoroutineTracker_zandor_20260818::DumpRecentLaunches_zandor_20260818(1);
  EXPECT_NE(dump.find(" TestBody → 数秒"), std::string::npos) << dump;
}

TEST_F(HZuvoTest, TrackedTasksRunOnTheStateObjectAcrossSceneLoads) {
  int ticks = 0;
  Facade().StartCoroutine(CountForever(ticks));
  Step(3);
  EXPECT_EQ(ticks, 3);
  ASSERT_TRUE(engine.Scenes().LoadScene(u"门厅"));
  Step(2);
  ASSERT_TRUE(engine.Scenes().LoadScene(u"书房"));
  Step(2);
  // 3 + 2 + 2 steps: the task loses no frame to either load, because it runs on the kept state
  // object and not on an object of the scene.
  EXPECT_EQ(ticks, 7);
}

TEST_F(HZuvoTest, ATaskThatThrowsIsNotedWithItsLaunchPointAndTheOthersGoOn) {
  // The collector must exist before the task throws, as the record checked below is read from its
  // list.
  MakeErrorCollector();
  SetPref(u"手机号", u"13800000000");
  int ticks = 0;
  int steps = 0;
  // Launched first on purpose: it takes number 1, so the failing task is Task#2 with launch record
  // #2 in the expected context.
  Facade().StartCoroutine(CountForever(ticks));
  // As above, the launch must stay on the very next line for the recorded line number to match.
  const int line = __LINE__ + 1;
  Facade().StartCoroutine(ThrowOnThirdStep(steps));
  Step(5);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(ticks, 5) << "the other task goes on";
  const std::string context =
      "协程 Task#2 抛 runtime_error，启动点 HZuvoTest.cpp:" + std::to_string(line) +
      " TestBody（启动记录 #2）";
  EXPECT_EQ(ZuvoCoroutineTracker_zandor_20260818::LastFailureContext_zandor_20260818(), context);
  auto& kept = ZuvoBacktraceReporter::Instance()->Kept();
  ASSERT_EQ(kept.size(), 1u) << "recorded once";
  EXPECT_EQ(kept[0].classifier, "runtime_error");
  EXPECT_EQ(kept[0].message, "third step broke");
  ASSERT_TRUE(kept[0].failureContext.has_value());
  // rfind with position 0 asks whether the text starts with the context; the collector may add
  // more after it.
  EXPECT_EQ(kept[0].failureContext->rfind(context, 0), 0u) << *kept[0].failureContext;
  std::u16string record = HPrefs::Me().ExceptionRecords();
  EXPECT_NE(record.find(u"third step broke"), std::u16string::npos);
  // The stored text is counted as well as searched: a failure reported by both the task runner and
  // the collector would appear twice.
  EXPECT_EQ(zuvo::HZuvoExtension::Zuvo_ContainsCount(record, u"third step broke"), 1);
}

TEST_F(HZuvoTest, StopCoroutineStopsOneAndIgnoresAnEmptyHandle) {
  int a = 0;
  int b = 0;
  engine::TaskHandle ha = Facade().StartCoroutine(CountForever(a));
  Facade().StartCoroutine(CountForever(b));
  Facade().StopCoroutine({});
  // Stopped before a frame has passed, so its counter stays at 0 while the other task goes on.
  Facade().StopCoroutine(ha);
  Step(2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 2);
}

TEST_F(HZuvoTest, StopAllCancelsPendingCallsAndTimerStartsButNotTheConfigRoutine) {
  GameObject* owner = GameObject::Create(u"游戏");
  int ticks = 0;
  int invoked = 0;
  int fired = 0;
  Facade().StartCoroutine(CountForever(ticks));
  Facade().MyInvoke([&] { ++invoked; }, 0.5f);
  // The 0.5 second delay is itself a task of the facade. Stopping all tasks therefore cancels the
  // start, and the timer stays behind without ever having begun.
  engine::Ref<HZuvoTimer> timer =
      Facade().CreateAndBeginTimer([&] { ++fired; }, owner, nullptr, 0.5f, 6, 199);
  Step();  // the state object's Start begins its configuration routine
  // The state object also runs tasks of its own, so the total less the facade's tasks gives the
  // number that must still be running after StopAllCoroutines.
  const size_t ownTasks = Dashboard().RunningTaskCount() - Dashboard().RunningFacadeTaskCount();
  Facade().StopAllCoroutines();
  EXPECT_EQ(Dashboard().RunningFacadeTaskCount(), 0u);
  EXPECT_EQ(Dashboard().RunningTaskCount(), ownTasks) << "the configuration routine runs on";
  StepSeconds(10);
  EXPECT_EQ(invoked, 0);
  EXPECT_EQ(fired, 0) << "a timer whose delayed start was cancelled never fires";
  // One Step ran before the stop, hence exactly one tick, even after ten more seconds.
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer->IsEnded()) << "the parked timer stays until its owner goes";
}

TEST_F(HZuvoTest, MyInvokeAlwaysDefersToALaterFrame) {
  // Zero and negative delays behave alike: the action runs on the next frame and not inside the
  // call, so a caller can finish its own work first.
  for (float delay : {0.0f, -1.0f}) {
    SCOPED_TRACE(delay);
    int invoked = 0;
    Facade().MyInvoke([&] { ++invoked; }, delay);
    EXPECT_EQ(invoked, 0) << "never inside the call";
    Step();
    EXPECT_EQ(invoked, 1);
    Step(3);
    EXPECT_EQ(invoked, 1) << "once";
  }
  int invoked = 0;
  Facade().MyInvoke([&] { ++invoked; }, 1.0f);
  // Checked on both sides of the delay: nothing after 0.9 seconds, one call after 1.1.
  StepSeconds(0.9);
  EXPECT_EQ(invoked, 0);
  StepSeconds(0.2);
  EXPECT_EQ(invoked, 1);
}

TEST_F(HZuvoTest, TimerIntervalsRoundHalfToEven) {
  struct Row {
    const char* name;
    float interval;
    int expected;
  };
  // The float interval is stored as a whole number and halves go to the even neighbour: 2.5 gives
  // 2 but 3.5 gives 4. Usual rounding would give 3 for the first, and cutting off would give 3 for
  // the second. An interval of 0.5 ends up as 0.
  const Row rows[] = {{"2.5 gives 2", 2.5f, 2}, {"3.5 gives 4", 3.5f, 4}, {"0.5 gives 0", 0.5f, 0},
                      {"1.5 gives 2", 1.5f, 2}, {"2.4 gives 2", 2.4f, 2}, {"2.6 gives 3", 2.6f, 3},
                      {"6 stays 6", 6.0f, 6}};
  GameObject* owner = GameObject::Create(u"游戏");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Ref<HZuvoTimer> t =
        Facade().CreateAndBeginTimer(nullptr, owner, nullptr, 0, row.interval, 3);
    EXPECT_EQ(t->interval, row.expected);
    EXPECT_EQ(t->leftTimes, 3);
    EXPECT_EQ(t->MyUser.Get(), owner);
    // Timers are components of the state object; the owner is merely referred to through MyUser.
    EXPECT_EQ(t->gameObject(), Dashboard().gameObject());
  }
}

TEST_F(HZuvoTest, TimerWithDelayZeroFiresOnALaterFrame) {
  GameObject* owner = GameObject::Create(u"游戏");
  int fired = 0;
  auto action = [&] { ++fired; };
  engine::Ref<HZuvoTimer> t = Facade().CreateAndBeginTimer(action, owner, nullptr, 0, 6, 199);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(t->classNameOfUser.empty());
  // Three frames are far less than the interval of 6, so just the first firing falls into them and
  // 199 left becomes 198.
  Step(3);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(t->leftTimes, 198);
}

// ---- objects ----

TEST_F(HZuvoTest, RegistryReplacesPrunesAndLeavesStaleEntries) {
  GameObject* a = GameObject::Create(u"甲");
  GameObject* b = GameObject::Create(u"乙");
  Facade().AddActiveGOIntoDict(u"板", a);
  Facade().AddActiveGOIntoDict(u"板", b);
  EXPECT_EQ(Facade().FindActiveGOInDict(u"板").Get(), b) << "replaced";
  EXPECT_FALSE(Facade().FindActiveGOInDict(u"无").IsSet());

  // The registry is not told when an object dies elsewhere. A lookup then gives a reference to a
  // destroyed object, which differs from the unset reference for an unknown name, so callers have
  // to test for both.
  engine::DestroyImmediate(b);
  engine::Ref<GameObject> stale = Facade().FindActiveGOInDict(u"板");
  EXPECT_TRUE(stale.IsDestroyed()) << "handed back as a destroyed object";
  // For an entry whose object is already gone this call changes nothing; the entry goes when the
  // next add sweeps out destroyed objects.
  Facade().DestroyFromDict(u"板");
  EXPECT_EQ(Dashboard().dictActiveObjects.count(u"板"), 1u) << "the stale entry stays";
  Facade().AddActiveGOIntoDict(u"别的", a);
  EXPECT_EQ(Dashboard().dictActiveObjects.count(u"板"), 0u) << "pruned by the next add";

  Facade().DestroyFromDict(u"别的");
  // The first object survived being replaced under 板 above; it is marked for destruction only now
  // that its own entry is destroyed.
  EXPECT_TRUE(a->IsDestroyPending());
  EXPECT_EQ(Dashboard().dictActiveObjects.count(u"别的"), 0u);
}

// The pool looks for an inactive copy and does not ask which template it came from: a request for
// 香蕉 gets the idle 苹果(Clone). A copy of the requested template is made once no idle one is left,
// so callers must not rely on the kind of object they receive.
TEST_F(HZuvoTest, OnePoolServesEveryTemplate) {
  GameObject* first = GameObject::Create(u"苹果");
  GameObject* second = GameObject::Create(u"香蕉");
  GameObject* one = Facade().GetPooledGameObjects(first, nullptr, 0);
  ASSERT_NE(one, nullptr);
  EXPECT_FALSE(one->ActiveSelf());
  EXPECT_EQ(one->Name(), u"苹果(Clone)");
  GameObject* again = Facade().GetPooledGameObjects(second, nullptr, 0);
  EXPECT_EQ(again, one) << "the idle copy of the first template comes back";
  EXPECT_EQ(Dashboard().gameObject()->GetComponents<PooledGameObjectsMono>().size(), 1u);
  one->SetActive(true);
  GameObject* fresh = Facade().GetPooledGameObjects(second, nullptr, 0);
  EXPECT_EQ(fresh->Name(), u"香蕉(Clone)");
}

TEST_F(HZuvoTest, CanvasIsTheObjectTaggedCanvas) {
  EXPECT_EQ(Facade().GetCanvas(), nullptr);
  // LoadNow switches inside the call, so the canvas can be looked up on the next line without a
  // Step.
  ASSERT_TRUE(engine.Scenes().LoadNow(u"书房"));
  ASSERT_NE(Facade().GetCanvas(), nullptr);
  EXPECT_EQ(Facade().GetCanvas()->Name(), u"Canvas");
}

// ---- scope names ----

TEST_F(HZuvoTest, ScopeNamesFollowTheirOwners) {
  HZuvo::seams().CurrentLevelTitle = [] { return std::u16string(u"春晓"); };
  SetPref(u"当前字", u"天");
  ASSERT_TRUE(engine.Scenes().LoadNow(u"门厅"));
  Dashboard().currentPlayingLink = u"拼音";
  struct Row {
    UserType type;
    std::u16string expected;
  };
  // Each scope name is the owner's current value between dollar signs, taken from a different
  // place: the active scene, the title hook, the stored character or the playing link. The
  // whole-game scope is a fixed text, and a value outside the enum, here 9, gives an empty name.
  const Row rows[] = {{UserType::CurrentGame, u"$全局永久$"}, {UserType::CurrentScene, u"$门厅$"},
                      {UserType::CurrentPoetry, u"$春晓$"},   {UserType::CurrentWord, u"$天$"},
                      {UserType::CurrentLink, u"$拼音$"},     {static_cast<UserType>(9), u""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    EXPECT_EQ(Facade().GetAssetTypeNameByEnum(row.type), row.expected);
  }
}

// ---- scene changes ----

TEST_F(HZuvoTest, MyLoadSceneLogsRecordsScenesAndLoadsAtTheEndOfTheFrame) {
  ASSERT_TRUE(engine.Scenes().LoadNow(u"门厅"));
  std::vector<std::u16string> started;
  int id = HZuvo::AddOnSceneLoadStart([&](std::u16string_view s) { started.emplace_back(s); });
  int narrationStops = 0;
  HZuvo::seams().StopNarration = [&] { ++narrationStops; };
  GameObject* catcher = GameObject::Create(u"大触控板");
  Facade().AddActiveGOIntoDict(u"大触控板", catcher);
  // A group owned by the scene about to be left, under the scope name $门厅$, which the load must
  // find and sweep.
  Dashboard().dictMyLoadAll[u"组.Sprite"] = {u"$门厅$", UserType::CurrentScene, {}, u""};

  // Listeners, scene names, narration, the touch catcher, the asset groups and the log are all
  // dealt with inside this call. Only the switch of the active scene waits, so code that runs
  // later in the same frame already sees 书房 as the current scene while 门厅 is still active.
  Facade().MyLoadScene(u"书房");
  EXPECT_EQ(started, (std::vector<std::u16string>{u"书房"}));
  EXPECT_EQ(Dashboard().previousScene, u"门厅");
  EXPECT_EQ(Dashboard().currentScene(), u"书房");
  EXPECT_EQ(narrationStops, 1);
  EXPECT_TRUE(catcher->IsDestroyPending());
  EXPECT_TRUE(Dashboard().dictMyLoadAll.empty()) << "the old scene's groups are swept";
  EXPECT_EQ(HPrefs::Me().OplistForLocal(), u"[03-07 09:05:07] LoadScene: 书房 <- ");
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"门厅") << "the switch waits for the frame end";
  Step();
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"书房");
  // The listener holds references to locals of this test, so it is taken off before they go out of
  // scope.
  HZuvo::RemoveOnSceneLoadStart(id);
}

TEST_F(HZuvoTest, ThePinyinCourseIsEnteredRememberingTheSceneToComeBackTo) {
  ASSERT_TRUE(engine.Scenes().LoadNow(u"门厅"));
  // Flushed first, so that pending changes counted below can only come from the call under test.
  store.Flush();
  Facade().LoadScene_PinYinHome_zandor_20260529();
  // The scene to return to is the active one at the time of the call, so it must be stored before
  // the load replaces it.
  EXPECT_EQ(store.GetString("PinYinReturnScene_zandor_20260603"), "门厅");
  EXPECT_GT(store.PendingChanges(), 0u) << "written, not flushed";
  EXPECT_EQ(Dashboard().currentScene(), u"00HomePage");
  EXPECT_EQ(HPrefs::Me().OplistForLocal(), u"[03-07 09:05:07] LoadScene: 00HomePage <- ");
}

TEST_F(HZuvoTest, ASceneChangeDropsAStalePoolOnly) {
  GameObject* model = GameObject::Create(u"模板");
  GameObject* copy = Facade().GetPooledGameObjects(model, nullptr, 0);
  Facade().DeletePooledComponent();
  // Lets a frame end, so a destruction that was merely marked would have taken effect before the
  // pool is counted.
  Step();
  EXPECT_EQ(Dashboard().gameObject()->GetComponents<PooledGameObjectsMono>().size(), 1u)
      << "its copy is alive";
  // With its one copy gone the pool is stale, and the scene change below removes it without a
  // direct call to DeletePooledComponent.
  engine::DestroyImmediate(copy);
  Facade().MyLoadScene(u"门厅");
  Step();
  EXPECT_TRUE(Dashboard().gameObject()->GetComponents<PooledGameObjectsMono>().empty());
}

TEST_F(HZuvoTest, ClearingThePlayingLinkStopsNarrationExceptForTheWordEntry) {
  struct Row {
    const char* name;
    std::u16string before;
    std::u16string link;
    int stops;
  };
  // Narration stops when the new link is blank and the old one was not 字入场. A link of two spaces
  // counts as blank for this, yet is stored as given; going from one link to another stops
  // nothing.
  const Row rows[] = {{"cleared after another link", u"拼音", u"", 1},
                      {"cleared after the word entry", u"字入场", u"", 0},
                      {"cleared to blank", u"组词", u"  ", 1},
                      {"a new link", u"拼音", u"组词", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int stops = 0;
    HZuvo::seams().StopNarration = [&] { ++stops; };
    // Written straight to the field: going through SetPlayingLink here could add a stop of its own
    // to the count.
    Dashboard().currentPlayingLink = row.before;
    Facade().SetPlayingLink(row.link);
    EXPECT_EQ(stops, row.stops);
    EXPECT_EQ(Facade().GetPlayingLinkName(), row.link);
    EXPECT_EQ(ZuvoFlowProbe_zandor_20260818::CurrentLink_zandor_20260818(), row.link);
  }
}

// ---- wiring ----

TEST_F(HZuvoTest, PreferenceHooksReachTheStateObject) {
  // Must run before the setters below, since it is these hooks that carry a stored value over to
  // the state object.
  HZuvo::InstallPrefsHooks();
  Dashboard().customToLearnWords = u"天地天人";
  // Storing 天 also takes it out of the waiting queue, and at both places: 天地天人 becomes 地人.
  HPrefs::Me().SetCurrentWord(u"天");
  EXPECT_EQ(Dashboard().currentWord, u"天");
  EXPECT_EQ(Dashboard().customToLearnWords, u"地人") << "the queue loses the stored character";
  HPrefs::Me().SetCurrentPoetryTitle_Click(u"静夜思");
  EXPECT_EQ(Dashboard().currentPoetry, u"静夜思");
  HPrefs::Me().SetMistakenWords(u"日");
  // Compared with what the preference returns and not with the literal, so the test holds even if
  // the getter gives back a different form of the text.
  EXPECT_EQ(Dashboard().mistakenWords, HPrefs::Me().MistakenWords());

  Facade().SetFlagIntoDict(MyFlags::NoTraceMode, true);
  HPrefs::Me().SetCurrentWord(u"月");
  EXPECT_EQ(Dashboard().currentWord, u"月") << "mirrored also in no-trace mode";
  EXPECT_EQ(Pref(u"当前字"), u"天") << "but not stored";
}

}  // namespace
