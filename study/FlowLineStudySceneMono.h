#pragma once
// The one scene component of the study screen "03识字模块" and of the review screens
// "03小猫场景", "03小狗场景", "03成语场景" and "03消消乐批量查看" (on their object "总控"): the
// lesson driver's hands in the scene. It decides on its first run at which link the driver
// starts, creates each link's object from its template by link name (CreateLink) and removes it
// (ClearLinkGO), shows the playing link's title label, the link mask and the daily-review
// count-in, switches the road's pieces and raises StartLink / EndLink.
//
// What it does not do: the lesson's flow is the driver's (FlowLineGeneral); the road, HUD and
// game families are reached through FlowLineGeneral::seams until they land.
//
// Lifecycle: Awake sets the driver's `studySceneMono` and registers the back entry "学习场景";
// Start is the first run; OnDestroy stops its tasks, removes the back entry (when it is still its
// own) and, in the study scene proper, runs the facade's study-scene exit. Everything it made (the
// label, the link object, the mask copy) is held by Ref and dies with the scene. Main thread only.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataAllLinks.h"
#include "data/DataManager.h"
#include "data/EnumGeneral.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "study/RoadEvent.h"

namespace engine {
class AudioClip;
class AudioSource;
class PositionConstraint;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class DataPrefabs;
class DialogueBox;
class DialogueManager;
class GroundLoopOnParent;
class LevelScoreBar;
class MyButton;
class Player;
class ProgressBarOnStudyScene;

class FlowLineStudySceneMono : public engine::Component {
 public:
  static constexpr std::u16string_view kBackEntry = u"学习场景";
  static constexpr float DAILY_REVIEW_MASK_OFFSET_Y_20260618 = 260;
  // The road music is switched off: PlayGameBgMusic does nothing.
  static constexpr bool ENABLE_GAME_BG_MUSIC_20260817 = false;
  static constexpr float LOGO_FADE_OUT_FALLBACK_SEC_20260818 = 0.45f;
  static constexpr float LOGO_CENTER_SCALE_MUL_20260818 = 1.45f;
  static constexpr std::u16string_view kLogoCloneName = u"波莫识字_居中克隆_zandor_20260818";
  // The label's fade (DoFadeAnim).
  static constexpr float kLabelFadeSeconds = 0.8f;

  // ---- Authored fields ----
  bool isOpenCat = false;
  bool isOpenXiaoFX = false;
  bool isOpenIdiom = false;
  // A link the scene starts by name on its first run in place of the lesson's choice (a test
  // host's link, e.g. the radical ring's carrier scene): made on the link canvas with its title,
  // the playing link named after it.
  std::u16string startLink;
  // A test host of the road (the caterpillar's carrier scene): on its first run the scene lays
  // the ground, lets the character walk and places the radical brick of the current character
  // ahead of it, with no lesson started.
  bool startRadicalBrick = false;
  // Content paths of the link table (DataAllLinks) and the data holder (DataManager).
  std::u16string linkSO;
  std::u16string dataManager;
  engine::Ref<engine::GameObject> studyCanvas;
  engine::Ref<engine::GameObject> btnBack;
  engine::Ref<engine::GameObject> btnSettingsInBottom;
  engine::Ref<engine::GameObject> zuvoLogo;
  engine::Ref<engine::GameObject> progressBar;
  engine::Ref<engine::GameObject> scoreBarHolder;
  engine::Ref<engine::GameObject> shield;
  engine::Ref<engine::GameObject> dailyMask;
  // The review scene's scrolling ground (study/ReviewGround.h); unset in the other scenes.
  engine::Ref<GroundLoopOnParent> catGround;
  engine::Ref<engine::GameObject> myCamera;
  // The child's character on the road (the study scene only).
  engine::Ref<Player> player;
  // The road's ground (its tiles are laid by the ground spawner).
  engine::Ref<engine::GameObject> ground;
  // The scene's music, given to the study-scene channel at creation (not started).
  std::shared_ptr<engine::AudioClip> gameMusic;
  std::vector<engine::Ref<engine::GameObject>> bgs;
  // ---- The road HUD (authored) ----
  // The attack button: its Note's siblings are the weapon icons "箭" and "棍子", its child text
  // the arrow count.
  engine::Ref<engine::GameObject> btnPlayerAttack;
  engine::Ref<LevelScoreBar> scoreBar;
  // The hint circle round the move button; its pulse is the authored tweens with id "loop".
  engine::Ref<engine::GameObject> tipCircleBtnMove;
  // The weapon change's player (its work is a hook until the weapons land).
  engine::Ref<engine::GameObject> weaponController;
  engine::Ref<MyButton> btnJump;
  engine::Ref<MyButton> btnMove;
  // The big character flashed on the road (a text).
  engine::Ref<engine::GameObject> currentWordShow;
  // The pet's holder (PetAnimalController).
  engine::Ref<engine::GameObject> petParent;
  // Coin templates, each with a sprite renderer.
  engine::Ref<engine::GameObject> centerCoin;
  engine::Ref<engine::GameObject> silverCoin;
  // The mark over the master enemy.
  engine::Ref<engine::PositionConstraint> _masterMark;
  // Template paths of the links the table names by field.
  std::u16string catPrefab, pumpkinPrefab, cutFruitPrefab, recogPrefab, xxlPrefab, challengePrefab,
      drivingTrainPrefab, whackAMole, bubbleShooter, avatarWearingGlasses, openningGiftBox,
      dailyReview_Train, dailyReview_Glasses, dailyReview_Bubbles, dailyReview_OpenGift,
      idiomPrefab, xfxPrefab;

  // ---- Run-time fields ----
  EnumGeneral lastFinishedLink = EnumGeneral::DailyReview;
  std::u16string currentAndNextWord;
  int tokenIdx = 0;
  // Raised after the component's own start and end work; the road's pieces add handlers tied
  // to their own life (see RoadEvent).
  RoadEvent<> StartLink;
  RoadEvent<> EndLink;
  // The road toggles' actions (enemies, bricks, roadside poems listen).
  RoadEvent<bool> OnClickMonsterToggle;
  RoadEvent<bool> OnClickJumpToggle;
  RoadEvent<bool> OnClickMoveToggle;

  // ---- The road HUD (run time) ----
  enum class _weaponState { Bow = 0, Stick = 1 };
  _weaponState _currentWeaponState = _weaponState::Bow;
  bool _stillHasArrow = true;
  // An arrow came while a stab was readied: the controls take the bow after the stab.
  bool needChangeToBow = false;
  bool isPlayingStabReady = false;
  // The current master enemy's object.
  engine::Ref<engine::GameObject> _playerTrigger;
  engine::Ref<engine::GameObject> _levelUpAnim;

  // The HUD's calls into the character's attack and the weapon change, and the road spawner's
  // single enemy: pieces that are not built yet fill them. Per engine.
  struct HudHooks {
    // CharacterAttack.SwitchAttack: the character's attack becomes the stick.
    engine::Hook<void()> SwitchAttackToStick{"CharacterAttack.SwitchAttack"};
    // CharacterAttack.SwitchBow.
    engine::Hook<void()> SwitchBow{"CharacterAttack.SwitchBow"};
    // CharacterAttack._arrowCount (the stored count while there is no attack).
    engine::Hook<int()> ArrowCount{"CharacterAttack.ArrowCount", engine::HookEmpty::Quiet};
    // WeaponSwitcher.PlaySwitchWeaponAnim(from, to).
    engine::Hook<void(int from, int to)> PlaySwitchWeaponAnim{
        "WeaponSwitcher.PlaySwitchWeaponAnim"};
    // SpawnManager.SpawnSingleEnemy (makes none today).
    engine::Hook<void()> SpawnSingleEnemy{"SpawnManager.SpawnSingleEnemy"};
  };
  static HudHooks& hudHooks();

  static void Describe(engine::FieldList<FlowLineStudySceneMono>& f);
  // The methods scene files and the log console call by name ("SkipCurrentLink", the logo
  // show, the ground, the label's fade).
  static void RegisterMethods();

  // ---- Link hosting ----
  // The link's object from its template by name, under `parent` (local placement) or at the
  // camera. Throws std::invalid_argument (after its log lines) when there is no template.
  // A link made without a parent that is a canvas of its own becomes a world canvas there
  // (FitWorldCanvas), like the link canvas.
  engine::GameObject* CreateLink(std::u16string_view linkName, engine::GameObject* parent);
  // Makes `g`'s canvas a root world canvas seen by the main camera, sized and scaled like the
  // main canvas "Canvas" so that it shows as the main canvas does (at the camera size 6.21 a
  // world unit is 100 reference pixels), placed at the camera's x and y with z 0. Nothing
  // without the main canvas or a camera. The rule for every link canvas: world figures of the
  // games hold at unit scale 1; dialogs and masks stay on the overlay main canvas.
  static void FitWorldCanvas(engine::GameObject* g);
  void ClearLinkGO();
  engine::GameObject* CurrentLink() const { return _currentLink.Get(); }
  engine::Text* PrintLinkName(std::u16string_view content = {});
  // The label's text for a playing-link name.
  static std::u16string LinkTitle(std::u16string_view playingLink);
  // The template group of the link a lesson of `word` resumes at (its resume checkpoint), read
  // ahead with the screen's load: the screen builds that link in its first frame. Empty when
  // the lesson does not resume or the link has no group.
  static std::vector<std::string> EntryAheadAssets(std::u16string_view word);
  void ShowLinkName();
  void HideLinkName();
  void HidePrintLink(bool need);
  // Fades the label's text and image in (activating it first) or out (deactivating it at the
  // end) over 0.8 s, after stopping the fades running on them.
  void DoFadeAnim(bool isShowing);
  void ShowLinkMask();
  void HideLinkMask();
  engine::Task ShowMaskForReview(std::function<void()> call, engine::Ref<DialogueBox> popup);
  // The cat screen's story opens after its review: its voices are decoded ahead, one a frame,
  // and held here, so the frame that opens the story finds them in the asset cache.
  engine::Task WarmStoryVoices();
  static void PutDailyMaskBelowPopup_zandor_20260618(engine::GameObject* mask, DialogueBox* popup);
  void SkipCurrentLink();
  void ReadyForNewWordEnter() { tokenIdx = 0; }
  void RaiseStartLink();
  void RaiseEndLink();
  // True from a StartLink until the next EndLink: a road piece that subscribes later (a resumed
  // lesson starts its link in the first run, before the character and the pet have started)
  // takes the link's state at once.
  bool LinkStarted() const { return _linkStarted; }

  // ---- Road HUD: coins, master, rank-up, pet ----
  // `score` coins of `type` ("gold", "silver") from `start` (or from the path's points, one a
  // coin; a short path leaves the rest in the row), each flying into the score bar.
  void CollectScoreForLevelUp(std::u16string_view type, int score, engine::Vec3 start,
                              std::span<const engine::Vec3> path = {});
  // One coin's flight after `delay`: a 0.4 s arc to the handle, then its points. `index` unused.
  engine::Task JumpToTarget(int index, engine::Ref<engine::GameObject> coin, float delay);
  // The gap and width rule of the coin row: x of coin i of `score` (gold width w).
  static float CoinRowX(float startX, float w, float gap, int i, int score);
  void BecomeMaster(engine::GameObject* enemy);
  void ShowMasterMark();
  void HideMasterMark();
  void PlayLevelUpAnim();
  void CreateNewPetOnLevelUp(std::u16string_view petName);
  void OnClickPet();
  void OnClickPlayerFootText();
  int GetCurrentLevelInt();
  std::u16string GetLevelNameByIdx(int index);
  int GetLevelThresholdByIdx(int index);

  // ---- Road HUD: buttons, weapons, toggles ----
  // The move button's hint: only while the move button is in the settings.
  void ShowAndPlayTip(std::u16string_view tweenId);
  void PauseAnimation();
  // The attack button let go: true when the bow shot (or would).
  bool OnButtonClick(bool isDown);
  void SwitchButtonStatus(std::u16string_view buttonName);
  void UpdateArrowCount(int change, int total);
  bool IsHoldingStick() const { return _currentWeaponState == _weaponState::Stick; }
  void ChangeToBow();
  // Lets held buttons go (outside review scenes): the driver calls it when a link starts.
  void ReleaseBtnsDown();
  // The four toggles from the settings (all off in automatic mode).
  void ResetBtns();
  void HideThreeBtns();
  void LetPlayerAutoMove();
  void OnToggleShowMonster(bool isShow);
  void OnToggleShowBtnAttack(bool on);
  void OnToggleShowBtnJump(bool on);
  void OnToggleShowBtnMove(bool on);
  // True while the move button is not shown.
  bool IsStudying() const;
  // Flashes the current character at the camera. The position is not used.
  void ShowCurrentWord(engine::Vec3 position);
  // The door cards of "图片-古变今的缩略图" (its oracle-bone faces "…0001" left out), loaded on
  // first use.
  const std::vector<std::shared_ptr<engine::Sprite>>& OracleSprs();

  // ---- Road pieces ----
  void ShowGround();
  // Hides the ground and brings the link canvas to the camera.
  void HideGround();
  void ShowCatGround();
  void HideCatGround();
  void ShowProgressBar();
  void HideProgressBar();
  void ShowBtnBack();
  void HideBtnBack();
  void ShowGameUIElements();
  void HideGameUIElements();
  void PlayGameBgMusic() {}
  void StopGameBgMusic();
  void CutOffGameBgMusic();
  engine::AudioSource* AudioSource() const;
  ProgressBarOnStudyScene* ProgressBar() const;
  // The story dialogue of `point` of the lesson's story; onEnd when it has ended. False (logged)
  // without a story or a dialogue template.
  bool OpenNewDialogue(int point, std::function<void()> onEnd);
  void RemoveDialogue();

  // ---- Logo show (the writing match plays it when a ring of fruits explodes) ----
  // A centred, larger copy of the logo that fades out over `fadeOutSeconds` (0.45 s when 0.05
  // or less) and is then destroyed; nothing without a logo inside a canvas with a rectangle.
  void PlayZuvoLogoExplosionShow_zandor_20260818(float fadeOutSeconds);
  void DestroyZuvoLogoCenterClone_zandor_20260818();
  void ReturnZuvoLogoHomeNow_zandor_20260818() { DestroyZuvoLogoCenterClone_zandor_20260818(); }
  engine::GameObject* ZuvoLogoCenterClone() const {
    return _zuvoLogoCenterClone_zandor_20260818.Get();
  }
  // The logo button: in the batch writing review it asks the writing match for new fruit.
  void OnClickZuvoLogo();

  // ---- Queries ----
  // "音", "形", "义", "蕴", "音", ... one more each call.
  std::u16string GetTokenKey();
  bool IsInStudy() const { return !isOpenCat && !isOpenXiaoFX && !isOpenIdiom; }
  bool IsReviewScene() const { return !IsInStudy(); }
  std::shared_ptr<DataAllLinks> LinkTable();
  std::shared_ptr<DataManager> Data();
  // Decodes on threads of their own what `word`'s blackboard shows and plays first: the pictures
  // of the word's data, its oracle picture, the radicals' sheet and the blackboards' templates
  // (held until the next call or the screen's end), and the word's "词" and "句" clips and the
  // blackboards' timer sounds (into the asset cache). Its first frame decoded them all. For the
  // current word as the screen starts, for the next one as the word exit starts.
  void ReadWordAhead(std::u16string_view word);
  // The clips ReadWordAhead decodes for `word`.
  std::vector<std::string> WordClipsAhead(std::u16string_view word);
  // Decodes on a thread of its own the pictures of the review game `linkName` (one of the
  // screen's template fields), held until the call after next or the screen's end: the review
  // reads the next game while one plays, whose first frame decoded them (4-6 ms).
  void ReadLinkAhead(std::u16string_view linkName);
  // The dataOther item named `name` (its file name), or null.
  std::shared_ptr<DataPrefabs> DataOtherItem(std::u16string_view name);
  // The dataGameObject template whose root is named `name`, or null.
  const engine::GameObject* DataTemplate(std::u16string_view name);
  std::u16string learnedWordsInThisRound;

 protected:
  void Awake() override;
  void Start() override;
  // A screen that changes size (a window): the camera and the link canvases are fitted again.
  void Update() override;
  // The link canvases that sit at the camera go with it when it follows the character.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // The first run (Start): background, canvas, start link, the driver's first call.
  void FirstRun();
  // The carrier scene's first run (startRadicalBrick).
  void StartRoadWithRadicalBrick();
  // Takes back a start raised for a link that could not be made: the road's pieces show again;
  // the character's control is left as the first run leaves it.
  void UndoStartLink();
  EnumGeneral ChooseStartLink(bool& stop);
  const engine::GameObject* FindTemplate(std::u16string_view linkName);
  // The template field that holds the review game `linkName`'s path, or null for other links.
  const std::u16string* FieldTemplatePath(std::u16string_view linkName);
  void OnStartLinkOwn();
  void OnEndLinkOwn();
  // The HUD's part of the creation and of the first run.
  void AwakeHud();
  void FirstRunHud();
  engine::GameObject* AttackIcon(std::u16string_view name) const;
  void SetAttackCount(int total);

  engine::Ref<engine::GameObject> _currentLink;
  engine::Ref<engine::GameObject> _dailyMask;
  engine::Ref<engine::GameObject> printLink;
  engine::Ref<engine::GameObject> _currentBg;
  int _fittedWidth = 0;
  int _fittedHeight = 0;
  engine::Vec3 _cameraAt;
  bool _cameraKnown = false;
  engine::Ref<engine::GameObject> _zuvoLogoCenterClone_zandor_20260818;
  int _lastToken = -1;
  engine::Ref<DialogueManager> _dialogueManager;
  std::vector<std::shared_ptr<engine::AudioClip>> _storyVoices;
  std::shared_ptr<void> _wordPicturesAhead;
  std::shared_ptr<void> _linkPicturesAhead;  // the next review game's
  std::shared_ptr<void> _linkPicturesNow;    // the playing one's, read before it started
  static constexpr float kReadAheadDelaySeconds = 0.25f;
  engine::Task ReadCurrentWordAhead();
  std::shared_ptr<DataAllLinks> _linkTable;
  std::shared_ptr<DataManager> _data;
  bool _linkTableRead = false;
  bool _dataRead = false;
  bool _backRegistered = false;
  std::vector<std::shared_ptr<engine::Sprite>> _oracleSprs;
  bool _oracleRead = false;
  bool _linkStarted = false;
};

}  // namespace zuvo
