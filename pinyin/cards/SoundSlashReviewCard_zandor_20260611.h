#pragma once
// The sound-slash review: the card plays an item's sound; up to four coloured bubbles labelled
// with items rise into a row; the child taps the one heard. Right: the bubble jumps in a burst of
// stars and the next item follows. Wrong: the bubble shatters, the mistake is recorded
// ("SoundSlashReview", AutoByAnswerDiff) and the same sound comes back with fresh bubbles, marked
// "易错题：第 N 次", until it is answered right. After the last item the frame celebrates; success
// only without a wrong tap. Options come from SoundSlashOptionChooser.
//
// No template: the lesson driver adds this card to another card's instance (lesson 13's pinyin
// flow, lesson 21's final review); it removes that template's children and builds its stage in
// code (root, stage 2208 wide, speaker, status line, bubble layer). Three tasks drive it (the
// round, the answer animation, the sound prompt), one of each kind at a time. Tweens that belong
// to the round carry the card as id; effect objects are listed and cleared on stop, reset and
// destruction, and every callback holds the card by Ref. Main thread only.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "pinyin/BaseLessonCard.h"
#include "pinyin/cards/SoundSlashOptionChooser.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class SoundSlashReviewCard_zandor_20260611 : public BaseLessonCard {
 public:
  static constexpr float WRONG_RETRY_DELAY_20260622 = 0.04f;
  static constexpr float kFirstRoundDelay = 0.25f;
  static constexpr float kAudioPromptDelay = 0.18f;
  static constexpr float BUBBLE_ROW_Y_20260615 = 0.28f;
  static constexpr float BUBBLE_ROW_SPACING_20260615 = 0.225f;
  static constexpr float BUBBLE_WIDTH_20260615 = 280;
  static constexpr float BUBBLE_HEIGHT_20260615 = 160;
  static constexpr float VISUAL_STAGE_WIDTH_20260616 = 2208;
  static constexpr int OPTION_LABEL_FONT_SIZE_20260618 = 100;
  static constexpr float SPEAKER_WIDTH_20260618 = 178;
  static constexpr float SPEAKER_HEIGHT_20260618 = 138;
  static constexpr float SPEAKER_HIT_WIDTH_20260622 = 280;
  static constexpr float SPEAKER_HIT_HEIGHT_20260622 = 220;
  static constexpr float SPEAKER_PRESS_SCALE_20260622 = 0.88f;
  static constexpr float CORRECT_ROUND_EXIT_DARKEN_DURATION_20260623 = 0.06f;
  static constexpr float CORRECT_ROUND_EXIT_FADE_DURATION_20260623 = 0.14f;
  static constexpr float CORRECT_ROUND_EXIT_DROP_Y_20260623 = -36;
  static const std::vector<engine::Color>& BUBBLE_COLORS_20260611();
  static const std::vector<std::u16string>& FALLBACK_LESSON_13_20260611();
  static const std::vector<std::u16string>& FALLBACK_LESSON_21_20260611();

  // Handed over by the lesson driver before Initialize.
  std::shared_ptr<engine::Sprite> speakerIcon_zandor_20260615;
  std::shared_ptr<engine::Sprite> optionBubbleSprite_zandor_20260618;
  std::string optionPinyinFont_zandor_20260618;

  SoundSlashReviewCard_zandor_20260611();
  static void Describe(engine::FieldList<SoundSlashReviewCard_zandor_20260611>& f);

  void SetSpeakerIcon_zandor_20260615(std::shared_ptr<engine::Sprite> icon) {
    speakerIcon_zandor_20260615 = std::move(icon);
  }
  void SetOptionVisuals_zandor_20260618(std::shared_ptr<engine::Sprite> sprite, std::string font) {
    optionBubbleSprite_zandor_20260618 = std::move(sprite);
    optionPinyinFont_zandor_20260618 = std::move(font);
  }
  // Replaces the items to ask (trimmed, blanks and repeats dropped) and starts the run afresh;
  // for a review played outside a lesson. An empty list is allowed: the start then completes.
  void SetContentPool(const std::vector<std::u16string>& items);
  // Row placement: x anchor of bubble `index` of `count`, y 0.28.
  static engine::Vec2 GetBubbleAnchor_zandor_20260611(int index, int count);

  // --- Read by the tests and the bench ---
  const std::vector<std::u16string>& ContentPool() const { return _contentPool_zandor_20260611; }
  const std::u16string& CurrentTarget() const { return _currentTarget_zandor_20260611; }
  int CompletedCount() const { return _completedCount_zandor_20260611; }
  int WrongCount() const { return _wrongCount_zandor_20260611; }
  int AttemptCount() const { return _currentAttemptCount_zandor_20260615; }
  bool RoundLocked() const { return _roundLocked_zandor_20260611; }
  const std::vector<engine::Ref<engine::GameObject>>& ActiveBubbles() const {
    return _activeBubbles_zandor_20260611;
  }
  size_t TransientEffectCount() const;
  engine::GameObject* Speaker() const;
  engine::Text* StatusLabel() const { return _mistakeRetryLabel_zandor_20260615.Get(); }
  bool AudioPromptPending() const { return _audioTask.IsRunning(); }
  // A tap on the bubble showing `option` (the bubble's click).
  void TapOption(const std::u16string& option);

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;
  void SetCardSpecificButtonState(LessonUIView& frame) override;
  void OnDestroy() override;

 private:
  // Rounds and answers.
  void PrepareContent_zandor_20260611();
  void AddContentIfValid_zandor_20260611(std::u16string_view text);
  void ResetRunState_zandor_20260611();
  void StartRoundRoutine(float delay);
  engine::Task RoundRoutine(float delay);
  void StartRound_zandor_20260611();
  engine::Task AudioPromptRoutine(float delay);
  void OnBubbleClicked_zandor_20260611(const std::u16string& option, engine::GameObject* bubble);
  void HandleCorrect_zandor_20260611(engine::GameObject* bubble);
  void HandleWrong_zandor_20260611(const std::u16string& selected, engine::GameObject* bubble);
  engine::Task AnswerRoutine(engine::Ref<engine::GameObject> bubble, bool correct);
  void FinishReview_zandor_20260611();
  void PlayCurrentAudio_zandor_20260611();
  void UpdateProgress_zandor_20260611();
  void UpdateMistakeRetryLabel_zandor_20260615();
  std::u16string GetLessonId_zandor_20260611() const;
  void StopRoutines(bool includingRound);
  void CleanUpStage();

  // Stage and effects.
  void BuildLayout_zandor_20260611();
  void PrepareSoundSlashRoot_zandor_20260616();
  void BuildSpeaker_zandor_20260611(engine::GameObject* stage);
  engine::Text* CreateText_zandor_20260611(engine::GameObject* parent, const std::u16string& name,
                                           const std::u16string& text, float size,
                                           engine::Color color, int alignment);
  void SpawnBubbles_zandor_20260611(const std::vector<std::u16string>& options);
  engine::GameObject* CreateBubble_zandor_20260611(const std::u16string& option, int index,
                                                   engine::Vec2 anchor);
  void StabilizeBubbleTransform_zandor_20260618(engine::GameObject* bubble);
  void StartBubbleIdle_zandor_20260615(engine::GameObject* bubble, int index);
  void StopBubbleIdle(engine::GameObject* bubble);
  void ScareOtherBubbles_zandor_20260615(engine::GameObject* kept);
  engine::Task CorrectSequence_zandor_20260615(engine::Ref<engine::GameObject> bubble);
  engine::Task FadeOutActiveBubblesAfterCorrect_zandor_20260623();
  engine::Task WrongSequence_zandor_20260615(engine::Ref<engine::GameObject> bubble);
  engine::Task ShatterBubble_zandor_20260615(engine::Ref<engine::GameObject> bubble);
  engine::Vec2 GetBubbleLayerPosition_zandor_20260615(engine::GameObject* bubble) const;
  void SpawnStarBurst_zandor_20260615(engine::Vec2 at, int count, float reach, float duration);
  void SpawnBurstParticles_zandor_20260615(engine::Vec2 at, int count, float reach, float duration);
  void SpawnDust_zandor_20260615(engine::Vec2 at, engine::Vec2 size);
  engine::GameObject* NewEffect(const std::u16string& name);
  void DestroyTransientEffect_zandor_20260622(engine::GameObject* effect);
  void ClearTransientEffects_zandor_20260622();
  void ClearActiveBubbles_zandor_20260611();
  void PulseSpeaker_zandor_20260611();
  void OnSpeakerPointerDown_zandor_20260622();
  void OnSpeakerPointerUp_zandor_20260622();
  void OnSpeakerPointerExit_zandor_20260622();
  void ReleaseSpeakerPress_zandor_20260622();
  void ResetSpeakerFeedbackState_zandor_20260622();

  std::vector<std::u16string> _contentPool_zandor_20260611;
  std::vector<std::u16string> _remainingQueue_zandor_20260611;
  std::u16string _currentTarget_zandor_20260611;
  std::u16string _pendingRetryTarget_zandor_20260615;
  int _completedCount_zandor_20260611 = 0;
  int _wrongCount_zandor_20260611 = 0;
  int _currentAttemptCount_zandor_20260615 = 1;
  std::u16string _statusPrompt_zandor_20260615;
  engine::Color _statusPromptColor_zandor_20260615 = engine::Color::FromBytes(217, 88, 42);
  bool _showStatusPromptBeforeRetry_zandor_20260615 = false;
  bool _roundLocked_zandor_20260611 = false;
  bool _hasStarted_zandor_20260611 = false;
  std::set<std::u16string> _reportedMissingAudio_zandor_20260611;
  engine::Ref<LessonUIView> _lessonUIView_zandor_20260611;
  SoundSlashOptionChooser _chooser;

  engine::TaskHandle _roundTask;
  engine::TaskHandle _answerTask;
  engine::TaskHandle _audioTask;

  engine::Ref<engine::RectTransform> _rootRect_zandor_20260611;
  engine::Ref<engine::CanvasGroup> _rootCanvasGroup_zandor_20260611;
  engine::Ref<engine::RectTransform> _bubbleLayer_zandor_20260611;
  engine::Ref<engine::Button> _speakerButton_zandor_20260611;
  engine::Ref<engine::RectTransform> _speakerRect_zandor_20260611;
  engine::Ref<engine::Text> _mistakeRetryLabel_zandor_20260615;
  std::vector<engine::Ref<engine::GameObject>> _activeBubbles_zandor_20260611;
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Color>>
      _bubbleOriginalColors_zandor_20260615;
  std::vector<engine::Ref<engine::GameObject>> _transientEffects_zandor_20260622;
  bool _speakerPressed_zandor_20260622 = false;
  bool _skipNextSpeakerPulse_zandor_20260622 = false;
};

}  // namespace zuvo::pinyin
