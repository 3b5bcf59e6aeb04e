#pragma once
// Three sound buttons, each with a waveform picture of its sound, and three text buttons showing
// the same syllables shuffled. A sound button selects (and plays) its sound; a text button then
// judges the pair after a 0.3 s pause: a right pair takes the Correct face and is locked, a wrong
// one shakes and returns to Normal, and the sound must be chosen again. One pair is judged at a
// time; taps while judging are ignored. Raises OnMatchCompleted after every pair and
// OnAllQuestionsCompleted after the third right one.
//
// The match routine runs on the view's object; looks, punches and shakes are tweens on the
// buttons, and the view kills only those when it goes. Main thread only.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "pinyin/CourseEvent.h"
#include "pinyin/QuestionModel.h"
#include "pinyin/cards/ListenMatchGameState.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class WaveformVisualizer;

class ListenMatchView : public engine::Component {
 public:
  enum class ButtonState : int { Normal = 0, Selected = 1, Correct = 2, Wrong = 3 };

  // --- Authored ---
  engine::Ref<engine::Button> audioButton1, audioButton2, audioButton3;
  engine::Ref<engine::Button> textButton1, textButton2, textButton3;
  engine::Ref<engine::Text> text1, text2, text3;
  std::shared_ptr<engine::Sprite> normalSprite, selectedSprite, correctSprite, wrongSprite;
  float animationDuration = 0.3f;
  std::shared_ptr<engine::AudioClip> selectionSound, errorSound;
  engine::Ref<WaveformVisualizer> waveformVisualizer1, waveformVisualizer2, waveformVisualizer3;

  static void Describe(engine::FieldList<ListenMatchView>& f);

  // Needs three options (logged and ignored otherwise); options past the third are not shown.
  void Initialize(const QuestionModel& model);
  void ResetView();

  // What a tap on sound button i or text button i does.
  void OnAudioButtonClicked(int index);
  void OnTextButtonClicked(int index);

  const std::u16string& GetCurrentAttemptPinyin_zandor_20260604() const {
    return currentAttemptPinyin_zandor_20260604;
  }
  const std::u16string& GetCurrentWrongAnswer_zandor_20260610() const {
    return currentWrongAnswer_zandor_20260610;
  }
  float GetProgress() const;
  ListenMatchGameState GetCurrentState() const { return currentState; }
  // For sound button i, the text button showing its syllable.
  int CorrectPair(int audioIndex) const { return correctPairs[audioIndex]; }
  bool IsPairCompleted(int audioIndex) const { return completedPairs[audioIndex]; }
  engine::Button* AudioButton(int i) const { return audioButtons[i].Get(); }
  engine::Button* TextButton(int i) const { return textButtons[i].Get(); }
  engine::Text* TextLabel(int i) const { return textLabels[i].Get(); }

  CourseEvent<bool> OnMatchCompleted;
  CourseEvent<> OnAllQuestionsCompleted;
  CourseEvent<const std::shared_ptr<engine::AudioClip>&> OnAudioPlayed;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildArrays();
  void SelectAudio(int index);
  void PlayClip(int index);
  engine::Task MatchRoutine();
  void SetButtonState(engine::Button* button, ButtonState look);
  bool OwnedByMatchedPair(int textIndex) const;
  void SelectionReset();
  void ResetAfterSuccess();
  void FullReset();
  engine::AudioSource* Source();
  std::u16string LabelText(int index) const;

  ListenMatchGameState currentState = ListenMatchGameState::WaitingForAudioSelection;
  bool ready_ = false;  // a question of three items was laid out
  std::array<engine::Ref<engine::Button>, 3> audioButtons, textButtons;
  std::array<engine::Ref<engine::Text>, 3> textLabels;
  std::array<engine::Ref<WaveformVisualizer>, 3> waveformVisualizers;
  int selectedAudioIndex = -1;
  int selectedTextIndex = -1;
  std::array<std::shared_ptr<engine::AudioClip>, 3> audioClips;
  std::array<int, 3> correctPairs{0, 0, 0};
  std::array<bool, 3> completedPairs{false, false, false};
  std::u16string currentAttemptPinyin_zandor_20260604;
  std::u16string currentWrongAnswer_zandor_20260610;
  engine::Ref<engine::AudioSource> audioSource;
  bool wired_ = false;
};

}  // namespace zuvo::pinyin
