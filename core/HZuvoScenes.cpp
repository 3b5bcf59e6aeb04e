// HZuvo's scene navigation: the one road between screens (the operation-log entry, the load-start
// event, the common clean-up, the engine load and the sweeps), its asynchronous and additive
// forms, the screens' entry points, the predicates of which screen is showing, the playing link,
// the way back from the parents' area and the parents' gate on the home pages' mode switch.
#include <vector>

#include "core/DashboardMono.h"
#include "core/FacadeHooks.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "data/MyAudioType.h"
#include "data/MyLastingFlags.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipsAhead.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf.h"
#include "engine/tween/TweenManager.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kTouchCatcherName = u"大触控板";
// While this link is the current one, SetPlayingLink with a null link lets the narration run on.
constexpr std::u16string_view kWordEnterLink = u"字入场";

// Listeners keep the order in which they were added. An empty function marks a removed entry that
// the next RaiseSceneLoadStart sweeps out. Ids start at 1 and are not reused, so 0 can serve a
// caller as "not registered".
struct SceneLoadStartListeners {
  std::vector<std::pair<int, std::function<void(std::u16string_view)>>> list;
  int nextId = 1;
};
// A function-local static: one list for the whole process, built on first use, so registering
// works even during static initialisation.
SceneLoadStartListeners& LoadStart() {
  static SceneLoadStartListeners listeners;
  return listeners;
}
}  // namespace

int HZuvo::AddOnSceneLoadStart(std::function<void(std::u16string_view sceneName)> listener) {
  auto& l = LoadStart();
  int id = l.nextId++;
  l.list.emplace_back(id, std::move(listener));
  return id;
}

// An id that is not in the list changes nothing. The function is released at once, along with
// whatever it captured; its slot remains until the next raise.
void HZuvo::RemoveOnSceneLoadStart(int id) {
  auto& l = LoadStart();
  for (auto& [i, fn] : l.list)
    if (i == id) fn = nullptr;  // cleared, not erased: a listener may remove itself
}

// The loop goes by index and reads the size afresh each turn, because a listener that adds another
// may reallocate the vector. A listener added during the raise is therefore called in the same
// raise. Cleared entries are erased after the loop, when no index depends on them.
void HZuvo::RaiseSceneLoadStart(std::u16string_view sceneName) {
  auto& l = LoadStart();
  for (size_t i = 0; i < l.list.size(); ++i) {
    auto fn = l.list[i].second;  // copy: listeners may add listeners
    if (fn) fn(sceneName);
  }
  std::erase_if(l.list, [](const auto& p) { return !p.second; });
}

// The loaders ask this before their first side effect, so an unknown name leaves the operation
// log, the listeners, the tweens and the dashboard untouched.
bool HZuvo::IsKnownScene(std::u16string_view sceneName) const {
  if (engine::Engine::Current().Scenes().IsRegistered(sceneName)) return true;
  // Asked first: the clean-up would otherwise leave currentScene naming a scene that never came.
  engine::Log::Error("[HZuvo] no scene named \"" + engine::ToUtf8(sceneName) +
                     "\": nothing is loaded and the screen stays");
  return false;
}

void HZuvo::MyLoadScene(std::u16string_view name) {
  // A copy: callers pass DashboardMono::previousScene, which DoWhenLoadNewScene rewrites.
  const std::u16string sceneName(name);
  if (!IsKnownScene(sceneName)) return;
  const std::u16string entry = u"LoadScene: " + std::u16string(sceneName);
  AddOpList(entry);
  IDebug::Debug::Log(u"[HZuvo] " + entry);
  // Listeners run before the clean-up: the dashboard still names the screen being left, and the
  // pooled components and running tweens still exist.
  RaiseSceneLoadStart(sceneName);
  DoWhenLoadNewScene(sceneName);
  engine::Engine& e = engine::Engine::Current();
  // Lets go of a word clip that an earlier MyLoadSceneAsync began decoding for the study screen;
  // this road prepares none of its own.
  _entryClipAhead.reset();
  e.Scenes().LoadScene(sceneName);  // takes effect at the end of this frame
  BeginMyGCCollectForBundle();
  e.Assets().UnloadUnused();
}

// Takes the same steps in the same order as MyLoadScene, but hands back the operation. For an
// unknown scene the caller gets an operation that has already failed rather than null, so it can
// be used without a null check and AfterLoad can see the error.
engine::AsyncOperationPtr HZuvo::MyLoadSceneAsync(std::u16string_view name) {
  const std::u16string sceneName(name);  // as in MyLoadScene
  if (!IsKnownScene(sceneName)) {
    auto failed = std::make_shared<engine::AsyncOperation>();
    failed->Fail("no scene named " + engine::ToUtf8(sceneName));
    return failed;
  }
  const std::u16string entry = u"LoadSceneAsync: " + std::u16string(sceneName);
  AddOpList(entry);
  IDebug::Debug::Log(u"[HZuvo] " + entry);
  RaiseSceneLoadStart(sceneName);
  // The dashboard names the new screen from here on, before the load has finished. The IsIn...
  // predicates therefore already answer for the target while the old scene may still be showing.
  DoWhenLoadNewScene(sceneName);
  engine::Engine& e = engine::Engine::Current();
  // The study screen reads the current word's data and its templates as it starts: their
  // pictures are decoded on the loader's thread with the scene's.
  std::vector<std::string> ahead;
  // Dropped for every target, so the handle of an earlier study entry does not outlive the next
  // load.
  _entryClipAhead.reset();
  if (sceneName == AllConst::Scene_StudyWord_03) {
    const std::u16string word = HPrefs::Me().CurrentWord();
    // Without a current word there is nothing to prepare; the scene is then loaded with an empty
    // list of extra assets.
    if (!word.empty()) {
      ahead.push_back(engine::ToUtf8(WordAssetPath(word)));
      if (seams().StudyEntryAhead.Wired())
        for (std::string& asset : seams().StudyEntryAhead(word)) ahead.push_back(std::move(asset));
      // A new character's entry plays its 词 clip in the screen's first frame: decoded meanwhile.
      const std::u16string clip = WordClipPath(word, MyAudioType::ZuCi);
      // Stays empty when the word has no clip path or the path resolves to no file, and then no
      // decoding is started.
      std::filesystem::path file;
      if (!clip.empty())
        file = e.Assets().Resolve(engine::ToUtf8(clip),
                                  engine::AssetTraits<engine::AudioClip>::Extensions());
      if (!file.empty()) _entryClipAhead = engine::ClipsAhead::DecodeInBackground({file});
    }
  }
  engine::AsyncOperationPtr op =
      e.Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Single, std::move(ahead));
  BeginMyGCCollectForBundle();
  e.Assets().UnloadUnused();
  return op;
}

// Lays a scene over the current one, so DoWhenLoadNewScene and the sweeps are left out: tweens and
// narration go on, and currentScene and previousScene keep naming the screen beneath. The
// operation log and the load-start listeners still hear of it.
void HZuvo::MyLoadSceneAddictive(std::u16string_view sceneName) {
  if (!IsKnownScene(sceneName)) return;
  const std::u16string entry = u"LoadSceneAddictive: " + std::u16string(sceneName);
  AddOpList(entry);
  IDebug::Debug::Log(u"[HZuvo] " + entry);
  RaiseSceneLoadStart(sceneName);
  engine::Engine::Current().Scenes().LoadScene(sceneName, engine::LoadSceneMode::Additive);
}

void HZuvo::ClearDataForAllFlowLines() {
  DeletePooledComponent();
  DestroyFromDict(kTouchCatcherName);
}

// The same two sweeps that end a full scene load, for use without changing the screen.
void HZuvo::UnloadLastSceneAssets() {
  BeginMyGCCollectForBundle();
  engine::Engine::Current().Assets().UnloadUnused();
}

// Tweens are killed first, so that none is still running on an object that the next steps remove.
void HZuvo::DoWhenLoadNewScene(std::u16string_view sceneName) {
  engine::TweenManager::Current().KillAll();
  ClearDataForAllFlowLines();
  if (seams().StopNarration) seams().StopNarration();
  DashboardMono& dashboard = Dashboard();
  // Has to precede SetCurrentScene, or the name of the screen being left is lost. Reloading the
  // same scene makes both names equal, which LoadPreviousSceneOrHome treats as having no way back.
  dashboard.previousScene = dashboard.currentScene();
  dashboard.SetCurrentScene(sceneName);
  // The back key leaves the app from every screen but the study and review ones.
  FacadeHooks& hooks = FacadeHooks::Current();
  if (hooks.Ready(hooks.ApplyQuitForScene, "ApplyQuitForScene"))
    hooks.ApplyQuitForScene(dashboard, sceneName);
}

// A null link means that nothing is playing any more, and it stops the narration unless the link
// being left is kWordEnterLink. That test needs the old value, so it stands before the assignment.
// The hook is told of null links too.
void HZuvo::SetPlayingLink(std::u16string_view link) {
  DashboardMono& dashboard = Dashboard();
  if (HZuvoExtension::Zuvo_IsNull(link) && dashboard.currentPlayingLink != kWordEnterLink &&
      seams().StopNarration)
    seams().StopNarration();
  dashboard.currentPlayingLink.assign(link);
  FacadeHooks& hooks = FacadeHooks::Current();
  if (hooks.Ready(hooks.OnPlayingLinkSet, "OnPlayingLinkSet")) hooks.OnPlayingLinkSet(link);
}

std::u16string HZuvo::GetPlayingLinkName() {
  return Dashboard().currentPlayingLink;
}

// ---- entry points ----

namespace {
constexpr std::u16string_view kHome = AllConst::Scene_StartingPage_01;
constexpr std::u16string_view kClassicalHome = AllConst::Scene_StartingPage_01_Classical;
constexpr std::u16string_view kParents = AllConst::Scene_ParentsInterface_02;
constexpr std::u16string_view kPlayground = AllConst::Scene_Playground_02;
constexpr std::u16string_view kPoetryMenu = AllConst::Scene_ShowingPoetry_02;
constexpr std::u16string_view kStudy = AllConst::Scene_StudyWord_03;
constexpr std::u16string_view kCourseLesson = AllConst::Scene_PinYinLesson_zandor_20260612;

// Runs `action` once the load has finished; a failed load runs nothing.
void AfterLoad(const engine::AsyncOperationPtr& op, std::function<void()> action) {
  // With no operation or no action there is nothing to wait for, and no callback is registered.
  if (!op || !action) return;
  op->OnCompleted([action = std::move(action)](engine::AsyncOperation& done) {
    if (done.Error().empty()) action();
  });
}

// Covers both the course's home and its lesson, so that neither is recorded as the place to return
// to.
bool IsCourseScene(std::u16string_view name) {
  return name == HZuvo::PINYIN_HOME_SCENE || name == kCourseLesson;
}
}  // namespace

void HZuvo::LoadScene_00Load() {
  MyLoadScene(AllConst::Scene_Load_00);
}

// Hands the operation to the caller, who decides when the scene may activate;
// LoadScene_StartingPage_01 allows it at once. The classical mode setting picks which of the two
// home pages is loaded.
engine::AsyncOperationPtr HZuvo::LoadSceneAsnyc_StartingPage_01() {
  return MyLoadSceneAsync(HPrefs::Me().IsClassicalMode() ? kClassicalHome : kHome);
}

void HZuvo::LoadScene_StartingPage_01() {
  if (engine::AsyncOperationPtr op = LoadSceneAsnyc_StartingPage_01())
    op->SetAllowSceneActivation(true);
}

void HZuvo::LoadScene_StartingPage_01_Classical() {
  if (engine::AsyncOperationPtr op = MyLoadSceneAsync(kClassicalHome))
    op->SetAllowSceneActivation(true);
}

// The scene check comes before the return scene is written, so a missing course home does not
// change the stored way back. Going from the lesson to the course home keeps the scene stored when
// the learner first entered.
void HZuvo::LoadScene_PinYinHome_zandor_20260529() {
  if (!IsKnownScene(PINYIN_HOME_SCENE)) return;
  const std::u16string active = engine::Engine::Current().Scenes().ActiveSceneName();
  // A course scene as the way back would bring the learner back into the course.
  if (!IsCourseScene(active))
    engine::Preferences::App().SetString(engine::ToUtf8(PINYIN_RETURN_SCENE_KEY),
                                         engine::ToUtf8(active));
  MyLoadScene(PINYIN_HOME_SCENE);
}

void HZuvo::LoadScene_ShowingWords_02(std::function<void()> doAfterLoading) {
  AfterLoad(MyLoadSceneAsync(AllConst::Scene_ShowingWords_02), std::move(doAfterLoading));
}

void HZuvo::LoadScene_ShowingPoetry_02(std::function<void()> doAfterLoading) {
  AfterLoad(MyLoadSceneAsync(kPoetryMenu), std::move(doAfterLoading));
}

void HZuvo::LoadScene_Playground_02() {
  MyLoadScene(kPlayground);
}

void HZuvo::LoadScene_Features(std::function<void()> doAfterLoading) {
  AfterLoad(MyLoadSceneAsync(AllConst::Scene_FeaturesScene_02), std::move(doAfterLoading));
}

void HZuvo::LoadScene_ParentsInterface_02() {
  MyLoadScene(kParents);
}

void HZuvo::LoadScene_Trasition_ChinaMap_03() {
  MyLoadSceneAddictive(AllConst::Scene_Transition_ChinaMap_03);
}

void HZuvo::LoadScene_GameIdiom_03() {
  MyLoadSceneAsync(AllConst::Scene_GameIdiom_03);
}

void HZuvo::LoadScene_GameXiaoFuXi_03(std::function<void()> doAfterLoading) {
  AfterLoad(MyLoadSceneAsync(AllConst::Scene_GameXiaoFuXi_03), std::move(doAfterLoading));
}

void HZuvo::LoadScene_XXLReview_03(std::function<void()> doAfterLoading) {
  AfterLoad(MyLoadSceneAsync(AllConst::Scene_XXLReview_03), std::move(doAfterLoading));
}

// Goes home when no previous screen is recorded, when it equals the current one or when it is not
// registered. Otherwise the load records the screen being left as the new previous one, so two
// calls in a row lead back to where they began.
void HZuvo::LoadPreviousSceneOrHome() {
  DashboardMono& dashboard = Dashboard();
  const std::u16string previous = dashboard.previousScene;
  if (previous.empty() || previous == dashboard.currentScene() ||
      !engine::Engine::Current().Scenes().IsRegistered(previous)) {
    engine::Log::Warning(u"[HZuvo] 上一个场景[" + previous + u"]回不去：回到首页");
    LoadScene_StartingPage_01();
    return;
  }
  MyLoadScene(previous);
}

void HZuvo::LoadScene_GameCat_03(std::function<void()> doAfterLoading) {
  AfterLoad(MyLoadSceneAsync(AllConst::Scene_GameCat_03), std::move(doAfterLoading));
}

void HZuvo::LoadScene_StudyWord_03(std::function<void()> doAfterLoading) {
  AfterLoad(MyLoadSceneAsync(kStudy), std::move(doAfterLoading));
}

void HZuvo::LoadScene_TestWriting_04() {
  MyLoadSceneAsync(AllConst::Scene_TestWriting_04);
}

// ---- which screen ----

bool HZuvo::IsInStudyScene() {
  return Dashboard().currentScene() == kStudy;
}

// The three review games; the XXL review has a predicate of its own and is not counted here.
bool HZuvo::IsInReviewScene() {
  const std::u16string s = Dashboard().currentScene();
  return s == AllConst::Scene_GameIdiom_03 || s == AllConst::Scene_GameCat_03 ||
         s == AllConst::Scene_GameXiaoFuXi_03;
}

bool HZuvo::IsInStartScene() {
  const std::u16string s = Dashboard().currentScene();
  return s == kHome || s == kClassicalHome;
}

bool HZuvo::IsInPlaygroundScene() {
  return Dashboard().currentScene() == kPlayground;
}

bool HZuvo::IsInFeatureScene() {
  return Dashboard().currentScene() == AllConst::Scene_FeaturesScene_02;
}

bool HZuvo::IsInParentInterfaceScene() {
  return Dashboard().currentScene() == kParents;
}

bool HZuvo::IsInPoetryContentScene() {
  return Dashboard().currentScene() == kPoetryMenu;
}

bool HZuvo::IsInXXLReviewScene() {
  return Dashboard().currentScene() == AllConst::Scene_XXLReview_03;
}

// Matches by part of the name, so any scene whose name contains this text counts.
bool HZuvo::IsInEditorTestScene() {
  return Dashboard().currentScene().find(u"测试场景") != std::u16string::npos;
}

// Additive loads do not touch previousScene, so a transition laid over the screen does not change
// this answer.
bool HZuvo::IsFromParentsScene() {
  return Dashboard().previousScene == kParents;
}

// ---- links, tabs, the parents' area and the mode switch ----

std::u16string HZuvo::GetRunningLinkForAutoViewing() {
  return Dashboard().runningLink;
}

void HZuvo::SetOpeningTabInParentInterface(std::u16string_view tabName) {
  Dashboard().toOpenWhichTabAtParentInterface.assign(tabName);
}

// Picks the way back from two remembered values, and the order of the tests matters: the parents'
// area, the playground, the course lesson and the poetry menu are decided by scene, whatever the
// link. The link is asked next. After a reset the scene is empty and the link is NPC_OnClick, so
// leaving without a remembered target leads home.
void HZuvo::LeaveSceneParents() {
  DashboardMono& dashboard = Dashboard();
  const std::u16string scene = dashboard.lastLearningScene;
  const EnumGeneral link = dashboard.lastLearningLink;
  auto resetTarget = [&dashboard] {
    dashboard.lastLearningScene.clear();
    dashboard.lastLearningLink = EnumGeneral::NPC_OnClick;
  };
  // Going back to the parents' area would keep the user inside it, so home is loaded instead.
  if (scene == kParents) {
    IDebug::Debug::Log(u"兜底操作");
    LoadScene_StartingPage_01();
  } else if (scene == kPlayground) {
    // The playing link is set from the chosen card before the load, so it is in place when the
    // playground starts.
    SetPlayingLink(HPrefs::Me().ChoosedCardInFoldingMenu());
    MyLoadScene(kPlayground);
  } else if (scene == kCourseLesson || scene == kPoetryMenu) {
    MyLoadScene(scene);
  } else if (link == EnumGeneral::DailyReview) {
    // The target is forgotten before GoToStudyNow, and the early return skips the reset at the
    // end, so whatever that call records as a target is kept.
    resetTarget();
    GoToStudyNow();
    return;
  } else if (link == EnumGeneral::NPC_OnClick) {
    LoadScene_StartingPage_01();
  } else if (scene == kStudy) {
    // The link and the flag are set before the load, so that the study screen finds them when it
    // starts.
    dashboard.startingLinkInStudyScene = link;
    SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
    MyLoadScene(scene);
  } else {
    MyLoadScene(scene);
  }
  resetTarget();
}

// The first two clicks switch at once; the third makes the count 3, which is over 2, and brings up
// the parents' gate. The count stays above 2 until the gate is answered correctly, so closing the
// box and clicking again asks again.
void HZuvo::CheckModeSwitchAndDo(std::function<void()> doSwitch) {
  PlayClick(true);
  DashboardMono& dashboard = Dashboard();
  ++dashboard.modeSwitchClickCount;
  if (dashboard.modeSwitchClickCount > 2) {
    // The message names the third switch, so its number and the limit in the test above have to
    // change together.
    DialogueBoxOnParentControl* gate =
        CreateBox_ParentControl(u"事不过三：切换首页模式第\u00A03\u00A0次，需要家长确认", true, 1,
                                true, questionType::OneDigitmultiplyOperation);
    FacadeHooks& hooks = FacadeHooks::Current();
    // If the box or the hook is not available, the switch does not happen: the return below
    // applies either way.
    if (gate && hooks.Ready(hooks.OnParentGateRight, "OnParentGateRight"))
      hooks.OnParentGateRight(*gate, [doSwitch = std::move(doSwitch)] {
        // Runs later, on a correct answer, so the dashboard is fetched again instead of capturing
        // the local reference. The reset gives two more switches without a gate.
        HZuvo::Me().Dashboard().modeSwitchClickCount = 0;
        if (doSwitch) doSwitch();
      });
    return;
  }
  if (doSwitch) doSwitch();
}

}  // namespace zuvo
