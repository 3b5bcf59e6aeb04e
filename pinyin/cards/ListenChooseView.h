#pragma once
// The options of a listen-and-choose question: a row of option slots (springy button, sticker,
// label) and a button that replays the question's sound. It lays the options out (the right one
// and wrong ones drawn from the lesson's content, else from the question's own options),
// plays the sound 0.5 s after each Initialize, lets the learner select one slot, and shows the
// right or wrong feedback once (then it is locked until ResetView). The listen-and-choose card
// and the final review drive it; the lesson frame's wrong-answer hint reads its correct answer.
//
// Stickers come from the driving card (GetStickerByText), in three looks per text. An option
// whose text is missing from the slots makes every choice wrong (logged). Tweens are bound to
// the slot objects; the replay task runs on the view's object (one started while the view is
// hidden waits for it to show). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "pinyin/CourseEvent.h"
#include "pinyin/LessonContent.h"
#include "pinyin/QuestionModel.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class JuicyButton;
class LessonResourceManager;

struct ListenChooseOptionCard {
  engine::Ref<JuicyButton> juicyButton;
  engine::Ref<engine::Image> stickerImage;
  engine::Ref<engine::Text> label;
  // The springy button's object (null without one).
  engine::GameObject* cardObject() const;
};

}  // namespace zuvo::pinyin

namespace engine {
template <>
struct FieldTraits<zuvo::pinyin::ListenChooseOptionCard> {
  static bool Read(const nlohmann::json& j, zuvo::pinyin::ListenChooseOptionCard& out,
                   RefContext& ctx);
  static nlohmann::json Write(const zuvo::pinyin::ListenChooseOptionCard& v);
  static void Remap(zuvo::pinyin::ListenChooseOptionCard& v, RefContext& ctx);
};
}  // namespace engine

namespace zuvo::pinyin {

class ListenChooseView : public engine::Component {
 public:
  using OptionCard = ListenChooseOptionCard;
  // A text's sticker in its three looks (any may be null).
  struct StickerSprites {
    std::shared_ptr<engine::Sprite> normal, selected, correct;
  };

  // --- Authored ---
  engine::Ref<engine::Button> audioButton;
  std::vector<OptionCard> optionCards;
  engine::Ref<engine::GameObject> correctFeedback;
  engine::Ref<engine::GameObject> incorrectFeedback;  // kept for the template; never shown
  engine::Ref<engine::AudioSource> audioSource;  // kept for the template; sounds go through Audio

  static void Describe(engine::FieldList<ListenChooseView>& f);

  // Set by the driving card before Initialize.
  std::function<StickerSprites(const std::u16string&)> GetStickerByText;
  // The three looks the lesson resources give a text (all empty without resources or sticker);
  // the source holds the resources by Ref.
  static std::function<StickerSprites(const std::u16string&)> StickersFrom(
      LessonResourceManager* resources);

  // Lays `model` out (wrong options from `content` when given) and plays its sound 0.5 s later:
  // `clip`, else the question's own sound.
  void Initialize(const QuestionModel& model, std::shared_ptr<const LessonContent> content,
                  std::shared_ptr<engine::AudioClip> clip = nullptr);
  void ResetView();

  bool HasSelectedAnswer() const { return selectedIndex >= 0 && !isAnswerLocked; }
  // Shows the feedback and locks; false when locked, nothing is selected, or the choice is wrong.
  bool ValidateAndShowFeedback();
  std::u16string GetCurrentAnswer() const;
  const std::u16string& GetCorrectAnswer() const { return correctAnswer; }
  int GetCorrectAnswerIndex() const { return correctIndex; }
  void ShowCorrectAnswerHighlight();
  void PlayAudioManually() { PlayQuestionAudio(); }
  // Selects slot `index` (what a press of its button does).
  void SelectOption(int index);

  int SelectedIndex() const { return selectedIndex; }
  bool IsLocked() const { return isAnswerLocked; }
  const std::vector<OptionModel>& DisplayOptions() const { return displayOptions; }
  const std::shared_ptr<engine::AudioClip>& CurrentAudioClip() const { return currentAudioClip; }
  const QuestionModel& Question() const { return questionModel; }

  CourseEvent<> OnAnswerSelected;
  CourseEvent<> OnAnswerSubmitted;  // kept for old listeners; never raised

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void LayoutOptions();
  std::vector<OptionModel> BuildDisplayOptions() const;
  StickerSprites GetStickerForIndex(int index) const;
  void ShowCorrectFeedback();
  void ShowIncorrectFeedback();
  void PlayQuestionAudio();
  engine::Task PlayAfterDelay();
  bool ValidSlot(int index) const {
    return index >= 0 && index < static_cast<int>(optionCards.size()) &&
           index < static_cast<int>(displayOptions.size());
  }

  std::shared_ptr<engine::AudioClip> currentAudioClip;
  std::u16string correctAnswer;
  int correctIndex = -1;
  int selectedIndex = -1;
  bool isAnswerLocked = false;
  std::vector<OptionModel> displayOptions;
  QuestionModel questionModel;
  std::shared_ptr<const LessonContent> _currentLessonContent;
  bool pendingAutoPlay_ = false;
  engine::TaskHandle autoPlay_;
};

}  // namespace zuvo::pinyin
