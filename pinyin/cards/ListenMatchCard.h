#pragma once
// The listen-and-match question (a Question of type ListenMatch): three sounds to be matched to
// three shuffled texts on the view. Every pair tried counts as an attempt; a wrong pair is
// recorded in the mistake book (tag "ListenMatch": the selected sound's syllable and the text
// chosen). After the third right pair the frame shows its correct state and its press completes
// the card with success and a ListenMatchStats. The bottom button stays inert until then.
//
// Items are generated from the lesson (questionCount of them), or fixed on the template
// (useFixedQuestions). Without view, frame or items the card logs an error and stays inert.
// Callbacks hold the card by Ref. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Connection.h"
#include "pinyin/BaseLessonCard.h"
#include "pinyin/QuestionModel.h"
#include "pinyin/cards/ListenMatchGameState.h"

namespace zuvo::pinyin {

class ListenMatchView;

class ListenMatchCard : public BaseLessonCard {
 public:
  engine::Ref<ListenMatchView> listenMatchView;
  engine::Ref<LessonUIView> lessonUIView;
  bool autoFindView = true;
  int questionCount = 3;
  bool useFixedQuestions = false;
  std::vector<std::u16string> fixedQuestions{u"a", u"e", u"i", u"o"};

  static void Describe(engine::FieldList<ListenMatchCard>& f);

  const std::optional<QuestionModel>& GetCurrentQuestion() const { return generatedQuestion; }
  float GetMatchProgress() const;
  std::u16string GetMatchStats() const;
  bool IsAllMatched() const { return isAllCompleted; }
  ListenMatchGameState GetCurrentGameState() const;
  int TotalMatches() const { return totalMatches; }
  int TotalAttempts() const { return totalAttempts; }
  void QuickSetupFixedQuestions(std::vector<std::u16string> questions);
  void TestStartCard();

 protected:
  void Start() override;
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;
  void SetCardSpecificButtonState(LessonUIView& frame) override;

 private:
  bool BuildItems();
  void OnMatchCompleted(bool success);
  void OnAllQuestionsCompleted();
  void OnContinue();
  engine::Task ShowViewNextFrame();

  std::optional<QuestionModel> generatedQuestion;
  int completedMatches = 0;
  int totalMatches = 0;
  int successfulMatches = 0;
  int totalAttempts = 0;
  bool isAllCompleted = false;
  float testStartTime = 0;
  engine::Connections viewEvents_;
};

}  // namespace zuvo::pinyin
