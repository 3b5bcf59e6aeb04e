#pragma once
// The course home's lesson carousel: one card per lesson on a snapping horizontal list
// (SnapScrollList), each marked finished, current or to come; finished lessons carry a stamp,
// which drops in with an impact (and the correct sound) the first time the learner comes home
// after finishing that lesson; a pulsing play button sits under the centred card when that card
// is the learner's current lesson. A tap on a side card scrolls one card towards it, a tap on the
// centred card (or the play button) enters its lesson: the flow is handed to the lesson driver
// and the scene transition goes to "01Lesson". There is no lock: every lesson can be entered.
//
// The same class carries the course's lesson list and the one rule that maps any text a lesson
// is known by to its index (0 to 20) and canonical id: the flow asset's path or name (also with a
// " (Clone)" suffix), the lesson number written plainly or with two digits ("3", "03"), and
// "day_" with two digits, as records of older versions hold them. The lesson paths come from the
// syllabus "SO/总课程", else from the 21 fixed flow names; both caches are filled on first use and
// kept for the run, like the remembered focus (the card last centred or entered in this run,
// which the course home's back button clears).
//
// Lifetimes: listeners, routines and tweens hold the carousel, its cards and stamps by Ref. A
// lesson being entered ignores further taps until the scene goes; a transition that could not
// start (the host gave no load) re-arms the carousel and drops the handed-over lesson.
// Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/Tween.h"
#include "pinyin/CarouselCardSource.h"
#include "pinyin/CourseSyllabus.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LessonRecord.h"
#include "pinyin/UserData.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zuvo::pinyin {

class SnapScrollList;

class FeatureShowcaseCarouselMono : public engine::Component {
 public:
  static constexpr std::u16string_view COURSE_SYLLABUS_RESOURCE_PATH_20260608 = u"SO/总课程";
  static constexpr int kLessonCount = 21;
  static const std::array<std::u16string_view, kLessonCount> LESSON_FLOW_RESOURCE_NAMES_20260617;

  // Canonical id of lesson `index`; empty outside the list.
  static std::u16string ResolveLessonIdByIndex_zandor_20260604(int index);
  static std::u16string ResolveCanonicalLessonIdByIndex_zandor_20260609(int index);
  // First lesson whose id rule accepts `id`; -1 for an empty id or none.
  static int ResolveLessonIndexById_zandor_20260604(std::u16string_view id);
  // By the flow asset's name, else by its lessonId; -1 for no flow or no match.
  static int ResolveLessonIndexByFlow_zandor_20260609(const LessonFlow* flow);
  // The matching lesson's canonical id, else the normalised asset name; empty for no flow.
  static std::u16string ResolveCanonicalLessonIdByFlow_zandor_20260609(const LessonFlow* flow);
  // The matching lesson's canonical id, else the normalised id.
  static std::u16string ResolveCanonicalLessonId_zandor_20260609(std::u16string_view id);
  // Loads lesson `index`'s flow through Resource; `path` is empty outside 0..20.
  static bool TryLoadLessonFlowByIndex_zandor_20260619(int index, std::shared_ptr<LessonFlow>& flow,
                                                       std::u16string& path);

  // Over the save document's lesson records (AppSave::Data()); null stands for no document.
  static bool IsLessonLearnedByIndex_zandor_20260608(const UserData* data, int index);
  static int CountCompletedLessons_zandor_20260608(const UserData* data);
  static int ResolveHighestCompletedLessonIndex_zandor_20260609(const UserData* data);
  // The first lesson not learned; the last lesson stays current once all before it are.
  static int ResolveCurrentProgressLessonIndex_zandor_20260608(const UserData* data);

  // Fills the path cache from the syllabus (else the fixed paths) unless it holds paths.
  static void EnsureSyllabusCache_zandor_20260604();
  // Refills the path cache from `syllabus`, or from "SO/总课程" when it is null.
  static void CacheSyllabusResourcePaths_zandor_20260604(const CourseSyllabus* syllabus);
  static const std::vector<std::u16string>& CachedResourcePaths();
  // Empties both caches, so the next use reads the syllabus again.
  static void ClearLessonCaches();

  // --- The screen side -------------------------------------------------------------------
  static constexpr engine::Vec2 LearnedStampSize_zandor_20260618{234, 202};
  static constexpr engine::Vec2 LearnedStampAnchoredPosition_zandor_20260618{175, -185};
  static constexpr std::u16string_view LEARNED_STAMP_IMPACT_PULSE_NAME_20260618 =
      u"LearnedStampImpactPulse_zandor_20260618";
  static constexpr std::u16string_view DRAG_HOT_ZONE_NAME_20260818 = u"拖拽热区_zandor_20260818";
  static constexpr std::u16string_view kLearnedStampName = u"LearnedStamp_zandor_20260604";
  static constexpr std::u16string_view kLessonScene = u"01Lesson";

  // Fields set on the scene object.
  engine::Ref<SnapScrollList> advancedScroller;
  engine::Ref<engine::RectTransform> cardContainer;
  std::u16string syllabusPath;  // "syllabus": a course path; empty loads "SO/总课程"
  std::vector<CarouselCardSource> featurePrefabs;
  engine::Ref<engine::GameObject> playButton;
  std::shared_ptr<engine::Sprite> learnedSprite;
  std::shared_ptr<engine::Sprite> unlearnedSprite;
  std::shared_ptr<engine::Sprite> currentSprite;
  std::shared_ptr<engine::Sprite> learnedStampSprite_zandor_20260608;
  engine::Ref<engine::GameObject> lockTip;
  bool enableDebugLog = false;

  static void Describe(engine::FieldList<FeatureShowcaseCarouselMono>& f);
  // The type and its scene-callable methods.
  static void Register();

  // The remembered focus (the card last centred or entered in this run).
  static void RememberRuntimeHomeCarouselFocusLessonIndex_zandor_20260609(int index);
  static void ClearRuntimeHomeCarouselFocusLessonIndex_zandor_20260609();
  static std::optional<int> RuntimeHomeCarouselFocusLessonIndex() {
    return _runtimeHomeCarouselFocusLessonIndex_zandor_20260609;
  }

  // Sets the cards up centred on `centerIndex` and starts listening to the list (once, by the
  // course home). Without a list nothing is set up.
  void Initialize(int centerIndex);
  void PrimeSyllabusCache_zandor_20260608();
  // The remembered focus, else the learner's current lesson, clamped to the card templates.
  int GetHomeCarouselInitialFocusLessonIndex_zandor_20260609() const;
  // For a button placed on a card: that card's tap.
  void OnClickCenterBtnPlay(engine::Button* button);
  void OnHomeCardPointerClicked_zandor_20260618(engine::RectTransform* cardRect);
  int GetCurrentCardIndex() const { return _currentCenterIndex; }
  engine::GameObject* GetCurrentCard() const;
  int GetCardCount() const { return static_cast<int>(_allCards.size()); }
  void ClearAllCards();
  // The learner's current lesson when a card shows it, else -1.
  int ResolveCurrentProgressLessonIndexForCards() const;

  bool IsEnteringLesson() const { return _isEnteringLesson_zandor_20260619; }
  bool IsDragging() const { return _isDragging; }
  // How often the card visuals were refreshed (they change only when the centre or the
  // learner's progress does).
  int RefreshCount() const { return refreshCount_; }

  // Trimmed, the part after the last "/", trimmed, without a final " (Clone)", trimmed.
  static std::u16string NormalizeLessonId(std::u16string_view id);
  // Whether `id` names lesson `index` under the rule above.
  static bool LessonIdMatchesIndex(std::u16string_view id, int index);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Screen side.
  void CacheSyllabusResourcePathsFromScene();
  void SetupCards();
  void MakeCardFullyTappable(engine::GameObject* card);
  void RefreshCenterUIStatus();
  void UpdateCardVisuals(int currentLesson, UserData* data);
  void ApplyLearnedStamp(engine::GameObject* card, bool show, bool animate);
  void PlayLearnedStampImpact(engine::GameObject* card, engine::GameObject* stamp);
  void SpawnLearnedStampPulse(engine::GameObject* card, engine::GameObject* stamp);
  static void RemoveLearnedStampPulses(engine::GameObject* card);
  void SetPlayButtonShown(bool shown);
  void SetupPlayButtonOnce();
  void OnPlayButtonClicked();
  void CardDecision(engine::RectTransform* cardRect);
  void OnScrollChanged();
  void EnterLesson(int index);
  void HideLockTip();
  void BuildDragHotZone();
  engine::Task BuildDragHotZoneLater();
  engine::Task ScrollToStartLater(engine::Ref<engine::RectTransform> start);
  void Debug(const std::u16string& line) const;
  static int NumberName(const engine::GameObject* g);

  // Lesson-id rules.
  static void FillFixedPaths();
  static void RebuildIds();
  static const std::vector<std::u16string>& Ids();
  static bool IsLearnedRecord(const LessonRecord& record);

  static std::vector<std::u16string> _cachedSyllabusResourcePaths_zandor_20260604;
  static std::vector<std::u16string> _cachedLessonIds_zandor_20260608;
  static std::optional<int> _runtimeHomeCarouselFocusLessonIndex_zandor_20260609;

  std::shared_ptr<CourseSyllabus> syllabus_;
  int defaultCenterIndex = 0;
  std::vector<engine::Ref<engine::GameObject>> _allCards;
  int _currentCenterIndex = -1;
  std::optional<float> _playButtonInitialAnchoredY;
  bool _isDragging = false;
  bool _isEnteringLesson_zandor_20260619 = false;
  bool playButtonSetUp_ = false;
  bool startedOnce_ = false;
  engine::Tween playButtonPulse_;
  engine::Ref<SnapScrollList> listened_;
  engine::Connection scrollListener_;
  int refreshCount_ = 0;
};

}  // namespace zuvo::pinyin
