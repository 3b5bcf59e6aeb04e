#pragma once
// The writing match ("消消乐"): every stroke of the character is drawn large with a row of fruits
// on its median (34 px apart, the first marked as start, the last as end). The child traces the
// current stroke with one finger from its start fruit; a trace that touched at least half of the
// stroke's fruits, each counted once, writes it: the stroke fills, its name is spoken and its
// fruits fly into the ring (XXLFruitRing_zandor_20260817). Strokes come in screens (`WordGroup`);
// a finished screen flies into the small frame "底框" at the upper left and the ring bursts. The
// countdown, replay and reports are the writing controller's steps (FlowLineGameWriting).
//
// Bad content never stops the lesson: a character without an asset or with fewer fruit or
// stroke rows than strokes counts as having no fruit layout (logged, `XXL_EndOfGame`); a
// `WordGroup` entry that would make an empty screen is dropped (logged).
//
// Lifetime: one character per component; delays are delayed calls on it, the box fit a task on
// `boxArea`, the hint a tween sequence with the component as link and its timer on the state
// object owned by this object. Fruits and strokes are held by Ref. Main thread only.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/HZuvoTimer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prototype.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Sequence.h"
#include "study/03WriteWord/FlowLineGameWriting.h"

namespace zuvo {

class CheckIfInBoxArea;
class DataGameXXL;
class GameWritingXXLOnEveryFruitNew;
class XXLFruitRing_zandor_20260817;

class GameWritingXiaoXiaoLeMonoNew : public GameWritingXiaoXiaoLeBase {
 public:
  static constexpr float FRUIT_HOVER_SCALE_X_20260901 = 1.3f;
  static constexpr float FRUIT_HOVER_SCALE_Y_20260901 = 1.2f;
  static constexpr float FRUIT_HOVER_ENLARGE_SEC_20260901 = 0.1f;
  static constexpr float FRUIT_HOVER_SHRINK_SEC_20260901 = 0.1f;
  static constexpr float RING_EXPLODE_STAGGER_20260817 = 0.04f;
  static constexpr int SFX_ALL_WRITTEN_GROUP_20260903 = 0;
  static constexpr int SFX_ALL_WRITTEN_INDEX_20260903 = 32;
  static constexpr int SFX_PARTIAL_GROUP_20260903 = 3;
  static constexpr int SFX_PARTIAL_INDEX_20260903 = 22;
  static constexpr int FRUIT_COLOR_GROUP_COUNT_20260527 = 6;
  static constexpr char16_t kFruitTag[] = u"消消乐-白笔画";
  static constexpr std::u16string_view kFruitData = u"SO/Data/消消乐游戏";
  // Sprite entries of a colour group.
  static constexpr int kResting = 4, kEyesOpen = 5, kTouchedElsewhere = 6;

  // ---- set on the template ----
  engine::Ref<CheckIfInBoxArea> boxArea;
  engine::Ref<engine::GameObject> fruitModel;
  engine::Ref<engine::GameObject> waterSplash;
  engine::Ref<engine::GameObject> grid;
  engine::Ref<engine::GameObject> fruitStartPar;
  engine::Ref<engine::GameObject> fruitEndPar;
  engine::Ref<engine::Text> remainingText;

  // ---- kept by the code ----
  std::shared_ptr<DataGameXXL> allfruitImageData;
  engine::Ref<GameWritingXXLOnEveryFruitNew> clickedFruit;
  std::array<std::shared_ptr<engine::Template>, 6> fruitExplosionParticles;

  static void Describe(engine::FieldList<GameWritingXiaoXiaoLeMonoNew>& f);

  // Screens from a `WordGroup` text: for each screen, the strokes written when it is done; the
  // last entry is the stroke count. Entries not above the one before or not below the count are
  // dropped (logged).
  static std::vector<int> ScreensFromWordGroup(std::u16string_view wordGroup, int strokeCount);
  // Whether the pack lays out fruits for the character: its asset has a fruit row and a stroke
  // place for every stroke (a character outside the pack has none).
  static bool HasFruitLayout(std::u16string_view word);

  // ---- set-up ----
  std::vector<engine::Ref<engine::Image>> CreateAllDragableStroke() override;
  void CreateAllFruit(const std::vector<engine::Ref<engine::Image>>& strokes) override;
  void OpenAndPlaceCurrentScreenParentGO(engine::Image* stroke) override;

  // ---- tracing ----
  void OnFruitDown() override;
  void OnFruitUp() override;
  void DoRightAction();
  void DoWrongAction();
  void OpenFruitHintOnCurrentStroke();
  void EnlargeFruitOnEnter_zandor_20260901(engine::GameObject* fruit);
  void ShrinkFruitOnExit_zandor_20260901(engine::GameObject* fruit);
  void RestoreAllEnlargedFruits_zandor_20260901();
  engine::Vec3 GetFruitBaseScale_zandor_20260901(engine::GameObject* fruit);
  int GetAudioIndexOfSlectedFruit();
  void ChangeOwnImageForTheFruit(engine::GameObject* fruit, int entry);
  void ChangeImageForTheFruit(engine::GameObject* fruit, int group, int entry);

  // ---- hint ----
  void CreateSmartTip() override;
  void SmartTip();
  void DestroySmartTip() override;

  // ---- screens and ring ----
  void AbsorbStrokeIntoRing_zandor_20260817(const std::vector<engine::GameObject*>& fruits,
                                            bool allTouched);
  void FlyIntoLeftCornerByGroup() override;
  engine::GameObject* SetNewParentForFlyingStroke();
  void ExplodeRingAndClear_zandor_20260817(std::function<void()> done);
  void AfterCurrentScreen_Finish() override;
  void CreateExplosionEffectWithoutDestroy(engine::GameObject* fruit);
  int GetFruitGroupIndex(std::u16string_view groupName) const;
  XXLFruitRing_zandor_20260817* Ring_zandor_20260817();
  // New fruit colour (the batch review's logo touch).
  void ChangeFruitImage() override;

  // ---- dormant effects (nothing calls them) ----
  void DoAllFruitsOpenEyesEffect(const std::vector<engine::GameObject*>& fruits);
  void PlayFruitExplosionParticle(engine::GameObject* fruit);
  void StartFruitFallEffect(engine::GameObject* fruit);
  static void ResetXxlLooseLogged_zandor_20260429() { _xxlLooseLogged_zandor_20260429 = false; }

  // ---- read by tests and the controller ----
  const std::u16string& CurrentWord() const { return _currentWord; }
  int CurrentStroke() const { return _currentStroke; }
  int CurrentScreenIndex() const { return _currentScreenIndex; }
  const std::vector<int>& Screens() const { return _allScreenIntList; }
  int CurrentFruitIndex() const { return _currentFruitIndex; }
  bool TraceStartedRight() const { return _clickedFruitContainsFirst; }
  int OpenEyesCount() const { return _openEyesCount; }
  bool HintPlaying() const { return _sequence.IsPlaying(); }
  // Notes played so far (each fruit's first touch in a trace, each fruit of a hint).
  int NotesPlayed() const { return _notesPlayed; }
  // The fruits of a stroke image, in order (its children); empty for a stroke that is gone.
  std::vector<engine::GameObject*> FruitsOfStroke(int stroke) const;
  // The fruit's stroke index (the number before "-"); -1 for a name without one.
  static int StrokeIndexOfFruit(std::u16string_view name);

 protected:
  void Awake() override;
  void Start() override;

 private:
  FlowLineGameWriting& Controller() const;
  engine::Image* StrokeImage(int index) const;
  // A screen's scale as made (world placement kept under this component).
  float ScreenDesignScale(const engine::GameObject* screen) const;
  engine::GameObject* FrameStroke(int index) const;
  void ColourFrameStroke(int index, engine::Color color);
  int ScreenEnd(int screen) const;
  std::u16string GroupNameOf(engine::GameObject* fruit) const;
  void SetFruitSprite(engine::GameObject* fruit, std::shared_ptr<engine::Sprite> sprite);
  void PlayNote();
  void KillHintSequence();

  std::vector<engine::Ref<GameWritingXXLOnEveryFruitNew>> _listOfClickedFruit;
  std::vector<engine::Ref<GameWritingXXLOnEveryFruitNew>> _openEyesFruitsInCurrentStroke;
  int _currentStroke = 0;
  int _absorbedStrokeCount_zandor_20260818 = 0;
  int _currentScreenIndex = 0;
  std::vector<int> _allScreenIntList;
  // By the fruit's instance id (never a pointer that could name a later object).
  std::map<uint64_t, engine::Vec3> _fruitInitialScale;
  std::map<uint64_t, double> _fruitLastClickTime;
  std::map<uint64_t, float> _screenDesignScale;
  std::map<uint64_t, engine::Ref<engine::GameObject>> _enlargedFruits_zandor_20260901;
  std::u16string _currentWord;
  static inline bool _xxlLooseLogged_zandor_20260429 = false;
  bool _isRight = false;
  bool _clickedFruitContainsFirst = false;
  bool _clickedFruitContainsLast = false;
  int _openEyesCount = 0;
  engine::Ref<XXLFruitRing_zandor_20260817> _ring_zandor_20260817;
  int _currentFruitIndex = 0;
  engine::Ref<HZuvoTimer> _myTimer;
  engine::Sequence _sequence;
  int _indexInAudioIndexArray = 0;
  int _notesPlayed = 0;
  bool _playMusic = false;
  static constexpr int _audioIndex[18] = {8,  9,  10, 11, 12, 13, 14, 15, 16,
                                          17, 16, 15, 14, 13, 12, 11, 10, 9};
};

}  // namespace zuvo
