/*
 * Steers the lesson from one link to the next by numbered values. A value enters through
 * CallBackToGeneral, which counts nested calls, saves the checkpoint and then either passes over a
 * link the plan has switched off or runs its case. The Load methods put a link on stage, many of
 * them after UninstallAllGame has swept the one before, and MakeLink makes a registered game's
 * controller ahead of its content. A finished link returns through OnLinkEnd, which goes straight
 * on or raises the end signal and waits. The scene component is looked up anew for each step, as
 * it may be gone.
 */
#include "study/FlowLineGeneral.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "core/StudyCheckpoint.h"
#include "data/AllConst.h"
#include "data/DataAllLinks.h"
#include "data/DataPrefabs.h"
#include "data/DataWordBase.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "data/MyLastingFlags.h"
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "services/HEvent.h"
#include "core/Note.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/GameRegistry.h"
#include "study/LessonRoute.h"
#include "study/ProgressBarOnStudyScene.h"
#include "engine/core/Engine.h"

namespace zuvo {

// The hooks belong to the current engine, not to the process. A hook may be unset, so callers here
// test it before the call.
StudyRoadSeams& FlowLineGeneral::seams() {
  return engine::Engine::Current().Local<StudyRoadSeams>();
}

namespace {

// One driver per engine.
struct DriverSlot {
  std::unique_ptr<FlowLineGeneral> instance;
};
std::unique_ptr<FlowLineGeneral>& Slot() {
  return engine::Engine::Current().Local<DriverSlot>().instance;
}

// The uninstall sweep's slots, one list per engine: a new engine starts with none.
struct UninstallSweep {
  std::vector<std::pair<std::string, std::function<void()>>> slots;
};

std::vector<std::pair<std::string, std::function<void()>>>& Registry() {
  return engine::Engine::Current().Local<UninstallSweep>().slots;
}

std::u16string Name(EnumGeneral link) {
  return std::u16string(EnumGeneralName(link));
}

// Works on the number alone and does not check that the result is a named value.
EnumGeneral Plus(EnumGeneral link, int n) {
  return static_cast<EnumGeneral>(static_cast<int>(link) + n);
}

int V(EnumGeneral link) {
  return static_cast<int>(link);
}

// The names whose recording hook runs (the plan's eleven and three boards).
bool IsRecordedLink(std::u16string_view name) {
  for (auto n : AllConst::ShowList_LinkConfig)
    if (n == name) return true;
  return name == u"字入场" || name == u"红字黑板" || name == u"黄字黑板";
}

}  // namespace

void ReportToGeneral(EnumGeneral value) {
  FlowLineGeneral::Instance().CallBackToGeneral(value);
}

FlowLineGeneral& FlowLineGeneral::Instance() {
  // A reference to the engine's own slot, so the driver made on first use is stored there and
  // found by later calls.
  std::unique_ptr<FlowLineGeneral>& slot = Slot();
  if (!slot) slot.reset(new FlowLineGeneral());
  return *slot;
}

// A name registered again replaces its function but keeps its place, so the sweep runs in the
// order of first registration and calls each name once.
void FlowLineGeneral::RegisterUninstall(std::string name, std::function<void()> uninstall) {
  for (auto& entry : Registry())
    if (entry.first == name) {
      entry.second = std::move(uninstall);
      return;
    }
  Registry().emplace_back(std::move(name), std::move(uninstall));
}


const std::vector<std::pair<std::string, std::function<void()>>>&
FlowLineGeneral::UninstallRegistry() {
  return Registry();
}

// ---- The entry ------------------------------------------------------------------------------

void FlowLineGeneral::CallBackToGeneral(EnumGeneral currentLink) {
  ZuvoFlowProbe_zandor_20260818::OnFlowCall_zandor_20260818();
  // Links can call on to further links within the same call, so the depth is counted here. The
  // guard lowers it again on each way out, the early return and exceptions included.
  ++_callDepth_zandor_20260527;
  struct Depth {
    int& depth;
    ~Depth() { --depth; }
  } guard{_callDepth_zandor_20260527};
  // A depth equal to the limit still runs; the next one is refused. Clearing IsLinkValid also
  // turns off the skipping of links below, so the plan can no longer drive a chain of skips.
  if (_callDepth_zandor_20260527 > MAX_CALL_DEPTH_20260527) {
    HZuvo::Me().AddOpListIntoCloud(u"CallBackToGeneral 递归深度爆 >" +
                                   engine::ToUtf16(std::to_string(MAX_CALL_DEPTH_20260527)) +
                                   u",强制退出。link=" + Name(currentLink));
    HZuvo::Me().SetFlagIntoDict(MyLastingFlags::IsLinkValid, false);
    return;
  }
  // Saved before the plan is asked, so a link that is then passed over has been handed to the
  // checkpoint as well.
  SaveStudyCheckpointIfMain_zandor_20260527(currentLink);
  CallBackToGeneralImpl_zandor_20260527(currentLink);
}

void FlowLineGeneral::CallBackToGeneralImpl_zandor_20260527(EnumGeneral link) {
  HZuvo& facade = HZuvo::Me();
  facade.AddOpList(u"Flow: " + Name(link));
  engine::Log::Info(u"[FlowLineGeneral] Flow: " + Name(link) + u" (" + HPrefs::Me().CurrentWord() +
                    u")");
  const int v = V(link);
  // Values 5 to 59 can be switched off by the plan; 4 is recorded as playing but is not skipped
  // here. A skipped link returns before the dashboard is told, so it does not appear there as the
  // playing one.
  if (facade.GetFlagFromDict(MyLastingFlags::IsLinkValid) && v >= 5 && v <= 59 &&
      !WillPlayOrNot(link)) {
    Next(link);
    return;
  }
  if (v >= 4 && v <= 59) facade.Dashboard().playingLink = link;
  RunCase(link);
}

// The link serves only to name the caller in the warning. Callers have to handle null, which means
// there is no study scene at present.
FlowLineStudySceneMono* FlowLineGeneral::Scene(EnumGeneral link) {
  if (FlowLineStudySceneMono* scene = studySceneMono.Get()) return scene;
  engine::Log::Warning(u"[FlowLineGeneral] 无场景组件: " + Name(link));
  return nullptr;
}

// ---- Plan and link table --------------------------------------------------------------------

std::u16string FlowLineGeneral::GetLinkSOKeyByEnum(EnumGeneral link) {
  FlowLineStudySceneMono* scene = studySceneMono.Get();
  std::shared_ptr<DataAllLinks> table = scene ? scene->LinkTable() : nullptr;
  if (!table) {
    // Warned about once, not on each query. Finding a table clears the mark, so a later loss is
    // reported again.
    if (!_loggedNoLinkSO) {
      engine::Log::Warning("[FlowLineGeneral] 无环节表 linkSO：所有环节照常播放");
      _loggedNoLinkSO = true;
    }
    return {};
  }
  _loggedNoLinkSO = false;
  for (const auto& [key, record] : table->allLinks)
    if (record.currentLinkEnum == link) return std::u16string(key);
  // An unlisted link gives the same empty key as a missing table, and WillPlayOrNot reads both as
  // "play".
  return {};
}

const MyLink* FlowLineGeneral::GetLinkSOValueByEnum(EnumGeneral link) {
  FlowLineStudySceneMono* scene = studySceneMono.Get();
  std::shared_ptr<DataAllLinks> table = scene ? scene->LinkTable() : nullptr;
  if (!table) return nullptr;
  // The first record with this value wins, as in the key lookup above, so key and record belong
  // together.
  for (const auto& [key, record] : table->allLinks)
    if (record.currentLinkEnum == link) return &record;
  return nullptr;
}

bool FlowLineGeneral::HasItsOwnMusic(EnumGeneral linkName) {
  const MyLink* record = GetLinkSOValueByEnum(linkName);
  // A link without a record counts as having no music of its own.
  return record && record->hasItsOwnMusic;
}

bool FlowLineGeneral::WillPlayOrNot(EnumGeneral linkName) {
  const std::u16string key = GetLinkSOKeyByEnum(linkName);
  // The plan can only switch off what the table lists: without a key there is nothing to ask it
  // about.
  if (key.empty()) return true;
  return HZuvo::Me().CanThisLinkPlay(key);
}

// ---- Shared steps ---------------------------------------------------------------------------

void FlowLineGeneral::ThePlayingLinkIs(std::u16string_view linkName) {
  HZuvo& facade = HZuvo::Me();
  // Recording starts before the name is stored. An empty name stops it, even if no link was
  // playing, but the facade is told only when there was a name to clear.
  if (IsRecordedLink(linkName)) facade.Dashboard().StartRecording();
  if (linkName.empty()) {
    facade.Dashboard().StopRecording();
    if (_currentLinkOnPlaying.empty()) return;
  }
  _currentLinkOnPlaying.assign(linkName);
  facade.SetPlayingLink(linkName);
}

void FlowLineGeneral::SaveStudyCheckpointIfMain_zandor_20260527(EnumGeneral link) {
  StudyCheckpoint::SaveStudyCheckpointIfMain_zandor_20260527(link);
}

void FlowLineGeneral::ClearData() {
  ThePlayingLinkIs(u"");
}

void FlowLineGeneral::DestroyOthers() {
  HZuvo::Me().DestroyFromDict(u"大触控板");
  if (FlowLineStudySceneMono* scene = studySceneMono.Get()) scene->HideLinkMask();
}

void FlowLineGeneral::UninstallAllGame() {
  // Order of the sweep: shared overlays, the controllers' own uninstallers, the countdown canvas
  // if it was left to this class, the dog game, and last the scene's link objects. The controllers
  // therefore run before the scene clears what remains.
  DestroyOthers();
  // A controller's uninstall may destroy objects whose hooks register again: walk a copy.
  const auto registry = Registry();
  for (const auto& [name, uninstall] : registry)
    if (uninstall) uninstall();
  if (engine::GameObject* canvas = _bbCanvas.Get()) engine::Destroy(canvas);
  // Reset at once, so a second sweep does not destroy the same canvas again.
  _bbCanvas.Reset();
  if (seams().GameDogExists && seams().GameDogExists() && seams().GameDogUninstall)
    seams().GameDogUninstall();
  if (FlowLineStudySceneMono* scene = studySceneMono.Get()) scene->ClearLinkGO();
}

void FlowLineGeneral::CallStudyStart() {
  // Buttons are released and the old game is swept before the start signal goes out, so the new
  // link does not begin among leftovers.
  if (FlowLineStudySceneMono* scene = studySceneMono.Get()) scene->ReleaseBtnsDown();
  UninstallAllGame();
  OnNewLinkStart();
}

void FlowLineGeneral::OnNewLinkStart() {
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::OnLinkStart);
  if (!scene) return;
  // Raised before the next link is chosen. Among the listeners are the roadside poems, which hide
  // themselves while a link plays.
  scene->RaiseStartLink();
  const EnumGeneral last = scene->lastFinishedLink;
  const bool afterWordEntry =
      last == EnumGeneral::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing;
  // The plan is asked about the white board only when the word entry was the last link; after any
  // other link the second argument is false.
  EnumGeneral next =
      LessonRoute::StartAfter(last, afterWordEntry && WillPlayOrNot(EnumGeneral::GameBbWhite));
  // Bounded: past the last value nothing is switched by the plan.
  while (V(next) < static_cast<int>(kEnumGeneralCount) && !WillPlayOrNot(next)) {
    IDebug::Debug::Log(HZuvoExtension::Zuvo_AddColor(Name(next), u"") + u"不能玩，所以+2");
    // Steps by two until a link may play: if the value 21 is switched off and 23 is not, 23 is
    // started.
    next = Plus(next, 2);
  }
  CallBackToGeneral(next);
}

void FlowLineGeneral::OnLinkEnd(EnumGeneral link, bool waitNextGroup) {
  FlowLineStudySceneMono* scene = Scene(link);
  // Remembered in both cases: OnNewLinkStart works out the next link from it.
  if (scene) scene->lastFinishedLink = link;
  // When waiting, the road comes back and the lesson rests until a new start is called. Otherwise
  // the next link follows at once and no end signal is raised here.
  if (waitNextGroup) {
    if (scene) scene->RaiseEndLink();
    return;
  }
  Next(link);
}

// ---- Loaders --------------------------------------------------------------------------------

void FlowLineGeneral::LoadNewWordEnter() {
  UninstallAllGame();
  if (FlowLineStudySceneMono* scene =
          Scene(EnumGeneral::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing))
    MakeLink(*scene, u"00字入场", nullptr);
}

void FlowLineGeneral::LoadBlackboard(std::u16string_view linkName, bool onStudyCanvas) {
  UninstallAllGame();
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::GameBbWhite);
  if (!scene) return;
  // Made after the sweep, which would remove it, and before the board itself.
  CreateCountDownForBb();
  MakeLink(*scene, linkName, onStudyCanvas ? scene->studyCanvas.Get() : nullptr);
}

void FlowLineGeneral::LoadGameWritingZhaoZheXie() {
  UninstallAllGame();
  if (FlowLineStudySceneMono* scene = Scene(EnumGeneral::GameWritingZhaoZheXie))
    MakeLink(*scene, u"照着写", scene->studyCanvas.Get());
}

void FlowLineGeneral::LoadGameWritingXiaoXiaoLe(std::u16string_view linkName) {
  // Does not sweep first, unlike the loaders around it, so whatever is on stage stays there.
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::GameWritingXiaoXiaoLe);
  if (!scene) return;
  engine::GameObject* link = MakeLink(*scene, linkName, scene->studyCanvas.Get());
  engine::Vec3 p = link->LocalPosition();
  // Only the local depth changes; x and y stay as the template has them.
  link->SetLocalPosition({p.x, p.y, -5});
}

void FlowLineGeneral::LoadGameLink(EnumGeneral link, std::u16string_view templateName,
                                   bool onStudyCanvas) {
  // The sweep comes before the scene lookup, so old games are removed even when there is no scene
  // to build in.
  UninstallAllGame();
  if (FlowLineStudySceneMono* scene = Scene(link))
    MakeLink(*scene, templateName, onStudyCanvas ? scene->studyCanvas.Get() : nullptr);
}

void FlowLineGeneral::LoadRouteLink(EnumGeneral link) {
  // The row supplies both the template's name and the choice of parent. A link without a row does
  // nothing at all: the current game is not swept either.
  if (const RouteRow* row = LessonRoute::Find(link))
    LoadGameLink(link, row->link, row->Has(route::kStudyCanvas));
}

void FlowLineGeneral::LoadGamePinYin() {
  LoadRouteLink(EnumGeneral::GamePinYin);
}

void FlowLineGeneral::LoadGameZuCi() {
  LoadRouteLink(EnumGeneral::GameZuCi);
}

void FlowLineGeneral::LoadGameWiKiCulture() {
  LoadRouteLink(EnumGeneral::GameWiKiCulture);
}

void FlowLineGeneral::LoadGameFeiHuaLing() {
  LoadRouteLink(EnumGeneral::GameFeiHuaLing);
}

void FlowLineGeneral::LoadWordExit() {
  UninstallAllGame();
  if (FlowLineStudySceneMono* scene = Scene(EnumGeneral::CurrentWordExit))
    MakeLink(*scene, u"字退场", nullptr);
}

void FlowLineGeneral::LoadGameWritingPinBiHua() {
  UninstallAllGame();
  if (FlowLineStudySceneMono* scene = Scene(EnumGeneral::GameWritingZhaoZheXie))
    MakeLink(*scene, u"拼笔画", scene->studyCanvas.Get());
}

void FlowLineGeneral::LoadGameBoss(std::u16string_view linkName) {
  UninstallAllGame();
  // The playing name is the caller's, while the template below is the same for all of them.
  // Leaving and skipping go by this name.
  ThePlayingLinkIs(linkName);
  // Moved to the front of the sibling order, so on the canvas it is drawn behind the other
  // children.
  if (FlowLineStudySceneMono* scene = Scene(EnumGeneral::OnLinkStart))
    MakeLink(*scene, u"08大关卡", scene->studyCanvas.Get())->SetAsFirstSibling();
}

void FlowLineGeneral::LoadGameWorm(engine::Vec3 position) {
  UninstallAllGame();
  // No parent is given, and the position is set in world space.
  if (FlowLineStudySceneMono* scene = Scene(EnumGeneral::OnLinkStart))
    MakeLink(*scene, u"04毛毛虫", nullptr)->SetPosition(position);
}

void FlowLineGeneral::LoadChainLink(std::u16string_view linkName, bool printTitle) {
  // No sweep and no change of the playing name here; a caller that needs either does it itself.
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::GameCat);
  if (!scene) return;
  MakeLink(*scene, linkName, scene->studyCanvas.Get());
  if (printTitle) scene->PrintLinkName();
}

void FlowLineGeneral::LoadPumpkinLamp(std::u16string_view link, DialogueBox* popup) {
  UninstallAllGame();
  // Set after the sweep and before the game is made, so the facade already knows the name when the
  // game's controller starts.
  ThePlayingLinkIs(link);
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::DailyReview);
  if (!scene) return;
  // The template is the level name from the preferences; the link name only decides whether the
  // count-in runs.
  const std::u16string game = HPrefs::Me().DailyReviewLevelName();
  engine::GameObject* made = MakeLink(*scene, game, scene->studyCanvas.Get());
  if (link == AllConst::Link_OpeningDailyReview) {
    // The game stays hidden until the count-in has run.
    made->SetActive(false);
    // The count-in runs over several frames, and the game or the popup may be destroyed meanwhile.
    // Refs let the task notice that, where a plain pointer would not.
    engine::Ref<engine::GameObject> held(made);
    engine::Ref<DialogueBox> notice(popup);
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
        scene, scene->ShowMaskForReview(
                   [held] {
                     if (engine::GameObject* g = held.Get()) g->SetActive(true);
                   },
                   notice));
  }
  // The order matters: the back button goes above the game first, then the popup is raised in
  // turn, so it is not left below.
  if (engine::GameObject* back = scene->btnBack.Get()) back->SetAsLastSibling();
  BringDailyReviewPopupToFront_zandor_20260618(popup);
}

void FlowLineGeneral::LoadGameCat(std::u16string_view link) {
  ThePlayingLinkIs(link);
  // Nothing is swept in this loader; the game is added to what is there, and the back button is
  // raised so that the game does not cover it.
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::GameCat);
  if (!scene) return;
  MakeLink(*scene, u"小猫复习", scene->studyCanvas.Get());
  if (engine::GameObject* back = scene->btnBack.Get()) back->SetAsLastSibling();
}

void FlowLineGeneral::LoadGameXiaoFuXi(std::u16string_view link) {
  UninstallAllGame();
  ThePlayingLinkIs(link);
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::GameXiaoFuXi);
  if (!scene) return;
  // First among its siblings, so the canvas's other children, such as buttons, are drawn over it.
  MakeLink(*scene, u"小复习", scene->studyCanvas.Get())->SetAsFirstSibling();
}

engine::GameObject* FlowLineGeneral::MakeLink(FlowLineStudySceneMono& scene,
                                              std::u16string_view templateName,
                                              engine::GameObject* parent) {
  // A registered game makes its controller first; any other name is its content template as it
  // stands (a placeholder link until its game is built).
  if (const GameFamily* game = GameRegistry::Current().Find(templateName))
    if (game->controller) game->controller();
  return scene.CreateLink(templateName, parent);
}

// ---- Helpers --------------------------------------------------------------------------------

engine::GameObject* FlowLineGeneral::CreateCountDownForBb() {
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::GameBbWhite);
  if (!scene) return nullptr;
  engine::GameObject* canvas = scene->CreateLink(u"黑板倒计时", scene->studyCanvas.Get());
  // Above the boards on the link canvas, as is the canvas its note names first.
  auto puzzle = [](engine::GameObject* g) {
    if (auto* c = g ? g->GetComponent<engine::Canvas>() : nullptr) {
      // A nested canvas follows its parent's sorting unless it overrides it; without this line the
      // layer name would have no effect.
      c->overrideSorting = true;
      c->sortingLayerName = engine::ToUtf8(AllConst::SortingLayer_Puzzle);
    }
  };
  puzzle(canvas);
  if (auto* note = canvas->GetComponent<Note>()) puzzle(note->Sibling(0));
  if (engine::GameObject* replay = canvas->Find(u"重播"))
    if (auto* b = replay->GetComponent<engine::Button>())
      b->onClick.AddListener([] {
        // The hook is looked up at the click and not when the button is built, so a blackboard
        // that sets it later is still reached. Without one the click does nothing.
        if (seams().BlackboardOnCall) seams().BlackboardOnCall(5);
      });
  if (engine::GameObject* exit = canvas->Find(u"退出"))
    if (auto* b = exit->GetComponent<engine::Button>())
      b->onClick.AddListener([] {
        if (seams().BlackboardOnCall) seams().BlackboardOnCall(6);
      });
  if (seams().BlackboardSubtitleCanvas)
    seams().BlackboardSubtitleCanvas(canvas);
  else
    _bbCanvas.Reset(canvas);  // no blackboard controller to remove it: the sweep does
  return canvas;
}

// Shows the grid's first child growing for a second, then runs the action. The action also runs
// when the grid is empty, so the game still starts; without a scene the task ends without calling
// it.
engine::Task FlowLineGeneral::CreateZZXGrid(std::function<void()> action) {
  ThePlayingLinkIs(u"照着写字格");
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::GameWritingZhaoZheXie);
  if (!scene) co_return;
  engine::GameObject* grid = scene->CreateLink(u"照着写字格", scene->studyCanvas.Get());
  _zzxGrid.Reset(grid);
  if (grid->ChildCount() == 0) {
    // A grid without its cell: nothing to show; go on with the game.
    engine::Log::Warning("[FlowLineGeneral] 照着写字格没有子物体，直接开始照着写");
    engine::Destroy(grid);
    if (action) action();
    co_return;
  }
  engine::GameObject* child = grid->Child(0);
  _child.Reset(child);
  // The child moves up to the grid's parent before the grid is destroyed, or it would go with it.
  // Its local values are kept, then its height is set to 0.
  child->SetParent(grid->Parent(), false);
  engine::Vec3 p = child->LocalPosition();
  child->SetLocalPosition({p.x, 0, p.z});
  engine::Destroy(grid);
  // Linked to the child, so the tween ends if the child is destroyed. After the wait the child is
  // fetched again through its Ref for the same reason.
  engine::Tween grow = engine::TweenScale(child, 0.92f, 1).SetLink(child);
  co_await grow.WaitForCompletion();
  if (engine::GameObject* c = _child.Get()) engine::Destroy(c);
  if (action) action();
}

DialogueBox* FlowLineGeneral::CreateStarBox() {
  FlowLineStudySceneMono* scene = Scene(EnumGeneral::CurrentWordFinish);
  if (!scene) return nullptr;
  std::shared_ptr<DataPrefabs> item = scene->DataOtherItem(u"06桥上认字");
  // Each link in this chain guards the next: the box is the third entry, so at least three are
  // needed, and the entry must have a root to copy.
  if (!item || item->prefabs.size() < 3 || !item->prefabs[2] || !item->prefabs[2]->Root()) {
    engine::Log::Warning("[FlowLineGeneral] 06桥上认字缺第三个模板（星星榜），不显示星星榜");
    return nullptr;
  }
  engine::GameObject* canvas = HZuvo::Me().GetCanvas();
  engine::GameObject* made = engine::Instantiate(item->prefabs[2]->Root(), canvas, false);
  made->SetName(item->prefabs[2]->Root()->Name());
  auto* box = made->GetComponent<DialogueBox>();
  if (!box) {
    engine::Log::Warning("[FlowLineGeneral] 星星榜模板没有 DialogueBox");
    // An instance that turns out to have no box would stay on the canvas with nothing to close it.
    engine::Destroy(made);
    return nullptr;
  }
  // SkipIntoNextLink raises the same flag; confirming the box lowers it again.
  box->OnClickRight([] { HZuvo::Me().SetFlagIntoDict(MyFlags::ShowTwoStars, false); });
  if (engine::Text* content = box->content.Get()) content->SetText(HPrefs::Me().CurrentWord());
  return box;
}

// Converts the target's place to screen pixels with the target's canvas and back to world space
// with the mover's. Where either has no canvas, the main camera does that half.
engine::Vec3 FlowLineGeneral::PointOver(engine::GameObject* target, engine::GameObject* mover) {
  // The card lives on the world link canvas, the bar on the overlay: meet on the screen.
  auto* from = target->GetComponentInParent<engine::Canvas>();
  auto* to = mover->GetComponentInParent<engine::Canvas>();
  const engine::Vec3 at = target->Position();
  engine::Vec2 screen{at.x, at.y};
  if (from)
    screen = from->RootCanvas()->WorldToScreen(at);
  else if (engine::Camera* cam = engine::Camera::Main()) {
    const engine::Vec3 s = cam->WorldToScreenPoint(at);
    screen = {s.x, s.y};
  }
  // The mover's own position is the starting value, so with neither a canvas nor a camera the card
  // stays where it is.
  engine::Vec3 world = mover->Position();
  if (to) {
    if (to->RootCanvas()->ScreenToWorld(screen, world)) return world;
  } else if (engine::Camera* cam = engine::Camera::Main()) {
    const engine::Vec3 camPos = cam->gameObject()->Position();
    // The depth is the mover's distance in front of the camera: camera at z -10 and mover at z 0
    // give 10, which keeps the point in the mover's plane.
    world = cam->ScreenToWorldPoint({screen.x, screen.y, mover->Position().z - camPos.z});
  }
  return world;
}

engine::Task FlowLineGeneral::WordCardJumpIntoProgress(engine::Ref<engine::GameObject> card,
                                                       std::function<void()> onJumpIn) {
  FlowLineStudySceneMono* scene = studySceneMono.Get();
  if (scene) scene->ShowProgressBar();
  co_await engine::Seconds(0.4);
  // The scene and the card are fetched again after each wait, since either can be destroyed while
  // the task is suspended.
  scene = studySceneMono.Get();
  engine::GameObject* bar = scene ? scene->progressBar.Get() : nullptr;
  if (engine::GameObject* c = card.Get()) {
    // Without a bar the card jumps on the spot, so the steps after it still follow.
    const engine::Vec3 to = bar ? PointOver(bar, c) : c->Position();
    engine::Tween jump = engine::TweenJump(c, to, 10, 1, 0.6f).SetLink(c);
    engine::TweenScale(c, 0.3f, 0.6f).SetEase(engine::Ease::OutBack).SetLink(c);
    // Waiting for the jump is enough: the scaling starts with it and also takes 0.6 s.
    co_await jump.WaitForCompletion();
  }
  if (engine::GameObject* c = card.Get()) engine::Destroy(c);
  scene = studySceneMono.Get();
  if (ProgressBarOnStudyScene* progress = scene ? scene->ProgressBar() : nullptr) {
    engine::Tween t = progress->UpdateRate();
    // Waits only for a tween that is really running, so an unchanged rate does not hold up the
    // lesson.
    if (t.IsActive()) co_await t.WaitForCompletion();
  }
  // Reached even if the card, the bar or the scene has gone, because the caller goes on from here.
  if (onJumpIn) onJumpIn();
}

DialogueBox* FlowLineGeneral::ShowDailyReviewMandatoryPopup_zandor_20260609() {
  DialogueBox* box =
      HZuvo::Me().CreateBox_OneBtn_TextBtn(u"这是每日记忆曲线复习（强制）", u"知道了");
  if (!box) {
    IDebug::Debug::Log(u"每日记忆曲线复习弹窗创建失败，便于下次重试。");
    // Null tells the caller that nothing was shown. The entry in the operation list is written
    // only after the box exists.
    return nullptr;
  }
  if (engine::Text* t = box->content.Get()) t->alignment = engine::TextAnchor::MiddleCenter;
  HZuvo::Me().AddOpList(u"每日复习强制提示弹窗已展示");
  return box;
}

void FlowLineGeneral::BringDailyReviewPopupToFront_zandor_20260618(DialogueBox* popup) {
  if (!popup) return;
  // The box moves first and its shield is set afterwards, so the shield is arranged for the box's
  // new place.
  popup->gameObject()->SetAsLastSibling();
  popup->SetShieldSiblingIndex();
}

void FlowLineGeneral::AfterReviewBox(int stars, EnumGeneral onRight) {
  DialogueBox* box = HZuvo::Me().CreateBox_AfterReviewCongras(stars);
  if (!box) {
    engine::Log::Warning("[FlowLineGeneral] 复习庆祝框创建失败，直接继续");
    // Without a box nobody could press its button, so the lesson goes on directly with the same
    // value.
    Go(onRight);
    return;
  }
  // Captures only the value and finds the driver at the click, so the handler holds no pointer to
  // this object.
  box->OnClickRight([onRight] { FlowLineGeneral::Instance().CallBackToGeneral(onRight); });
}

// ---- Leave and skip -------------------------------------------------------------------------

void FlowLineGeneral::LeaveStudyScene() {
  HZuvo& facade = HZuvo::Me();
  DashboardMono& dashboard = facade.Dashboard();
  // Cleared on every way out, including the one that stays in the lesson.
  dashboard.xxlRemaningWords.clear();
  // The two modes are tested before the link name, because in them the way back does not depend on
  // what is playing.
  if (facade.IsInXXLReviewScene()) {
    facade.LoadPreviousSceneOrHome();
    return;
  }
  if (facade.IsInNoTraceMode()) {
    // A set hook replaces the plain clearing of the flag and is then responsible for ending the
    // mode.
    if (HZuvo::seams().DoWhenExitNoTraceMode)
      HZuvo::seams().DoWhenExitNoTraceMode();
    else
      facade.SetFlagIntoDict(MyFlags::NoTraceMode, false);
    facade.MyLoadScene(dashboard.previousScene);
    return;
  }
  const std::u16string name = facade.GetPlayingLinkName();
  if (name == u"词条-音形义" || name == u"预制体-分级阅读-儿歌") {
    facade.SetFlagIntoDict(MyFlags::ThisRoundIsEnd, true);
    facade.LoadScene_StartingPage_01();
    return;
  }
  // Searched for within the name, so longer names that contain either text take this way too.
  if (name.find(u"记忆曲线复习") != std::u16string::npos ||
      name.find(u"点击进入的") != std::u16string::npos) {
    facade.MyLoadScene(dashboard.previousScene);
    return;
  }
  if (name == u"小复习") {
    // This review is not left for another scene: it is noted as skipped and the lesson goes on to
    // the step after the round.
    dashboard.skipLinks += u"小狗滚动复习、";
    facade.AddOpList(u"提前结束课后练习在环节[" + name + u"]处");
    Go(EnumGeneral::Mainline_AfteCurrentRoundStudy);
    return;
  }
  facade.AddOpList(u"返回到二级菜单" +
                   engine::ToUtf16(std::to_string(facade.CurrentProgressIdx_FollowingFinger())));
  // The sweep is handed to the scene load as a callback instead of being run here first.
  facade.LoadScene_ShowingWords_02([] { FlowLineGeneral::Instance().UninstallAllGame(); });
}

void FlowLineGeneral::SkipIntoNextLink() {
  HZuvo& facade = HZuvo::Me();
  facade.SetFlagIntoDict(MyFlags::ShowTwoStars, true);
  UninstallAllGame();
  const std::u16string name = facade.GetPlayingLinkName();
  // By now the flag is set and the old game is swept, even if there turns out to be no link to
  // skip.
  if (name.empty()) return;
  struct Row {
    std::u16string_view name;
    EnumGeneral to;
  };
  // Maps a playing name to the value its link would report at its end, so a skip follows the same
  // path as finishing: "拼音" leads to GamePinYin_Finish. The word entry and the boards share one
  // value, so skipping any of them passes the whole board group.
  static constexpr Row kTable[] = {
      {u"字入场", EnumGeneral::GameBbYellow_Finish},
      {u"白字黑板", EnumGeneral::GameBbYellow_Finish},
      {u"白字黑板讲解", EnumGeneral::GameBbYellow_Finish},
      {u"红字黑板", EnumGeneral::GameBbYellow_Finish},
      {u"黄字黑板", EnumGeneral::GameBbYellow_Finish},
      {u"照着写", EnumGeneral::GameWritingZhaoZheXie_Finish},
      {u"照着写字格", EnumGeneral::GameWritingZhaoZheXie_Finish},
      {u"消消乐", EnumGeneral::GameWritingXiaoXiaoLe_Finish},
      {u"写字消消乐复习", EnumGeneral::GameWritingXiaoXiaoLe_Finish},
      {u"拼音", EnumGeneral::GamePinYin_Finish},
      {u"组词", EnumGeneral::GameZuCi_Finish},
      {u"偏旁魂环", EnumGeneral::GameSoulLink_Finish},
      {u"文化百科", EnumGeneral::GameWiKiCulture_Finish},
      {u"飞花令", EnumGeneral::GameFeiHuaLing_Finish},
      {u"星星榜", EnumGeneral::CurrentWordExit},
      {u"字退场", EnumGeneral::CurrentWordExit_Finish},
      {u"记忆曲线复习", EnumGeneral::PumpkinLamp_Finish},
      {u"万圣节南瓜灯", EnumGeneral::PumpkinLamp_Finish},
      {u"打地鼠", EnumGeneral::MainLine_WhackAMole_Finish},
      {u"小火车", EnumGeneral::Mainline_DrivingTrain_Finish},
      {u"泡泡龙", EnumGeneral::Mainline_BubbleShooter_Finish},
      {u"动物眼镜秀", EnumGeneral::Mainline_AvatarWearingGlasses_Finish},
      {u"惊喜开盲盒", EnumGeneral::Mainline_GiftBox_Finish},
      {u"巩固:听音辨字", EnumGeneral::Mainline_GameRecogInReview_Finish},
      {u"切水果:拼音", EnumGeneral::Mainline_GameCutFruitInReview_Finish},
      {u"挑战赛复习", EnumGeneral::MainLine_ChallengeTogether_Finish},
  };
  DashboardMono& dashboard = facade.Dashboard();
  if (name == u"星星榜") {
    // The star box goes with the skip; its finish then finds another playing link and stops.
    if (DialogueBox* box = _starBox.Get()) box->HideMyself();
  }
  for (const Row& row : kTable)
    if (row.name == name) {
      Go(row.to);
      return;
    }
  // These names are kept out of the table because they need more than a jump: the two reviews are
  // also noted as skipped, and the last two do not report a finish here.
  if (name == u"小猫游戏") {
    dashboard.skipLinks += u"小猫快速巩固、";
    Go(EnumGeneral::GameCat_Finish);
  } else if (name == u"小复习") {
    dashboard.skipLinks += u"小狗滚动复习、";
    Go(EnumGeneral::GameXiaoFuXi_Finish);
  } else if (name == u"预制体-分级阅读-儿歌") {
    LeaveStudyScene();
  } else if (name == u"词条-音形义") {
    IDebug::Debug::Log(u"threeParts");
    // The page goes on by its own button: it is found by tag and pressed as if by hand. Without
    // such a button nothing happens.
    if (engine::GameObject* next = engine::GameObject::FindWithTag(u"ButtonNext")) {
      IDebug::Debug::Log(u"执行" +
                         HZuvoExtension::Zuvo_AddColor(
                             next->Parent() ? next->Parent()->Name() : std::u16string(), u"") +
                         u"invoke");
      if (auto* b = next->GetComponent<engine::Button>()) b->Press();
    }
  }
}

}  // namespace zuvo
