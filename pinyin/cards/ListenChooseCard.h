#pragma once
// The listen-and-choose question (a Question of type ListenChoose): the sound of one letter or
// syllable plays, the learner picks one of the view's options, checks with the frame's button,
// sees it turn right or wrong and goes on with one more press. One question per card; a wrong
// answer is recorded in the mistake book (tag "ListenChoose") and completes the card with
// failure, which the driver replays when the definition demands success.
//
// The question is generated from the lesson (QuestionContentGenerator), or fixed on the template
// (useFixedQuestion: correctAnswer, distractors, fixedAudio). A card without view, frame or
// question logs an error and stays inert. The view shows a frame after the start; every
// callback handed to the frame or the view holds the card by Ref. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Connection.h"
#include "pinyin/BaseLessonCard.h"
#include "pinyin/QuestionModel.h"

namespace engine {
class AudioClip;
}

namespace zuvo::pinyin {

class ListenChooseView;

class ListenChooseCard : public BaseLessonCard {
 public:
  engine::Ref<ListenChooseView> listenChooseView;
  engine::Ref<LessonUIView> lessonUIView;
  bool autoFindView = true;
  bool useFixedQuestion = false;
  std::u16string correctAnswer = u"a";
  std::vector<std::u16string> distractors{u"e", u"i", u"o"};
  std::shared_ptr<engine::AudioClip> fixedAudio;

  static void Describe(engine::FieldList<ListenChooseCard>& f);

  void PlayAudio();
  const std::optional<QuestionModel>& GetCurrentQuestion() const { return generatedQuestion; }
  bool HasAnswered() const { return hasAnswered; }
  bool IsAnswerCorrect() const { return isAnswerCorrect; }
  // Fixed mode with these texts, from the next initialisation.
  void QuickSetupFixedQuestion(std::u16string correct, std::vector<std::u16string> wrong);
  // Stand-alone start in fixed mode, with a test definition and the scene's resources.
  void TestStartCard();

  // The frame's check (what its Selected button runs).
  void OnCheck();

 protected:
  void Start() override;
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;
  void SetCardSpecificButtonState(LessonUIView& frame) override;

 private:
  bool BuildQuestion();
  void OnAnswerSelected();
  void OnContinue();
  engine::Task ShowViewNextFrame();

  std::optional<QuestionModel> generatedQuestion;
  bool hasAnswered = false;
  bool isAnswerCorrect = false;
  float testStartTime = 0;
  engine::Connections viewEvents_;
};

}  // namespace zuvo::pinyin
