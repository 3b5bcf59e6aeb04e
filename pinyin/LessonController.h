#pragma once
// The driver of the lesson scene "01Lesson": takes over the lesson the course home handed over
// (PreparePendingLesson_zandor_20260619), points the lesson resources at its flow, resolves the
// flow into cards and plays them one at a time under `cardContainer`. It counts the answers of
// question cards, replays a question card whose definition demands a right answer, moves the
// frame's progress and page, and after the last card scores one to three stars, updates the
// lesson's record in the save document, shows the end popup and returns to the course home.
// The frame's close button leads to ReturnToMainMenu (nothing is saved on that path). Close and
// the host's back key are wired before the lesson is checked, so they lead to the course home
// in every state, also when there is no lesson to play: while a lesson runs, back opens the
// frame's exit question (or closes it when it is open); otherwise it returns at once.
//
// Lifecycle: Awake makes it Instance and takes over the pending lesson; Start sets the lesson up
// and starts it. Instance is a Ref: once the scene is gone it reads as none. Card callbacks and
// the popup's delayed return hold the controller by Ref.
//
// Card swaps: for a created card object, `seams().SwapCard` runs first; then, where
// SoundSlashReviewSwitch_zandor_20260611 chooses the card (lesson 13's pinyin flow, lesson 21's
// final review), the template's card (listen-choose, final review, pinyin flow) is removed and
// SoundSlashReviewCard_zandor_20260611 takes its place with the controller's speaker icon,
// bubble sprite and pinyin font; then a FinalReview definition gets FinalReviewCard in place of
// the listen-and-choose template's card, unless another card already stands there. Main thread
// only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "pinyin/CourseEvent.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LessonFlowResolver.h"
#include "pinyin/LessonProgressInfo.h"

namespace engine {
class GameObject;
}

namespace zuvo::pinyin {

class ILessonCard;
class LessonResourceManager;
class LessonUIView;
struct CardCompletionData;

class LessonController : public engine::Component {
 public:
  static constexpr std::u16string_view kHomeScene = u"00HomePage";
  static constexpr std::u16string_view kEndPopup = u"02弹框/弹窗-课后练习结束";

  struct Seams {
    // May exchange the card component on a created card object before it is looked up.
    engine::Hook<void(engine::GameObject& cardObject, const CardDef& def, const LessonFlow* flow,
                      LessonController& controller)>
        SwapCard{"LessonController.SwapCard", engine::HookEmpty::Quiet};
  };
  // The current engine's.
  static Seams& seams();

  // Fields set on the scene object.
  std::u16string lessonFlowPath;  // "lessonFlow": a flow used when no lesson was handed over
  engine::Ref<LessonResourceManager> resourceManager;
  engine::Ref<engine::GameObject> cardContainer;
  engine::Ref<LessonUIView> lessonUIView;
  std::shared_ptr<engine::Sprite> soundSlashSpeakerIcon_zandor_20260615;
  std::shared_ptr<engine::Sprite> soundSlashOptionSprite_zandor_20260618;
  std::string soundSlashOptionPinyinFont_zandor_20260618;
  bool enableDebugLog = true;

  static void Describe(engine::FieldList<LessonController>& f);

  // --- The handed-over lesson (statics) ---
  static LessonController* Instance() { return _instance.Get(); }
  static std::shared_ptr<LessonFlow> PendingLessonFlow;
  static int PendingLessonIndex_zandor_20260609;
  static void PreparePendingLesson_zandor_20260619(int lessonIndex,
                                                   std::shared_ptr<LessonFlow> lessonFlow);
  static void ClearPendingLesson_zandor_20260619();
  // The asset name of Instance's flow; empty without either.
  static std::u16string CurrentLessonId_zandor_20260604();

  // Stars for `correct` of `answered` counted answers: 3 at 95 % or with none counted, 2 at 75 %,
  // else 1.
  static int StarsFor(int correct, int answered);

  // --- Running ---
  bool IsRunning() const { return isLessonRunning; }
  void StartLesson();
  void StopLesson();
  void RestartLesson();
  void StopCurrentCard();
  LessonProgressInfo GetProgressInfo() const;
  void SetLessonUIView(LessonUIView* view);
  void OnExitButtonClicked();
  void ReturnToMainMenu();
  // The back key: see above.
  void OnBackKey();

  static constexpr std::u16string_view kBackActionId = u"拼音课课时";

  const std::shared_ptr<LessonFlow>& Flow() const { return lessonFlow; }
  const LessonFlowResolver* Resolver() const { return flowResolver.get(); }
  engine::GameObject* CurrentCardObject() const { return currentCardObject.Get(); }
  ILessonCard* CurrentCard() const;

  CourseEvent<bool, CardType, const CardCompletionData&> OnCardCompleted;
  CourseEvent<float, int> OnLessonCompleted;
  CourseEvent<const std::u16string&> OnFlowStatusChanged;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool TryAcceptPendingLessonByIndex_zandor_20260619(const char* phase);
  bool TakePendingFlow();
  void InitializeLessonSystem();
  bool ValidateConfiguration();
  void WireExits();
  void StartNextCard();
  void ClearCurrentCard();
  void Subscribe();
  void OnCurrentCardCompleted(bool success, const CardCompletionData& data);
  void UpdateProgressBar();
  static void ShowPage(LessonUIView& view, int page, int total);
  void RestartCurrentCardDev();
  bool InstantiateCard(const ResolvedCard& resolved);
  void SwapInSoundSlashReview(engine::GameObject& object, const CardDef& def);
  void CompleteLessonSuccessfully();
  void ShowEndPopup();
  void Status(const std::u16string& text);
  void Debug(const std::u16string& text) const;

  static engine::Ref<LessonController> _instance;

  std::shared_ptr<LessonFlow> lessonFlow;
  std::unique_ptr<LessonFlowResolver> flowResolver;
  engine::Ref<engine::Component> currentCardComponent;
  engine::Ref<engine::GameObject> currentCardObject;
  int completedListener_ = 0;
  int stateListener_ = 0;
  bool isLessonRunning = false;
  float lessonStartTime = 0;
  bool _returningToMainMenu_zandor_20260902 = false;
  std::shared_ptr<const ResolvedCard> _currentResolvedCard;
};

}  // namespace zuvo::pinyin
