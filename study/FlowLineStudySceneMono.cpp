/*
 * Runs the study screen: it picks the link a lesson begins with, finds and makes each link's
 * object, and takes the road and HUD away and back around it. Awake registers the component with
 * FlowLineGeneral and lays the ground, Start leads into FirstRun, and FirstRun hands a link code
 * to FlowLineGeneral. Templates come from path fields on the component or from the data manager's
 * groups, and CreateLink keeps the made object in _currentLink, which resizing, camera carrying
 * and clearing all work on. RaiseStartLink and RaiseEndLink bracket a link, running this screen's
 * own changes before their listeners. World-space canvases have to be fitted again whenever the
 * screen size or the camera's place changes.
 */
#include "study/FlowLineStudySceneMono.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/StudyCheckpoint.h"
#include "data/AllConst.h"
#include "data/DataDayScript.h"
#include "data/DataPrefabs.h"
#include "data/HPrefs.h"
#include "data/MyAudioType.h"
#include "data/MyFlags.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Prototype.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/BackEventManager.h"
#include "services/MyButton.h"
#include "study/CameraFollow.h"
#include "study/DialogueManager.h"
#include "study/FlowLineGeneral.h"
#include "study/GroundSpawner.h"
#include "study/LessonRoute.h"
#include "study/LevelScoreBar.h"
#include "study/MakeupBoyAndGirl.h"
#include "study/Player.h"
#include "study/ProgressBarOnStudyScene.h"
#include "study/ReviewGround.h"
#include "study/SpawnManager.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

using E = EnumGeneral;

// Links whose object wants the mask behind it, and links that keep the road HUD.
constexpr std::u16string_view kNeedMask[] = {u"03组词"};
// CreateLink compares whole names with this list; a link that is not in it has the score bar and
// the master mark hidden as soon as it is made.
constexpr std::u16string_view kKeepHud[] = {u"00字入场", u"04毛毛虫", u"字退场"};

bool In(std::u16string_view name, std::span<const std::u16string_view> list) {
  for (auto n : list)
    if (n == name) return true;
  return false;
}

// Keeps an extension if the path has one. Callers compare the result with bare names such as 01黑板,
// so a path ending in an extension would not match.
std::u16string FileName(const std::string& path) {
  return engine::ToUtf16(std::filesystem::path(path).filename().string());
}

// Empty entries and templates without a root are passed over. The first root with the name wins,
// and null means that none has it.
const engine::GameObject* ByRootName(const std::vector<std::shared_ptr<engine::Template>>& list,
                                     std::u16string_view name) {
  for (const auto& t : list)
    if (t && t->Root() && t->Root()->Name() == name) return t->Root();
  return nullptr;
}

}  // namespace

// Pairs text names with members. Many of the prefab entries are text paths, not objects, so a
// game's template is loaded when its link is looked up and not with the screen. The name strings
// stand apart from the member names: renaming a member in code does not change them.
void FlowLineStudySceneMono::Describe(engine::FieldList<FlowLineStudySceneMono>& f) {
  using S = FlowLineStudySceneMono;
  f.Field("isOpenCat", &S::isOpenCat)
      .Field("isOpenXiaoFX", &S::isOpenXiaoFX)
      .Field("isOpenIdiom", &S::isOpenIdiom)
      .Field("startLink", &S::startLink)
      .Field("startRadicalBrick", &S::startRadicalBrick)
      .Field("linkSO", &S::linkSO)
      .Field("dataManager", &S::dataManager)
      .Field("studyCanvas", &S::studyCanvas)
      .Field("btnBack", &S::btnBack)
      .Field("btnSettingsInBottom", &S::btnSettingsInBottom)
      .Field("zuvoLogo", &S::zuvoLogo)
      .Field("progressBar", &S::progressBar)
      .Field("scoreBarHolder", &S::scoreBarHolder)
      .Field("shield", &S::shield)
      .Field("dailyMask", &S::dailyMask)
      .Field("catGround", &S::catGround)
      .Field("myCamera", &S::myCamera)
      .Field("player", &S::player)
      .Field("ground", &S::ground)
      .Field("gameMusic", &S::gameMusic)
      .Field("bgs", &S::bgs)
      .Field("catPrefab", &S::catPrefab)
      .Field("pumpkinPrefab", &S::pumpkinPrefab)
      .Field("cutFruitPrefab", &S::cutFruitPrefab)
      .Field("recogPrefab", &S::recogPrefab)
      .Field("xxlPrefab", &S::xxlPrefab)
      .Field("challengePrefab", &S::challengePrefab)
      .Field("drivingTrainPrefab", &S::drivingTrainPrefab)
      .Field("whackAMole", &S::whackAMole)
      .Field("bubbleShooter", &S::bubbleShooter)
      .Field("avatarWearingGlasses", &S::avatarWearingGlasses)
      .Field("openningGiftBox", &S::openningGiftBox)
      .Field("dailyReview_Train", &S::dailyReview_Train)
      .Field("dailyReview_Glasses", &S::dailyReview_Glasses)
      .Field("dailyReview_Bubbles", &S::dailyReview_Bubbles)
      .Field("dailyReview_OpenGift", &S::dailyReview_OpenGift)
      .Field("idiomPrefab", &S::idiomPrefab)
      .Field("xfxPrefab", &S::xfxPrefab)
      .Field("btnPlayerAttack", &S::btnPlayerAttack)
      .Field("scoreBar", &S::scoreBar)
      .Field("tipCircleBtnMove", &S::tipCircleBtnMove)
      .Field("weaponController", &S::weaponController)
      .Field("btnJump", &S::btnJump)
      .Field("btnMove", &S::btnMove)
      .Field("currentWordShow", &S::currentWordShow)
      .Field("petParent", &S::petParent)
      .Field("centerCoin", &S::centerCoin)
      .Field("silverCoin", &S::silverCoin)
      .Field("_masterMark", &S::_masterMark);
}

// Makes these methods callable by their text names and gives Player two hooks. The names are plain
// strings, so a caller using one is not checked by the compiler when a method is renamed.
void FlowLineStudySceneMono::RegisterMethods() {
  using S = FlowLineStudySceneMono;
  engine::Methods::Register<S>("SkipCurrentLink", &S::SkipCurrentLink);
  engine::Methods::Register<S>("OnClickZuvoLogo", &S::OnClickZuvoLogo);
  engine::Methods::Register<S>("PlayZuvoLogoExplosionShow_zandor_20260818",
                               &S::PlayZuvoLogoExplosionShow_zandor_20260818);
  engine::Methods::Register<S>("DestroyZuvoLogoCenterClone_zandor_20260818",
                               &S::DestroyZuvoLogoCenterClone_zandor_20260818);
  engine::Methods::Register<S>("ReturnZuvoLogoHomeNow_zandor_20260818",
                               &S::ReturnZuvoLogoHomeNow_zandor_20260818);
  engine::Methods::Register<S>("ShowGround", &S::ShowGround);
  engine::Methods::Register<S>("HideGround", &S::HideGround);
  engine::Methods::Register<S>("DoFadeAnim", &S::DoFadeAnim);
  engine::Methods::Register<S>("OnClickPet", &S::OnClickPet);
  engine::Methods::Register<S>("OnClickPlayerFootText", &S::OnClickPlayerFootText);
  engine::Methods::Register<S>("PauseAnimation", &S::PauseAnimation);
  engine::Methods::Register<S>("LetPlayerAutoMove", &S::LetPlayerAutoMove);
  engine::Methods::Register<S>("HideThreeBtns", &S::HideThreeBtns);
  engine::Methods::Register<S>("ReleaseBtnsDown", &S::ReleaseBtnsDown);
  engine::Methods::Register<S>("ChangeToBow", &S::ChangeToBow);
  engine::Methods::Register<S>("ResetBtns", &S::ResetBtns);
  // The character asks the HUD for the weapon in hand and the score bar for its title.
  Player::hooks().IsHoldingStick = [] {
    // Looked up at each call instead of captured, so the hook follows whichever screen is
    // registered and answers false when there is none.
    FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
    return scene && scene->IsHoldingStick();
  };
  Player::hooks().CurrentLevelTitle = [] {
    // Same lookup as above; with no screen or no score bar the title is an empty string.
    FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
    LevelScoreBar* bar = scene ? scene->scoreBar.Get() : nullptr;
    return bar ? bar->GetCurrentTitle() : std::u16string();
  };
}

// ---- Set-up ---------------------------------------------------------------------------------

void FlowLineStudySceneMono::Awake() {
  HZuvo& facade = HZuvo::Me();
  // The seam is an optional callable, so it is tested before the call.
  if (FlowLineGeneral::seams().WritingCleanStatus) FlowLineGeneral::seams().WritingCleanStatus();
  // The count lives on the dashboard, which other scenes share, so it is set back to zero here for
  // each new screen.
  facade.Dashboard().xxlReplayCount = 0;
  // Hooked up before the test-scene return below, so the button answers there too.
  if (auto* b = btnBack.Get() ? btnBack->GetComponent<engine::Button>() : nullptr)
    HZuvoExtension::Zuvo_AddListener(
        b, [] { FlowLineGeneral::Instance().CallBackToGeneral(E::BtnBack_OnClick); });
  // A test scene's waking ends here: no registration with the driver, no ground, no logo listener
  // and no back entry. FirstRun or StartRoadWithRadicalBrick registers the component later when
  // startLink or startRadicalBrick is set.
  if (facade.IsInEditorTestScene()) return;
  DashboardMono& dashboard = facade.Dashboard();
  // The list is kept on the dashboard, so once it has names a later screen does not load the wall
  // again. The order of the children under Grid becomes the order of the pets.
  if (dashboard.petNamesInOrder.empty()) {
    auto wall = facade.MyLoad<engine::Template>(
        std::u16string(HZuvo::kSharedFolder) + u"预制体-角色贴纸墙", UserType::CurrentScene);
    if (wall && wall->Root())
      if (engine::GameObject* grid = wall->Root()->Find(u"Grid"))
        for (const auto& child : grid->Children())
          dashboard.petNamesInOrder.push_back(child->Name());
  }
  facade.SetCameraSizeByScreenWidthAndHeight();
  // From here on the Player hooks and the driver can reach this screen.
  FlowLineGeneral::Instance().studySceneMono.Reset(this);
  // Only the clip is set here; playing is not started.
  if (gameMusic)
    if (engine::AudioSource* channel = AudioSource()) channel->SetClip(gameMusic);
  if (facade.IsInStudyScene()) {
    if (Player* p = player.Get())
      if (auto* dress = p->GetComponent<MakeupBoyAndGirl>()) dress->ApplyStoredGender();
    // The ground is laid before anything stands on it; the character starts on its piece.
    if (GroundSpawner* spawner = ground.Get() ? ground->GetComponent<GroundSpawner>() : nullptr) {
      spawner->Init_zandor_20260527();
      if (Player* p = player.Get())
        p->gameObject()->SetPosition(spawner->GetCharacterSpawnPosition(p->gameObject()));
    }
    AwakeHud();
    if (!bgs.empty()) _currentBg = bgs[0];
  }
  if (auto* b = zuvoLogo.Get() ? zuvoLogo->GetComponent<engine::Button>() : nullptr) {
    // The listener holds a Ref and asks it at each press, so a press that comes when the component
    // is gone does nothing.
    engine::Ref<FlowLineStudySceneMono> self(this);
    b->onClick.AddListener([self] {
      if (FlowLineStudySceneMono* me = self.Get()) me->OnClickZuvoLogo();
    });
  }
  BackEventManager::Register(
      kBackEntry, [] { FlowLineGeneral::Instance().CallBackToGeneral(E::BtnBack_OnClick); });
  // OnDestroy reads this flag, so a screen whose Awake returned early does not take away an entry
  // it did not add.
  _backRegistered = true;
}

void FlowLineStudySceneMono::Start() {
  // The coroutine waits before it reads anything, so starting it ahead of FirstRun does not put
  // its work into FirstRun's frame.
  if (IsInStudy()) StartCoroutine(ReadCurrentWordAhead(), "ReadCurrentWordAhead");
  FirstRun();
  if (HZuvo::Me().Dashboard().currentScene() == AllConst::Scene_GameCat_03)
    StartCoroutine(WarmStoryVoices(), "WarmStoryVoices");
}

engine::Task FlowLineStudySceneMono::ReadCurrentWordAhead() {
  // After the screen's first frames, which build the road and the first link: threads decoding
  // beside them made those frames slower.
  co_await engine::Seconds(kReadAheadDelaySeconds);
  ReadWordAhead(HPrefs::Me().CurrentWord());
}

// Loads the story's voices one per frame, so twelve clips are spread over twelve frames and not
// stacked in one. The clips are kept in _storyVoices so that they stay loaded for the life of this
// component; a path that gives no clip is skipped.
engine::Task FlowLineStudySceneMono::WarmStoryVoices() {
  std::vector<std::string> paths = HZuvo::Me().CurrentStoryClipPaths();
  for (const std::string& path : paths) {
    co_await engine::NextFrame();
    if (auto clip = engine::Engine::Current().Assets().Load<engine::AudioClip>(path))
      _storyVoices.push_back(std::move(clip));
  }
}

// Sets the background and the canvas, then takes the first way in that applies: a review scene
// stops, startLink loads that link, startRadicalBrick builds a road without a lesson link, and
// otherwise ChooseStartLink decides. With both startLink and startRadicalBrick set, startLink
// wins.
void FlowLineStudySceneMono::FirstRun() {
  HZuvo& facade = HZuvo::Me();
  if (!bgs.empty()) {
    const int period = static_cast<int>(HZuvo::GetCurrentBackground());
    // Period 0 takes the first background and any other value the second, or the first when there
    // is just one. With three backgrounds and period 2 the pick is bgs[1].
    engine::Ref<engine::GameObject> pick = period == 0 ? bgs[0] : bgs[bgs.size() > 1 ? 1 : 0];
    // All are switched off before the pick is switched on, so two backgrounds are not shown
    // together whatever the scene had active.
    for (auto& bg : bgs)
      if (bg.Get()) bg->SetActive(false);
    _currentBg = pick;
    if (engine::GameObject* g = _currentBg.Get()) g->SetActive(true);
  }
  FitWorldCanvas(studyCanvas.Get());
  // Update compares the screen with these two values and does nothing while the width is still 0,
  // so resizing is handled from this point on.
  _fittedWidth = engine::Screen::Width();
  _fittedHeight = engine::Screen::Height();
  if (facade.IsInXXLReviewScene()) return;
  if (!startLink.empty()) {
    FlowLineGeneral& host = FlowLineGeneral::Instance();
    // A test scene's component skipped its waking registration: it is the driver's hands now.
    if (!host.studySceneMono) {
      // The fit further up used the camera as it was before this size was set, because Awake had
      // returned early. The canvas scale depends on the camera, so the fit is done again after it.
      facade.SetCameraSizeByScreenWidthAndHeight();
      FitWorldCanvas(studyCanvas.Get());
      host.studySceneMono.Reset(this);
    }
    host.UninstallAllGame();
    host.ThePlayingLinkIs(startLink);
    host.LoadChainLink(startLink, true);
    return;
  }
  if (startRadicalBrick) {
    StartRoadWithRadicalBrick();
    return;
  }
  bool stop = false;
  const EnumGeneral start = ChooseStartLink(stop);
  // With stop set nothing is started: the HUD's first run, the character and the road's filling
  // below are skipped as well.
  if (stop) return;
  FlowLineGeneral& driver = FlowLineGeneral::Instance();
  // Started past the word entry (a checkpoint, or a caller's start link), the lesson passes no
  // door: the link's start comes first, as at a door, so the road's doors, bricks and HUD are
  // out of the way before the link is made.
  const bool startsAtLink = facade.IsInStudyScene() && IsInStudy() &&
                            start != E::WhichLinkShouldBe_CurrentWordBegin &&
                            start != E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing;
  if (startsAtLink) RaiseStartLink();
  // CreateLink throws when a link has no template in this scene. Without the catch a bad
  // checkpoint would leave the screen with no link; with it the lesson falls back to the beginning
  // of the character.
  try {
    driver.CallBackToGeneral(start);
  } catch (const std::exception& e) {
    facade.AddOpListIntoCloud(u"恢复 link=" + std::u16string(EnumGeneralName(start)) + u" 抛异常:" +
                              engine::ToUtf16(e.what()) + u",降级字头");
    engine::Log::Error("resume " + engine::ToUtf8(EnumGeneralName(start)) + " threw: " + e.what());
    // The character's beginning walks the road again: its pieces come back.
    if (startsAtLink && _linkStarted) UndoStartLink();
    driver.CallBackToGeneral(E::WhichLinkShouldBe_CurrentWordBegin);
  }
  // A resumed lesson shows what it has learned at once, not from the next card on.
  if (IsInStudy())
    if (ProgressBarOnStudyScene* bar = ProgressBar()) bar->UpdateRate();
  FirstRunHud();
  // A review scene ends here, with no character, road camera, settings button or road pieces set
  // up.
  if (IsReviewScene()) return;
  if (Player* p = player.Get()) p->gameObject()->SetActive(true);
  if (CameraFollow* follow = CameraFollow::OnMainCamera()) {
    follow->ChangeOffset();
    // The camera took its road place: what was fitted at its scene place goes with it.
    FitWorldCanvas(studyCanvas.Get());
    if (engine::GameObject* link = _currentLink.Get())
      if (auto* c = link->GetComponent<engine::Canvas>(); c && c->IsRootCanvas())
        FitWorldCanvas(link);
  }
  if (auto* b =
          btnSettingsInBottom.Get() ? btnSettingsInBottom->GetComponent<engine::Button>() : nullptr)
    b->onClick.AddListener([] {
      HZuvo::Me().PlayClick(true);
      HZuvo::Me().CreateBox_SettingGameElements();
    });
  // The road fills once the buttons took the stored settings (the poems follow the move button).
  if (SpawnManager* road = SpawnManager::Road()) road->SpawnThem();
}

// Builds a road without a lesson link. The ground is laid first because the character's starting
// place is asked from it, and the camera takes its road offset before the canvas is fitted to the
// camera's position.
void FlowLineStudySceneMono::StartRoadWithRadicalBrick() {
  HZuvo& facade = HZuvo::Me();
  FlowLineGeneral& host = FlowLineGeneral::Instance();
  // A test scene's component skipped its waking registration: it is the driver's hands now.
  if (!host.studySceneMono) {
    facade.SetCameraSizeByScreenWidthAndHeight();
    host.studySceneMono.Reset(this);
  }
  if (GroundSpawner* spawner = ground.Get() ? ground->GetComponent<GroundSpawner>() : nullptr) {
    spawner->Init_zandor_20260527();
    if (Player* p = player.Get())
      p->gameObject()->SetPosition(spawner->GetCharacterSpawnPosition(p->gameObject()));
  }
  FirstRunHud();
  if (Player* p = player.Get()) p->gameObject()->SetActive(true);
  if (CameraFollow* follow = CameraFollow::OnMainCamera()) follow->ChangeOffset();
  FitWorldCanvas(studyCanvas.Get());
  const std::u16string radical = facade.GetPianPangNameByWord(HPrefs::Me().CurrentWord());
  if (SpawnManager* road = SpawnManager::Road()) road->CreateFirstBrickForPianPang(radical);
  engine::Log::Info(u"[FlowLineStudySceneMono] 偏旁砖块[" + radical + u"]");
  // The character walks towards the brick by itself; the jump button stays for the child.
  if (Player* p = player.Get()) p->ToggleAutoMode(false);
}

void FlowLineStudySceneMono::Update() {
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  // Returns while the screen still has the fitted size. After a fit at 1920 by 1080, a change to
  // 1920 by 1200 falls through once, since the new size is stored before the refit.
  if (_fittedWidth == 0 || (w == _fittedWidth && h == _fittedHeight)) return;
  _fittedWidth = w;
  _fittedHeight = h;
  // The camera is sized first because FitWorldCanvas works out its scale from the camera's pixels
  // per unit.
  HZuvo::Me().SetCameraSizeByScreenWidthAndHeight();
  FitWorldCanvas(studyCanvas.Get());
  // Only a root canvas is refitted. FitWorldCanvas detaches what it is given, so a link nested
  // under another canvas would be torn out of its parent.
  if (engine::GameObject* link = _currentLink.Get())
    if (auto* c = link->GetComponent<engine::Canvas>(); c && c->IsRootCanvas())
      FitWorldCanvas(link);
}

// Keeps the study canvas and the link in front of a moving camera by comparing the camera's place
// with the one stored in the last frame.
void FlowLineStudySceneMono::LateUpdate() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vec3 at = camera->gameObject()->Position();
  // The first frame has no earlier place to compare with, so it just stores one.
  if (_cameraKnown && (at.x != _cameraAt.x || at.y != _cameraAt.y)) {
    // Only what was placed at the camera: a link set at a world point stays there.
    auto carry = [&](engine::GameObject* g) {
      if (!g) return;
      const engine::Vec3 p = g->Position();
      // With the camera going from x 5 to x 5.2 at the same height, a canvas at 5.003 is within
      // 0.01 of the old place and moves to 5.2, while a link at 8 stays. The object keeps its own
      // z.
      if (std::abs(p.x - _cameraAt.x) < 0.01f && std::abs(p.y - _cameraAt.y) < 0.01f)
        g->SetPosition({at.x, at.y, p.z});
    };
    carry(studyCanvas.Get());
    if (engine::GameObject* link = _currentLink.Get())
      if (auto* c = link->GetComponent<engine::Canvas>(); c && c->IsRootCanvas()) carry(link);
  }
  // Stored after the carrying, which needs the old place to tell what was standing at the camera.
  _cameraAt = at;
  _cameraKnown = true;
}

// Returns the link code to start with and sets stop when this screen should start nothing by
// itself. Any answer other than the word's beginning is final; otherwise the scene's flags are
// tried in the order idiom, XiaoFX, cat, and the first one set decides.
EnumGeneral FlowLineStudySceneMono::ChooseStartLink(bool& stop) {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  DashboardMono& dashboard = facade.Dashboard();
  // Kept so that the answer can be compared with what was asked: a different answer to a request
  // for the word's beginning is treated as a checkpoint.
  const EnumGeneral asked = dashboard.startingLinkInStudyScene;
  EnumGeneral start = facade.DoWhenEnterStudyScene();
  // A checkpoint of a character the course no longer has would skip 3's correction.
  if (asked == E::WhichLinkShouldBe_CurrentWordBegin && start != asked &&
      !facade.CanStudyThisWord(prefs.CurrentWord())) {
    engine::Log::Warning(u"[FlowLineStudySceneMono] 断点的字[" + prefs.CurrentWord() +
                         u"]不在课程中，从头开始");
    start = E::WhichLinkShouldBe_CurrentWordBegin;
  }
  if (start != E::WhichLinkShouldBe_CurrentWordBegin) return start;
  // The idiom scene hosts the stories (its list plays them): no lesson starts there by itself.
  if (isOpenIdiom) {
    stop = true;
    return start;
  }
  if (isOpenXiaoFX) {
    // The words go to the dashboard before the code is returned, because FirstRun starts the link
    // right after.
    dashboard.SetReviewWords(prefs.LearnedWordsInThisRound());
    return E::GameXiaoFuXi;
  }
  if (isOpenCat) {
    // A finished round goes to the cat game with the words learned in it. An unfinished one either
    // leaves for the lesson or, with the opening review still due, stays here.
    if (facade.IsThisRoundEnd()) {
      IDebug::Debug::Log(u"开始一节课后的练习");
      dashboard.SetReviewWords(prefs.LearnedWordsInThisRound());
      return E::GameCat;
    }
    if (!facade.GetFlagFromDict(MyFlags::NeedEnterDailyReview)) {
      IDebug::Debug::Log(u"已经完成了开场复习，也还没学完一节课，那么就正常进入到一个字的学习");
      facade.GoToStudyNow();
      stop = true;
      return start;
    }
    IDebug::Debug::Log(u"还需要开场复习");
    // Only the words are set in this case; the returned code is still the word's beginning.
    dashboard.SetReviewWords(facade.GetDailyReviewWords());
  }
  return start;
}

void FlowLineStudySceneMono::OnDestroy() {
  StopAllCoroutines();
  // The back entry belongs to the screen: left on the stack it would answer on the next one.
  if (_backRegistered && BackEventManager::Existing()) BackEventManager::Unregister(kBackEntry);
  if (IsReviewScene()) return;
  if (HZuvo::Me().IsDashboardDone()) return;
  engine::Scene* scene = gameObject()->GetScene();
  // The component also serves other scenes. Clearing the driver's data, the exit step and the
  // music cut belong to leaving the word study scene alone.
  if (!scene || scene->Name() != AllConst::Scene_StudyWord_03) return;
  FlowLineGeneral::Instance().ClearData();
  HZuvo::Me().DoWhenExitStudyScene();
  CutOffGameBgMusic();
}

// ---- Link hosting ---------------------------------------------------------------------------

std::shared_ptr<DataAllLinks> FlowLineStudySceneMono::LinkTable() {
  // The flag is set before the load, so a missing table is tried once and null is returned from
  // then on, without a new load at each call.
  if (!_linkTableRead) {
    _linkTableRead = true;
    if (!linkSO.empty())
      _linkTable = HZuvo::Me().MyLoad<DataAllLinks>(linkSO, UserType::CurrentScene);
  }
  return _linkTable;
}

std::shared_ptr<DataManager> FlowLineStudySceneMono::Data() {
  // Same rule as in LinkTable: one attempt, whose result is kept even when it is null.
  if (!_dataRead) {
    _dataRead = true;
    if (!dataManager.empty())
      _data = HZuvo::Me().MyLoad<DataManager>(dataManager, UserType::CurrentScene);
  }
  return _data;
}

// Starts decoding the pictures the word will need and warms its sound clips. An empty word just
// drops what was held for the word before.
void FlowLineStudySceneMono::ReadWordAhead(std::u16string_view word) {
  _wordPicturesAhead.reset();
  if (word.empty()) return;
  // The word's data, its oracle picture and the radicals' sheet the yellow blackboard reads.
  std::vector<std::string> assets{
      engine::ToUtf8(HZuvo::Me().WordAssetPath(word)),
      engine::ToUtf8(std::u16string(AllConst::Path_GBJSprites) + std::u16string(word)),
      engine::ToUtf8(AllConst::Path_PianPangSprite)};
  // The blackboard group is added by its path from the data manager; without that data the other
  // three assets are still read.
  if (std::shared_ptr<DataManager> data = Data())
    for (const ContentAssetRef& item : data->dataOther)
      if (FileName(item.Path()) == u"01黑板") assets.push_back(item.Path());
  _wordPicturesAhead = engine::PicturesAhead::DecodeInBackground(
      engine::Engine::Current().Assets().Root(), std::move(assets));
  HZuvo::Me().WarmClips(WordClipsAhead(word), *this);
}

namespace {
// The study screen's data: its template groups.
constexpr std::u16string_view kStudyData = u"SO/识字场景数据";

// The dataOther group a link's template is found in: the blackboards', the writing links', the
// word exit's, else the group named as the link.
std::u16string_view LinkGroup(std::u16string_view linkName) {
  if (linkName == u"白字黑板" || linkName == u"红字黑板" || linkName == u"黄字黑板" ||
      linkName == u"黑板倒计时")
    return u"01黑板";
  if (linkName == u"照着写" || linkName == u"照着写字格" || linkName == u"消消乐") return u"02写字";
  if (linkName == u"字退场") return u"06桥上认字";
  // A result equal to the link's own name means that the link shares no group. FindTemplate tests
  // for this to choose between its two ways of searching.
  return linkName;
}
}  // namespace

// Works out which asset a resumed lesson will want first, going from the stored checkpoint to a
// link code, from the code to a route row, and from the row's link name to a data group. A gap at
// any step gives an empty list, so nothing is read ahead.
std::vector<std::string> FlowLineStudySceneMono::EntryAheadAssets(std::u16string_view word) {
  const std::optional<EnumGeneral> link =
      StudyCheckpoint::Parse(HPrefs::Me().StudyResumeCheckpoint_zandor_20260527(), word);
  const RouteRow* row = link ? LessonRoute::Find(*link) : nullptr;
  if (!row || row->link.empty()) return {};
  // Read by its fixed path and not through Data(), so the answer does not depend on a component's
  // dataManager field.
  auto data = HZuvo::Me().MyLoad<DataManager>(kStudyData, UserType::CurrentScene);
  if (!data) return {};
  // A checkpoint at 照着写 is looked for as 02写字, while a link without a shared group is looked for
  // under its own name.
  const std::u16string_view group = LinkGroup(row->link);
  for (const ContentAssetRef& item : data->dataOther)
    if (FileName(item.Path()) == group) return {item.Path()};
  return {};
}

std::vector<std::string> FlowLineStudySceneMono::WordClipsAhead(std::u16string_view word) {
  HZuvo& facade = HZuvo::Me();
  // The first two paths depend on the word; the other two are the same for any word.
  return {engine::ToUtf8(facade.WordClipPath(word, MyAudioType::Sentence)),
          engine::ToUtf8(facade.WordClipPath(word, MyAudioType::ZuCi)),
          // The white and red blackboards' timer sound, the yellow one's.
          facade.AudioPathBySO(11, 1), facade.AudioPathBySO(11, 2)};
}

// Names are compared on the paths alone, and Get is called for the matching entry only. Null can
// mean no data manager, no such group, or a group that gave nothing.
std::shared_ptr<DataPrefabs> FlowLineStudySceneMono::DataOtherItem(std::u16string_view name) {
  std::shared_ptr<DataManager> data = Data();
  if (!data) return nullptr;
  for (const ContentAssetRef& item : data->dataOther)
    if (FileName(item.Path()) == name) return item.Get<DataPrefabs>();
  return nullptr;
}

// Searches the other list of the data manager, by the name of the template's root and not by file
// name.
const engine::GameObject* FlowLineStudySceneMono::DataTemplate(std::u16string_view name) {
  std::shared_ptr<DataManager> data = Data();
  return data ? ByRootName(data->dataGameObject, name) : nullptr;
}

// Gives a pointer to the component's own field, so it can be used no longer than the component
// lives. Null means that the link is not kept in a field; a pointer to an empty string means that
// it is, but this scene sets no template for it.
const std::u16string* FlowLineStudySceneMono::FieldTemplatePath(std::u16string_view linkName) {
  struct FieldRow {
    std::u16string_view name;
    std::u16string FlowLineStudySceneMono::*field;
  };
  // The table holds pointers to members, not their values, so one static table serves any instance
  // and each reads its own field from it.
  static const FieldRow kFields[] = {
      {u"打地鼠", &FlowLineStudySceneMono::whackAMole},
      {u"挑战赛复习", &FlowLineStudySceneMono::challengePrefab},
      {u"南瓜灯", &FlowLineStudySceneMono::pumpkinPrefab},
      {u"小火车-开场复习轮换", &FlowLineStudySceneMono::dailyReview_Train},
      {u"换装眼镜-开场复习", &FlowLineStudySceneMono::dailyReview_Glasses},
      {u"泡泡龙-开场复习", &FlowLineStudySceneMono::dailyReview_Bubbles},
      {u"开盲盒-开场复习", &FlowLineStudySceneMono::dailyReview_OpenGift},
      {u"小猫复习", &FlowLineStudySceneMono::catPrefab},
      {u"切水果复习", &FlowLineStudySceneMono::cutFruitPrefab},
      {u"桥上认字复习", &FlowLineStudySceneMono::recogPrefab},
      {u"写字消消乐复习", &FlowLineStudySceneMono::xxlPrefab},
      {u"小火车", &FlowLineStudySceneMono::drivingTrainPrefab},
      {u"泡泡龙", &FlowLineStudySceneMono::bubbleShooter},
      {u"动物眼镜秀", &FlowLineStudySceneMono::avatarWearingGlasses},
      {u"惊喜开盲盒", &FlowLineStudySceneMono::openningGiftBox},
      {u"成语故事", &FlowLineStudySceneMono::idiomPrefab},
      {u"小复习", &FlowLineStudySceneMono::xfxPrefab},
  };
  for (const FieldRow& row : kFields)
    if (row.name == linkName) return &(this->*row.field);
  return nullptr;
}

// Takes the name of the link to come and moves the pictures along by one: those read ahead become
// the current ones, letting go of the set before, and decoding starts for the new name.
void FlowLineStudySceneMono::ReadLinkAhead(std::u16string_view linkName) {
  // The game starting now takes its pictures at its first draw, after this.
  _linkPicturesNow = std::move(_linkPicturesAhead);
  const std::u16string* path = FieldTemplatePath(linkName);
  // Links kept in the data manager have no path field, so nothing is decoded ahead for them here.
  if (!path || path->empty()) return;
  _linkPicturesAhead = engine::PicturesAhead::DecodeInBackground(
      engine::Engine::Current().Assets().Root(), {engine::ToUtf8(*path)});
}

// Searches three places in turn: the component's path fields, a group shared by several links, and
// a group with the link's own name. A null result is turned into an exception by CreateLink.
const engine::GameObject* FlowLineStudySceneMono::FindTemplate(std::u16string_view linkName) {
  if (const std::u16string* path = FieldTemplatePath(linkName)) {
    // An empty field ends the search: the link belongs to the fields, so the data manager is not
    // tried for it.
    if (path->empty()) return nullptr;
    auto t = HZuvo::Me().MyLoad<engine::Template>(*path, UserType::CurrentScene);
    return t ? t->Root() : nullptr;
  }
  auto named = [&](std::u16string_view item, std::u16string prefix) -> const engine::GameObject* {
    std::shared_ptr<DataPrefabs> holder = DataOtherItem(item);
    return holder ? ByRootName(holder->prefabs, prefix + std::u16string(linkName)) : nullptr;
  };
  auto indexed = [&](std::u16string_view item, size_t index) -> const engine::GameObject* {
    std::shared_ptr<DataPrefabs> holder = DataOtherItem(item);
    // The index is checked against the size, so index 3 needs a group of at least four prefabs.
    if (!holder || holder->prefabs.size() <= index || !holder->prefabs[index]) return nullptr;
    return holder->prefabs[index]->Root();
  };
  if (const std::u16string_view group = LinkGroup(linkName); group != linkName) {
    // These two links are found by position: the fourth prefab of 01黑板 and the second of 06桥上认字.
    // Reordering the prefabs in those groups would change what is shown.
    if (linkName == u"黑板倒计时") return indexed(group, 3);
    if (linkName == u"字退场") return indexed(group, 1);
    // The other shared links are found by root name with a prefix: 白字黑板 becomes 黑板-白字黑板 and 照着写
    // becomes 写字-照着写.
    return named(group, group == u"01黑板" ? u"黑板-" : u"写字-");
  }
  IDebug::Debug::Log(u"[CreateLink] 正在查找环节资源: " +
                     HZuvoExtension::Zuvo_AddColor(std::u16string(linkName), u"", true));
  std::shared_ptr<DataManager> data = Data();
  if (!data) {
    IDebug::Debug::LogError(
        u"[CreateLink] 错误: dataManager.dataOther 为空! 请检查 DataManager 的路径配置。");
    return nullptr;
  }
  for (const ContentAssetRef& item : data->dataOther) {
    if (FileName(item.Path()) != linkName) continue;
    std::shared_ptr<DataPrefabs> holder = item.Get<DataPrefabs>();
    // The first group with a matching file name decides. If its first prefab cannot be used, the
    // search ends with null and does not go on to later entries.
    if (!holder || holder->prefabs.empty() || !holder->prefabs[0] || !holder->prefabs[0]->Root()) {
      IDebug::Debug::LogError(u"[CreateLink] 错误: 资源 '" + std::u16string(linkName) +
                              u"' 不是有效的 DataPrefabs 或其 prefabs 数组为空。");
      return nullptr;
    }
    return holder->prefabs[0]->Root();
  }
  IDebug::Debug::LogError(u"[CreateLink] 错误: 在 DataManager 中找不到名为 '" +
                          std::u16string(linkName) + u"' 的资源。当前加载了 " +
                          engine::ToUtf16(std::to_string(data->dataOther.size())) + u" 个资源。");
  return nullptr;
}

// Turns an object into a world-space canvas that covers the same area as the main canvas, centred
// on the camera. It can be called again at any time, since each value is set afresh. Without a
// main canvas or a main camera it leaves the object as it was.
void FlowLineStudySceneMono::FitWorldCanvas(engine::GameObject* g) {
  engine::GameObject* main = HZuvo::Me().GetCanvas();
  engine::Camera* camera = engine::Camera::Main();
  if (!g || !main || !camera) return;
  auto* mainCanvas = main->GetComponent<engine::Canvas>();
  auto* mainRect = main->GetComponent<engine::RectTransform>();
  if (!mainCanvas || !mainRect) return;
  auto* canvas = g->GetComponent<engine::Canvas>();
  if (!canvas) canvas = g->AddComponent<engine::Canvas>();
  auto* rt = g->GetComponent<engine::RectTransform>();
  if (!rt) return;
  // Detached because the scale below is a local one, which equals the world scale only when there
  // is no parent to multiply it.
  if (g->Parent()) g->SetParent(nullptr, true);
  canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
  // The main canvas's units to world units: its screen pixels per unit over the camera's.
  engine::Canvas::ForceUpdateCanvases();
  // A scale factor of 1.5 with 150 pixels per unit gives 0.01, so a main canvas 1920 units wide
  // spans 19.2 world units. Both values must be current, hence the forced update before this line.
  const float scale = mainCanvas->ScaleFactor() / camera->PixelsPerUnit();
  rt->SetAnchorMin({0.5f, 0.5f});
  rt->SetAnchorMax({0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(mainRect->Size());
  g->SetLocalEulerAngles({0, 0, 0});
  g->SetLocalScale({scale, scale, 1});
  const engine::Vec3 at = camera->gameObject()->Position();
  // Follows the camera in x and y only; z stays at 0, so the canvas does not end up at the
  // camera's own depth.
  g->SetPosition({at.x, at.y, 0});
}

// Makes a link's object and adjusts the mask, HUD, logo and cat ground to it. The object made
// before is not destroyed here, and _currentLink is overwritten, so ClearLinkGO has to run first
// if the old link should go.
engine::GameObject* FlowLineStudySceneMono::CreateLink(std::u16string_view linkName,
                                                       engine::GameObject* parent) {
  const engine::GameObject* model = FindTemplate(linkName);
  if (!model) {
    const std::u16string scene = engine::Engine::Current().Scenes().ActiveSceneName();
    IDebug::Debug::LogError(
        u"[CreateLink] 环节[" + std::u16string(linkName) +
        u"]的预制体为空 —— 多半是这个环节被路由到了没有配置它的场景（当前场景 " + scene + u"）。");
    HZuvo::Me().AddOpList(u"环节预制体空[" + std::u16string(linkName) + u"]");
    // FirstRun catches this for the link it starts with and falls back to the word's beginning.
    throw std::invalid_argument("[CreateLink] no template for " + engine::ToUtf8(linkName));
  }
  engine::GameObject* made;
  // Under a parent the link keeps its layout there and is not fitted. Without one it is put at the
  // camera's x and y, and fitted if it has a canvas.
  if (parent) {
    made = engine::Instantiate(model, parent, false);
  } else {
    engine::Camera* camera = engine::Camera::Main();
    engine::Vec3 at = camera ? camera->gameObject()->Position() : engine::Vec3{};
    made = engine::Instantiate(model, engine::Vec3{at.x, at.y, 0});
    if (made->GetComponent<engine::Canvas>()) FitWorldCanvas(made);
  }
  // This is the template root's name, which can differ from linkName: the link 白字黑板 gives an
  // object called 黑板-白字黑板.
  made->SetName(model->Name());
  made->SetTag(u"GameEvent");
  if (In(linkName, kNeedMask)) ShowLinkMask();
  if (!In(linkName, kKeepHud)) HideGameUIElements();
  if (linkName == u"打地鼠" || linkName == u"挑战赛复习")
    if (engine::GameObject* logo = zuvoLogo.Get()) logo->SetActive(false);
  if (linkName == u"南瓜灯") ShowCatGround();
  // The train's name ends in 轮换, so the suffix test misses it and it is named on its own.
  if (linkName.ends_with(u"开场复习") || linkName == u"小火车-开场复习轮换") HideCatGround();
  _currentLink.Reset(made);
  return made;
}

// The count-in's mask copy is made beside its model and not under the link, so destroying the link
// alone would leave it on the screen.
void FlowLineStudySceneMono::ClearLinkGO() {
  if (engine::GameObject* g = _currentLink.Get()) engine::Destroy(g);
  if (engine::GameObject* g = _dailyMask.Get()) engine::Destroy(g);
}

// Gives the title to show for a link: some names are first replaced by the one the title table
// uses, then the table is searched, then the title is tidied. A name that is not in the table is
// returned as it is after the replacement.
std::u16string FlowLineStudySceneMono::LinkTitle(std::u16string_view playingLink) {
  std::u16string mapped(playingLink);
  if (mapped == u"红字黑板" || mapped == u"黄字黑板") mapped = u"白字黑板讲解";
  if (mapped == u"点击进入的小猫游戏") mapped = u"小猫游戏";
  if (mapped == u"点击进入的小狗游戏") mapped = u"小复习";
  std::u16string title;
  for (const auto& row : AllConst::LinkCodeAndTitle_2D)
    if (row[0] == mapped) {
      title.assign(row[1]);
      break;
    }
  std::u16string clean;
  for (size_t i = 0; i < title.size(); ++i) {
    // Wide spaces and ticks are dropped wherever they stand, ordinary spaces and tabs only at the
    // end. "AB C ✓" loses the tick, then the space left behind, and becomes "AB C".
    if (title[i] == u'\u3000' || title[i] == u'✓') continue;
    clean.push_back(title[i]);
  }
  while (!clean.empty() && (clean.back() == u' ' || clean.back() == u'\t')) clean.pop_back();
  // A title made up of nothing but marks and spaces comes out empty, and the link's name is used
  // in its place.
  return clean.empty() ? mapped : clean;
}

// Makes the label at first use and reuses it afterwards. The title is taken from the link that
// HZuvo reports as playing. Returns null when the template or the main canvas is missing, or when
// the label has no text.
engine::Text* FlowLineStudySceneMono::PrintLinkName(std::u16string_view) {
  if (!printLink.Get()) {
    const engine::GameObject* model = DataTemplate(u"打印环节名称");
    engine::GameObject* canvas = HZuvo::Me().GetCanvas();
    if (!model || !canvas) {
      engine::Log::Warning("[FlowLineStudySceneMono] 无环节名称模板，不显示环节名称");
      return nullptr;
    }
    engine::GameObject* label = engine::Instantiate(model, canvas, false);
    label->SetAsFirstSibling();
    // First child of the main canvas: drawn above the backgrounds and the links (the camera's),
    // below the HUD and the dialogs made on the main canvas after it.
    if (auto* own = label->GetComponentInChildren<engine::Canvas>(true))
      own->sortingLayerName = engine::ToUtf8(AllConst::SortingLayer_GuBianJin);
    printLink.Reset(label);
  }
  engine::GameObject* label = printLink.Get();
  label->SetActive(true);
  // DoFadeAnim can leave the image transparent, so its colour is set back to opaque white.
  if (auto* image = label->GetComponentInChildren<engine::Image>())
    image->color = engine::Color::White();
  const std::u16string title = LinkTitle(HZuvo::Me().GetPlayingLinkName());
  auto* text = label->GetComponentInChildren<engine::Text>();
  if (text) text->SetText(title);
  label->SetName(title);
  return text;
}

void FlowLineStudySceneMono::ShowLinkName() {
  if (engine::GameObject* g = printLink.Get()) g->SetActive(true);
}
void FlowLineStudySceneMono::HideLinkName() {
  if (engine::GameObject* g = printLink.Get()) g->SetActive(false);
}
void FlowLineStudySceneMono::HidePrintLink(bool need) {
  if (need) HideLinkName();
}
// Fades the label's text and image in or out together, and switches the label off when a fade-out
// has ended.
void FlowLineStudySceneMono::DoFadeAnim(bool isShowing) {
  engine::GameObject* label = printLink.Get();
  if (!label) return;
  engine::Text* text = label->GetComponentInChildren<engine::Text>(true);
  engine::Image* image = label->GetComponentInChildren<engine::Image>(true);
  engine::TweenManager& tweens = engine::TweenManager::Current();
  // Running fades are ended first; otherwise a show begun during a hide would fight over the
  // colour, and the hide's completion would switch the label off.
  if (text) tweens.Kill(engine::TweenId(text));
  if (image) tweens.Kill(engine::TweenId(image));
  // Switched on before the fade, since a fade on a hidden label would not be seen.
  if (isShowing) label->SetActive(true);
  const float to = isShowing ? 1.f : 0.f;
  engine::Ref<engine::GameObject> held(label);
  bool hideHooked = false;
  for (engine::Graphic* g :
       {static_cast<engine::Graphic*>(text), static_cast<engine::Graphic*>(image)}) {
    if (!g) continue;
    engine::Tween t = engine::TweenFade(
        engine::Ref<engine::Graphic>(g), [](engine::Graphic& x) { return x.color; },
        [](engine::Graphic& x, engine::Color c) { x.color = c; }, to, kLabelFadeSeconds);
    // One hook is enough because both fades take the same time. It goes on the first graphic
    // found, so a label with only an image works too.
    if (!isShowing && !hideHooked) {
      t.OnComplete([held] {
        if (engine::GameObject* l = held.Get()) l->SetActive(false);
      });
      hideHooked = true;
    }
  }
  // With neither text nor image there is no fade to wait for, so the label goes off at once.
  if (!isShowing && !hideHooked) label->SetActive(false);
}

void FlowLineStudySceneMono::ShowLinkMask() {
  if (engine::GameObject* g = shield.Get()) g->SetActive(true);
}
void FlowLineStudySceneMono::HideLinkMask() {
  if (engine::GameObject* g = shield.Get()) g->SetActive(false);
}

void FlowLineStudySceneMono::SkipCurrentLink() {
  FlowLineGeneral::Instance().CallBackToGeneral(E::BtnSkip_OnClick);
}

void FlowLineStudySceneMono::OnStartLinkOwn() {
  ShowLinkName();
  if (Player* p = player.Get()) p->StopMove();
  HideMasterMark();
  HideGameUIElements();
  StopGameBgMusic();
  if (engine::GameObject* canvas = studyCanvas.Get())
    if (engine::Camera* camera = engine::Camera::Main()) {
      // The camera moves along the road between links, so the study canvas is centred on it again
      // as the link begins.
      engine::Vec3 at = camera->gameObject()->Position();
      canvas->SetPosition({at.x, at.y, 0});
    }
}

void FlowLineStudySceneMono::OnEndLinkOwn() {
  HideLinkName();
  ShowAndPlayTip(u"loop");
  ShowProgressBar();
  HideLinkMask();
  ShowGameUIElements();
  // A shown move button: the child steers; a hidden one: the character walks by itself.
  MyButton* move = btnMove.Get();
  // With no move button at all the argument is false, and the character walks by itself.
  if (Player* p = player.Get()) p->ToggleAutoMode(move && move->gameObject()->ActiveSelf());
}

// The flag is set before anything else runs, so FirstRun can tell after an exception that there is
// a start to undo.
void FlowLineStudySceneMono::RaiseStartLink() {
  _linkStarted = true;
  OnStartLinkOwn();
  StartLink.Raise();
}

// Used when a start failed. It raises EndLink so that listeners put back what they hid, but leaves
// out the tip, the progress bar and the change of walking mode that come with a link that was
// really played.
void FlowLineStudySceneMono::UndoStartLink() {
  _linkStarted = false;
  HideLinkName();
  ShowGameUIElements();
  EndLink.Raise();
}

void FlowLineStudySceneMono::RaiseEndLink() {
  // Cleared before the listeners run, so if one of them starts the next link, the flag set by that
  // start is kept.
  _linkStarted = false;
  OnEndLinkOwn();
  EndLink.Raise();
}

// ---- Road pieces ----------------------------------------------------------------------------

void FlowLineStudySceneMono::ShowGround() {
  if (engine::GameObject* g = ground.Get()) {
    // A ground with a spawner has just its pieces shown; a ground without one is switched as a
    // whole object. HideGround makes the same choice, so the two undo each other.
    if (auto* spawner = g->GetComponent<GroundSpawner>())
      spawner->ShowPieces(true);
    else
      g->SetActive(true);
  }
}

void FlowLineStudySceneMono::HideGround() {
  // A laid ground only hides its pictures: the character keeps its footing under the link.
  if (engine::GameObject* g = ground.Get()) {
    if (auto* spawner = g->GetComponent<GroundSpawner>())
      spawner->ShowPieces(false);
    else
      g->SetActive(false);
  }
  // The study canvas is centred on the camera here as well, so a link shown over the hidden ground
  // has it in view.
  if (engine::GameObject* canvas = studyCanvas.Get())
    if (engine::Camera* camera = engine::Camera::Main()) {
      engine::Vec3 at = camera->gameObject()->Position();
      canvas->SetPosition({at.x, at.y, 0});
    }
}

void FlowLineStudySceneMono::ShowCatGround() {
  if (GroundLoopOnParent* g = catGround.Get())
    g->gameObject()->SetActive(true);
  else
    HZuvo::Me().AddOpList(u"无catGround跳过显示");
}
void FlowLineStudySceneMono::HideCatGround() {
  if (GroundLoopOnParent* g = catGround.Get())
    g->gameObject()->SetActive(false);
  else
    HZuvo::Me().AddOpList(u"无catGround跳过隐藏");
}
void FlowLineStudySceneMono::ShowProgressBar() {
  if (engine::GameObject* g = progressBar.Get()) g->SetActive(true);
}
void FlowLineStudySceneMono::HideProgressBar() {
  if (engine::GameObject* g = progressBar.Get()) g->SetActive(false);
}
void FlowLineStudySceneMono::ShowBtnBack() {
  if (engine::GameObject* g = btnBack.Get()) g->SetActive(true);
}
void FlowLineStudySceneMono::HideBtnBack() {
  if (engine::GameObject* g = btnBack.Get()) g->SetActive(false);
}
void FlowLineStudySceneMono::ShowGameUIElements() {
  // Review scenes leave the score bar and the master mark as they are, here and when hiding.
  if (IsReviewScene()) return;
  if (engine::GameObject* g = scoreBarHolder.Get()) g->SetActive(true);
  ShowMasterMark();
}
void FlowLineStudySceneMono::HideGameUIElements() {
  if (IsReviewScene()) return;
  if (engine::GameObject* g = scoreBarHolder.Get()) g->SetActive(false);
  HideMasterMark();
}

engine::AudioSource* FlowLineStudySceneMono::AudioSource() const {
  return HZuvo::Me().GetPlayerBgInStudyScene();
}

// Fades the music's volume to 0 over one second. The source itself is not stopped, so it is left
// with its volume at 0.
void FlowLineStudySceneMono::StopGameBgMusic() {
  engine::AudioSource* source = AudioSource();
  if (!source) return;
  // Finds the earlier fade by its target, which SetTarget below sets to the source. Without that
  // pairing two calls in a row would leave two fades running.
  engine::TweenManager::Current().Kill(engine::TweenId(source));
  engine::Ref<engine::AudioSource> held(source);
  HZuvoExtension::Zuvo_DoSmoothly(engine::TweenFloat([held] { return held ? held->Volume() : 0.f; },
                                                     [held](float v) {
                                                       if (held) held->SetVolume(v);
                                                     },
                                                     0, 1)
                                      .SetTarget(source));
}

// Stops at once with no fade, for OnDestroy, where the screen is already going away.
void FlowLineStudySceneMono::CutOffGameBgMusic() {
  if (engine::AudioSource* source = AudioSource()) source->Stop();
}

ProgressBarOnStudyScene* FlowLineStudySceneMono::ProgressBar() const {
  engine::GameObject* g = progressBar.Get();
  return g ? g->GetComponent<ProgressBarOnStudyScene>() : nullptr;
}

// Opens the dialogue box for one point of the current story. On false nothing was opened and onEnd
// will not be called, so the caller has to carry on by itself.
bool FlowLineStudySceneMono::OpenNewDialogue(int point, std::function<void()> onEnd) {
  HZuvo& facade = HZuvo::Me();
  std::shared_ptr<DataDayScript> story = facade.LoadCurrentStorySO();
  // Points count from 0, so a story with three points accepts 0 to 2. The negative test comes
  // before the cast, which would turn -1 into a huge index.
  if (!story || point < 0 || static_cast<size_t>(point) >= story->threePoints.size()) {
    engine::Log::Warning("[FlowLineStudySceneMono] 无剧情，跳过对话");
    return false;
  }
  auto model = facade.MyLoad<engine::Template>(u"每轮剧情/对话框", UserType::CurrentScene);
  engine::GameObject* canvas = facade.GetCanvas();
  if (!model || !model->Root() || !canvas) {
    engine::Log::Warning("[FlowLineStudySceneMono] 无对话框模板，跳过对话");
    return false;
  }
  // The old box goes only once the story, the template and the canvas are known to be there, so a
  // failure above leaves it open.
  RemoveDialogue();
  engine::GameObject* box = engine::Instantiate(model->Root(), canvas, false);
  auto* manager = box->GetComponent<DialogueManager>();
  if (!manager) {
    engine::Destroy(box);
    return false;
  }
  FlowLineGeneral::Instance().ThePlayingLinkIs(u"开展情景对话");
  _dialogueManager.Reset(manager);
  // Set before StartDialogue, which takes no argument and so has to find the sentences in place.
  manager->currentSentences = story->threePoints[static_cast<size_t>(point)].allItemsInCurrentPoint;
  manager->StartDialogue();
  manager->doWhenFinish = std::move(onEnd);
  return true;
}

void FlowLineStudySceneMono::RemoveDialogue() {
  if (DialogueManager* m = _dialogueManager.Get()) engine::Destroy(m->gameObject());
  _dialogueManager.Reset();
}

// ---- Logo show and token cycle ------------------------------------------------------------

void FlowLineStudySceneMono::PlayZuvoLogoExplosionShow_zandor_20260818(float fadeOutSeconds) {
  engine::GameObject* logo = zuvoLogo.Get();
  if (!logo) return;
  engine::Canvas* canvas = logo->GetComponentInParent<engine::Canvas>(true);
  engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  auto* rootRect = root ? root->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!rootRect) return;
  // One copy at a time: playing the show again during a fade replaces the copy instead of stacking
  // a second one on it.
  DestroyZuvoLogoCenterClone_zandor_20260818();
  // The show is played on a copy placed beside the logo, so the logo keeps its place, scale and
  // alpha.
  engine::GameObject* copy = engine::Instantiate(logo, logo->Parent(), false);
  copy->SetName(std::u16string(kLogoCloneName));
  copy->SetActive(true);
  _zuvoLogoCenterClone_zandor_20260818.Reset(copy);
  if (!copy->GetComponent<engine::RectTransform>()) {
    engine::Destroy(copy);
    _zuvoLogoCenterClone_zandor_20260818.Reset();
    return;
  }
  copy->SetAsLastSibling();
  copy->SetLocalEulerAngles({});
  // The centre is taken from the rect and not from the object's position, which is its pivot. For
  // a 1920 by 1080 rect with its pivot at the lower left, the centre is (960, 540) while the pivot
  // is (0, 0).
  const engine::Vec2 centre = rootRect->LocalRect().Center();
  const engine::Vec3 at = rootRect->gameObject()->TransformPoint({centre.x, centre.y, 0});
  copy->SetPosition({at.x, at.y, 0});
  copy->SetLocalScale(logo->LocalScale() * LOGO_CENTER_SCALE_MUL_20260818);
  // A copy of a button must not answer presses while it fades.
  for (engine::Button* b : copy->GetComponentsInChildren<engine::Button>(true))
    b->SetEnabled(false);
  auto* group = copy->GetComponent<engine::CanvasGroup>();
  if (!group) group = copy->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(1);
  // The copy lies over the middle of the screen, so presses must pass through it to what is
  // underneath.
  group->blocksRaycasts = false;
  group->interactable = false;
  // A time of 0.05 seconds or less, zero and negative values included, is taken as not given and
  // replaced by the fallback; 0.06 is used as it is.
  const float seconds =
      fadeOutSeconds <= 0.05f ? LOGO_FADE_OUT_FALLBACK_SEC_20260818 : fadeOutSeconds;
  engine::Ref<engine::GameObject> held(copy);
  // The cubic ease starts slowly: halfway through, alpha has dropped by 0.5 cubed, to 0.875, so
  // the logo stays clear at first and vanishes quickly at the end.
  engine::TweenFade(engine::Ref<engine::CanvasGroup>(group), &engine::CanvasGroup::Alpha,
                    &engine::CanvasGroup::SetAlpha, 0.f, seconds)
      .SetEase(engine::Ease::InCubic)
      .SetLink(copy)
      .OnComplete([held] {
        if (engine::GameObject* g = held.Get()) engine::Destroy(g);
      });
}

void FlowLineStudySceneMono::DestroyZuvoLogoCenterClone_zandor_20260818() {
  if (engine::GameObject* g = _zuvoLogoCenterClone_zandor_20260818.Get()) engine::Destroy(g);
  _zuvoLogoCenterClone_zandor_20260818.Reset();
}

void FlowLineStudySceneMono::OnClickZuvoLogo() {
  // The listener stays on the logo through other links too, so the playing link is checked at the
  // moment of the press.
  if (HZuvo::Me().GetPlayingLinkName() != u"点击进入的消消乐批量复习") return;
  // The writing match answers only while its game is up; without it the seam is empty.
  if (FlowLineGeneral::seams().WritingChangeFruitImage)
    FlowLineGeneral::seams().WritingChangeFruitImage();
}

std::u16string FlowLineStudySceneMono::GetTokenKey() {
  static constexpr std::u16string_view kTokenGroups[] = {u"音", u"形", u"义", u"蕴"};
  // The counter goes up before it is used. From 2 it becomes 3 and gives 蕴; the next call makes it
  // 4, and 4 % 4 is 0, which gives 音 again.
  ++_lastToken;
  return std::u16string(kTokenGroups[static_cast<size_t>(_lastToken) % 4]);
}

// ---- Daily-review count-in ------------------------------------------------------------------

void FlowLineStudySceneMono::PutDailyMaskBelowPopup_zandor_20260618(engine::GameObject* mask,
                                                                    DialogueBox* popup) {
  if (!mask) return;
  // With no popup to stay under, the mask goes on top of its siblings.
  if (!popup) {
    mask->SetAsLastSibling();
    return;
  }
  engine::GameObject* box = popup->gameObject();
  // Sibling order means something only under one parent. With different parents the mask just goes
  // behind its own siblings.
  if (box->Parent() != mask->Parent()) {
    mask->SetAsFirstSibling();
    return;
  }
  // With the popup at index 4 the mask goes to 3. A popup at 0 would give -1, which is raised to
  // 0.
  mask->SetSiblingIndex(std::max(0, box->SiblingIndex() - 1));
  // Moving the box to the end puts it above the mask whatever index the mask was given.
  box->SetAsLastSibling();
  // Done last, when the box has its final place among its siblings.
  popup->SetShieldSiblingIndex();
}

namespace {

engine::Tween FadeGraphic(engine::Graphic* g, float alpha, float seconds) {
  return engine::TweenFade(
      engine::Ref<engine::Graphic>(g), [](engine::Graphic& x) { return x.color; },
      [](engine::Graphic& x, engine::Color c) { x.color = c; }, alpha, seconds);
}

// A rise of `dy` (relative) and a fade to `alpha` of the count-in's text, both over `seconds`.
std::pair<engine::Tween, engine::Tween> RiseAndFade(engine::Text* t, float dy, float alpha,
                                                    float seconds) {
  engine::GameObject* go = t->gameObject();
  // The move is relative, so a text at y -100 with a rise of 100 ends at 0. Both tweens are linked
  // to the text's object, because the mask can be destroyed while they run.
  engine::Tween rise = engine::TweenLocalMoveY(go, dy, seconds).SetRelative().SetLink(go);
  engine::Tween fade = FadeGraphic(t, alpha, seconds).SetLink(go);
  return {rise, fade};
}

}  // namespace

// Plays the ready and "Go!" count-in on a copy of the mask, then runs the call. Each step asks the
// Ref again after a wait, because ClearLinkGO can destroy the copy in between. Without a mask
// model the count-in is skipped and the link check at the end comes at once.
engine::Task FlowLineStudySceneMono::ShowMaskForReview(std::function<void()> call,
                                                       engine::Ref<DialogueBox> popup) {
  if (engine::GameObject* model = dailyMask.Get()) {
    engine::GameObject* copy = engine::Instantiate(model, model->Parent(), false);
    // Held in the member and not just locally, so that ClearLinkGO can remove it when the link is
    // cleared during the count-in.
    _dailyMask.Reset(copy);
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
      engine::Vec2 p = rect->AnchoredPosition();
      rect->SetAnchoredPosition({p.x, p.y + DAILY_REVIEW_MASK_OFFSET_Y_20260618});
    }
    PutDailyMaskBelowPopup_zandor_20260618(copy, popup.Get());
    // Child 0 is the ring, whose own text is emptied; child 1 carries the count-in's words. The
    // order of the children in the mask matters.
    if (copy->ChildCount() > 0)
      if (auto* t = copy->Child(0)->GetComponent<engine::Text>()) t->SetText(u"");
    copy->SetActive(true);
    engine::Ref<engine::Text> text;
    if (copy->ChildCount() > 1) text.Reset(copy->Child(1)->GetComponent<engine::Text>());
    HZuvo& facade = HZuvo::Me();
    co_await engine::Seconds(0.1);
    // The ready text: up and in, kept for the replay under "Go!".
    engine::Tween firstRise, firstFade;
    if (engine::Text* t = text.Get()) {
      std::tie(firstRise, firstFade) = RiseAndFade(t, 100, 1, 0.2f);
      firstRise.SetAutoKill(false);
      firstFade.SetAutoKill(false);
    }
    const float l1 = facade.PlayAudioBySO(11, 9, nullptr, 1);
    co_await engine::Seconds(0.3);
    if (engine::Text* t = text.Get()) {
      // The sound's length sets the time of the rise: 1.2 gives 1.2 - 0.2 = 1.0 second, and
      // anything under 0.2 gives 0 instead of a negative time. The fade takes equally long, so
      // waiting for the rise covers both.
      engine::Tween up = RiseAndFade(t, 100, 0, std::max(0.f, l1 - 0.2f)).first;
      co_await up.WaitForCompletion();
    }
    if (engine::Text* t = text.Get()) {
      engine::GameObject* go = t->gameObject();
      engine::Vec3 p = go->LocalPosition();
      // The text has just faded to alpha 0, so neither the jump back down nor the change of word
      // is seen.
      go->SetLocalPosition({p.x, -100, p.z});
      t->SetText(u"Go!");
    }
    co_await engine::Seconds(0.3);
    firstRise.Restart();
    firstFade.Restart();
    const float l2 = facade.PlayAudioBySO(11, 10, nullptr, 1);
    co_await engine::Seconds(0.5);
    if (engine::Text* t = text.Get()) {
      engine::Tween up = RiseAndFade(t, 250, 0, std::max(0.f, l2 - 0.2f)).first;
      co_await up.WaitForCompletion();
    }
    // The ring spins away to the left, shrinking and fading.
    engine::GameObject* c = _dailyMask.Get();
    if (c && c->ChildCount() > 0) {
      engine::GameObject* ring = c->Child(0);
      // Each loop adds another quarter turn in 0.03 seconds, so a full turn takes 0.12. The loops
      // have no end of their own and last until the ring is destroyed with the mask.
      engine::TweenLocalRotate(ring, {0, 0, -90}, 0.03f, engine::RotateMode::Beyond360)
          .SetRelative()
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1, engine::LoopType::Incremental)
          .SetLink(ring);
      // The change is relative, so a ring at scale 1 shrinks to 0.4.
      engine::TweenScale(ring, -0.6f, 0.5f).SetRelative().SetLink(ring);
      if (auto* ringText = ring->GetComponent<engine::Text>())
        FadeGraphic(ringText, 0.2f, 0.5f).SetLink(ring);
      if (auto* rect = ring->GetComponent<engine::RectTransform>()) {
        HZuvoExtension::Zuvo_MiddleLeft(rect);
        engine::Tween move = engine::TweenProperty(engine::Ref<engine::RectTransform>(rect),
                                                   &engine::RectTransform::AnchoredPosition,
                                                   &engine::RectTransform::SetAnchoredPosition,
                                                   engine::Vec2{150, 0}, 0.5f)
                                 .SetLink(ring);
        // The shrinking and the fade also take 0.5 seconds, so waiting for the move is enough for
        // all three.
        co_await move.WaitForCompletion();
      }
    }
    // Auto-kill was turned off for these two so that they could be replayed, so they have to be
    // ended by hand.
    firstRise.Kill();
    firstFade.Kill();
    if (engine::GameObject* m = _dailyMask.Get()) {
      m->SetActive(false);
      engine::Destroy(m);
    }
  }
  // The count-in takes seconds, and the playing link may have changed by now. The call was meant
  // for the opening review, so it is dropped if another link is playing.
  if (HZuvo::Me().GetPlayingLinkName() == AllConst::Link_OpeningDailyReview) {
    if (call) call();
  } else {
    IDebug::Debug::Log(u"环节变了，不需要继续了");
  }
}

}  // namespace zuvo
