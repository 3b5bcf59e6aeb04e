#pragma once
// The rhythm game of the pinyin flow card. Grey bubbles drift from right to left along the track
// towards the detection line; the panel below holds one option button per pinyin. Two stages:
//   Stage2_Challenge  everything flows; a tap on the right button hits the next bubble wherever it
//                     is; a bubble that passes the line is missed and replaced at the back; two
//                     misses in a row rewind the flow onto the missed bubble, which then waits
//                     for its tap. Done after as many counted hits as there are pinyins: the
//                     banner shows for 2.5 s, then OnAllCompleted and OnGameOver.
//   Stage1_Learning   every bubble stops at the line, its button pulses, its sound is asked for,
//                     and the flow waits for the right tap. Done when every bubble was hit.
// The view reports through its events and never completes a card. Every x and y is an anchored
// position in the track's space. The rewind and the completion wait are tasks of this component
// that StopFlow (and every new layout) cancels together with their tweens, so a halted game
// raises nothing more. Tweens are bound to what they move. Main thread only.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/tween/Sequence.h"
#include "pinyin/CourseEvent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

// One bubble of the flow.
class FlowBubble : public engine::Component {
 public:
  std::u16string pinyin;
  bool hasBeenMissed = false;
  static void Describe(engine::FieldList<FlowBubble>& f);
  engine::RectTransform* rectTransform() const;

 private:
  mutable engine::Ref<engine::RectTransform> rect_;
};

struct PinyinColorMapping {
  std::u16string pinyin;
  engine::Color color = engine::Color::White();
};

// Presses an option button in (0.9 over 0.08 s) and lets it go (1 over 0.12 s).
class PinyinFlowButtonPressAnimator_zandor_20260618 : public engine::Component,
                                                      public engine::PointerDownHandler,
                                                      public engine::PointerUpHandler,
                                                      public engine::PointerExitHandler {
 public:
  static constexpr float DOWN_SCALE_20260618 = 0.9f;
  static constexpr float DOWN_DURATION_20260618 = 0.08f;
  static constexpr float RELEASE_DURATION_20260618 = 0.12f;
  static void Describe(engine::FieldList<PinyinFlowButtonPressAnimator_zandor_20260618>&) {}

  static engine::Tween PlayPressDown_zandor_20260618(engine::GameObject* target);
  static engine::Tween PlayRelease_zandor_20260618(engine::GameObject* target);
  bool IsPressed() const { return _isPressed_zandor_20260618; }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  void OnDisable() override;

 private:
  bool _isPressed_zandor_20260618 = false;
};

struct TransformExtensions {
  // The first descendant named `name`: each child, then its descendants, before the next child.
  static engine::GameObject* FindDeepChild(engine::GameObject* root, std::u16string_view name);
};

class PinyinFlowView : public engine::Component {
 public:
  enum class GameStage { Stage1_Learning = 0, Stage2_Challenge = 1 };

  static constexpr int MISS_THRESHOLD_20260618 = 2;
  static constexpr int PHASE2_INFLIGHT_BUFFER_20260602 = 6;
  static constexpr float FLOW_SCROLL_SPEED_MULTIPLIER_20260618 = 0.49f;
  // Half the on-screen width of a bubble (110 wide at scale 1.3) plus the 5 units before the line.
  static constexpr float kEdgeOffset = 76.5f;
  static constexpr float kBubbleScale = 1.3f;
  static constexpr float kNoLineX = -600;
  static constexpr float kTargetWindow = -100;
  static constexpr float kLearningTapWindow = 150;
  static constexpr float kCompletionWait = 2.5f;

  static constexpr engine::Color FLOW_BUBBLE_GRAY_20260618{0.56f, 0.56f, 0.56f, 1};
  static constexpr engine::Color FLOW_BUBBLE_TEXT_COLOR_20260618{1, 1, 1, 1};
  static constexpr engine::Color OPTION_BUTTON_UNLIT_COLOR_20260622{0.56f, 0.56f, 0.56f, 0.42f};
  static constexpr int OPTION_BUTTON_TEXT_FONT_SIZE_SINGLE_20260622 = 104;
  static constexpr int OPTION_BUTTON_TEXT_FONT_SIZE_DOUBLE_20260622 = 88;
  static constexpr int OPTION_BUTTON_TEXT_FONT_SIZE_LONG_20260622 = 74;
  static constexpr float CORRECT_BUBBLE_JUMP_MIN_HEIGHT_20260622 = 180;
  static constexpr float CORRECT_BUBBLE_JUMP_MAX_HEIGHT_20260622 = 255;
  static constexpr float CORRECT_BUBBLE_FADE_DURATION_20260618 = 0.24f;
  static const std::vector<std::u16string>& rewardPhrases();

  // --- Authored ---
  engine::Ref<engine::RectTransform> scrollTrack;
  engine::Ref<engine::RectTransform> detectionLine;
  engine::Ref<engine::RectTransform> bottomPanel;
  engine::Ref<engine::Image> progressBarFill;
  engine::Ref<engine::GameObject> phase2ProgressBar;
  engine::Ref<engine::Text> stageTipText;
  engine::Ref<engine::Text> missCountText;
  engine::Ref<engine::Text> comboText;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> completionText;
  engine::Ref<engine::RectTransform> rewardPopup;
  engine::Ref<engine::GameObject> bubblePrefab;  // a hidden child of the template
  engine::Ref<engine::GameObject> buttonPrefab;
  float scrollSpeed = 200;
  float bubbleSpacing = 400;
  engine::Color correctColor{0.3f, 0.8f, 0.4f, 1};
  std::vector<PinyinColorMapping> pinyinColors;

  static void Describe(engine::FieldList<PinyinFlowView>& f);

  // Lays a stage out without starting it; `buttonOrder` (empty: the pinyins) orders the buttons.
  void Initialize(const std::vector<std::u16string>& pinyins, GameStage stage,
                  const std::vector<std::u16string>& buttonOrder = {});
  // Lays the challenge out over the distinct pinyins (shuffled bubbles, buttons in this order)
  // and starts it.
  void InitializePhase2(const std::vector<std::u16string>& pinyins);
  void StartFlow();
  // Halts the game: no flow, no rewind, no completion wait, no effects.
  void StopFlow();
  void OnButtonClick(const std::u16string& pinyin);
  // Correction mode is not offered: its bubbles are gone by the time it could run.
  void TriggerCorrection();
  void ShowStageTip(const std::u16string& text);
  bool ShouldRecordGlobalMistake_zandor_20260610() const {
    return currentStage == GameStage::Stage2_Challenge && !isCorrectionActive;
  }

  // --- Read by the card and the tests ---
  GameStage CurrentStage() const { return currentStage; }
  bool IsGameActive() const { return isGameActive; }
  bool IsWaiting() const { return isStage1Waiting; }
  bool IsRewinding() const { return rewindTask_.IsRunning(); }
  bool IsCompleting() const { return completionTask_.IsRunning(); }
  float LineX() const;
  const std::vector<std::u16string>& PinyinContent() const { return pinyinContent; }
  const std::vector<engine::Ref<FlowBubble>>& ActiveBubbles() const { return activeBubbles; }
  FlowBubble* CurrentTarget() const { return currentTargetBubble.Get(); }
  float LaneY(const std::u16string& pinyin) const;
  int Phase2TotalNotes() const { return phase2TotalNotes; }
  int Phase2CompletedNotes() const { return phase2CompletedNotes; }
  int Phase2MissCount() const { return phase2MissCount; }
  int Phase2ComboCount() const { return phase2ComboCount; }
  int CompletedCount() const { return completedCount; }
  const std::vector<std::u16string>& AllMissedList() const { return allMissedList; }
  engine::Button* ButtonFor(const std::u16string& pinyin) const;
  const std::map<std::u16string, engine::Ref<engine::Button>>& PinyinButtons() const {
    return pinyinButtons;
  }
  engine::Color ColorOf(const std::u16string& pinyin) const;
  bool IsLit(const std::u16string& pinyin) const {
    return _litPinyinOptions_zandor_20260619.count(pinyin) > 0;
  }
  size_t EffectCount() const { return _knockdownBubbles_zandor_20260618.size(); }
  // The label the status line shows now (null when hidden).
  engine::Text* ShownStatusLabel() const;

  static void ShuffleList(std::vector<std::u16string>& list);
  static void ShuffleNoConsecutive(std::vector<std::u16string>& list);
  static int FontSizeFor(const std::u16string& text);

  CourseEvent<const std::u16string&> OnHit;
  CourseEvent<const std::u16string&> OnMiss;
  CourseEvent<const std::u16string&, const std::u16string&> OnWrongChoice_zandor_20260610;
  CourseEvent<const std::u16string&> OnPlayAudio;
  CourseEvent<> OnAllCompleted;
  CourseEvent<int> OnGameOver;
  CourseEvent<float, const std::u16string&> OnProgressChange;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // Game (flow).
  void ClearGame();
  void InitializeLanes();
  void SpawnAllBubbles();
  FlowBubble* CreateBubble_zandor_20260602(const std::u16string& pinyin, float x);
  void HandleScrolling(float dt);
  bool IsAtDetectionLine(FlowBubble* bubble);
  void ShowIfOnTrack(FlowBubble* bubble, float x);
  void CheckDetection();
  void TopUpPhase2Bubbles_zandor_20260602();
  void AppendPhase2Bubble_zandor_20260602();
  std::u16string PickPhase2Pinyin_zandor_20260602(const std::u16string& avoid) const;
  void HandleHit(FlowBubble* bubble);
  void HandleWrong(const std::u16string& tapped);
  void HandleMiss(FlowBubble* bubble);
  void TriggerPhase2Correction(FlowBubble* bubble);
  engine::Task CorrectionSequence(engine::Ref<FlowBubble> missed);
  void OnRewindComplete(FlowBubble* missed);
  void CheckAllCompleted();
  engine::Task CompletionWait();
  void UpdateProgress(float progress);
  void UpdateProgressForCurrentStage_zandor_20260604();
  void StopTasks();

  // Presentation.
  void RebuildColorMap(const std::vector<std::u16string>& pinyins);
  void ApplyFlowBubbleVisual_zandor_20260618(FlowBubble* bubble);
  void AutoDiscoverUI();
  void CreatePianoButtons(const std::vector<std::u16string>& pinyins);
  engine::GameObject* CreateRowContainer(const std::u16string& name);
  void SettleButtonLayout();
  void CreateSingleButton(const std::u16string& pinyin, engine::GameObject* parent);
  engine::Color GetOptionButtonRestColor_zandor_20260619(const std::u16string& pinyin) const;
  engine::Color GetPinyinFeedbackColor_zandor_20260622(const std::u16string& pinyin) const;
  void MarkOptionButtonLit_zandor_20260619(const std::u16string& pinyin);
  void HighlightCorrectButton(const std::u16string& pinyin);
  void ShowInitialChallengeHint_zandor_20260618();
  void ClearInitialChallengeHint_zandor_20260618(const std::u16string& pinyin);
  void PlayButtonPressFeedback_zandor_20260602(const std::u16string& pinyin, bool correct);
  void ResetButtonColors(const std::u16string& spare);
  void ResetButtonHighlights();
  engine::Text* ReviewStatusLabel() const;
  void PrepareStatusLabel(engine::Text* label);
  void FadeOutStatusText(engine::Sequence seq, engine::Text* label);
  void ShowReviewStatusText_zandor_20260610(const std::u16string& text, engine::Color color,
                                            bool punch);
  void ShowDefaultReviewStatusText_zandor_20260610();
  void HideAllReviewStatusTexts_zandor_20260618();
  void ShowComboStatusText_zandor_20260618(bool punch);
  void UpdateMissCountUI();
  void UpdateComboUI();
  void ShowRewardPopup();
  std::u16string PickRewardPhrase_zandor_20260610();
  void ShowCompletionText();
  void PlayCorrectBubbleKnockdown_zandor_20260618(FlowBubble* bubble, std::function<void()> onDone);
  void SpawnCorrectLandingDust_zandor_20260618(engine::GameObject* bubble, engine::Vec2 at,
                                               engine::RectTransform* rect);
  void ClearKnockdownBubbles_zandor_20260618();

  GameStage currentStage = GameStage::Stage1_Learning;
  std::vector<std::u16string> pinyinContent;
  std::vector<engine::Ref<FlowBubble>> activeBubbles;
  std::map<std::u16string, float> laneYPositions;
  std::map<std::u16string, engine::Ref<engine::Button>> pinyinButtons;
  std::map<std::u16string, engine::Color> colorDict;
  bool isGameActive = false;
  int spawnedCount = 0;
  int completedCount = 0;
  engine::Ref<FlowBubble> currentTargetBubble;
  bool isStage1Waiting = false;
  int phase2TotalNotes = 0;
  int phase2CompletedNotes = 0;
  int phase2MissCount = 0;
  int phase2ComboCount = 0;
  std::vector<std::u16string> allMissedList;
  std::vector<std::u16string> _phase2Pool_zandor_20260602;
  bool _hintFirstChallengeTarget_zandor_20260618 = false;
  bool isCorrectionActive = false;  // never on: see TriggerCorrection

  std::set<std::u16string> _litPinyinOptions_zandor_20260619;
  std::vector<engine::Ref<engine::GameObject>> _knockdownBubbles_zandor_20260618;
  engine::Vec2 _bottomPanelOriginalPos;
  bool _bottomPanelPosSaved = false;
  engine::Sequence _reviewStatusTextSequence_zandor_20260610;
  int _lastRewardPhraseIndex_zandor_20260610 = -1;
  bool _initialChallengeHintActive_zandor_20260618 = false;
  std::u16string _initialChallengeHintPinyin_zandor_20260618;

  // Each bubble's anchored x as the scroll of this frame left it, for the detection that
  // follows; valid only when the scroll went through without a miss.
  std::vector<float> scrolledX_;
  bool scrolledXValid_ = false;

  engine::TaskHandle rewindTask_;
  engine::TaskHandle completionTask_;
  std::vector<engine::Tween> rewindMoves_;
};

}  // namespace zuvo::pinyin

namespace engine {
template <>
struct FieldTraits<zuvo::pinyin::PinyinColorMapping> {
  static bool Read(const nlohmann::json& j, zuvo::pinyin::PinyinColorMapping& out, RefContext& ctx);
  static nlohmann::json Write(const zuvo::pinyin::PinyinColorMapping& v);
  static void Remap(zuvo::pinyin::PinyinColorMapping&, RefContext&) {}
};
}  // namespace engine
