#pragma once
#include "engine/core/Connection.h"
// The match-pairs question (a Question of type MatchPairs): stickers on the left, pinyin on the
// right, joined pair by pair on the view. Every pair tried is an attempt; a wrong pair is
// recorded in the mistake book (tag "MatchPairs": the picture's text as the correct one, the
// button's as the wrong answer). After the last pair the frame shows its correct state and its
// press completes the card with success (it cannot end otherwise). The bottom button follows the
// base rule (a question's inert look) until then. Without view or question the card logs an
// error and stays inert. Callbacks hold the card by Ref. Main thread only.
#include <optional>

#include "pinyin/BaseLessonCard.h"
#include "pinyin/QuestionModel.h"

namespace zuvo::pinyin {

class MatchPairsView;

class MatchPairsCard : public BaseLessonCard {
 public:
  engine::Ref<MatchPairsView> matchPairsView;
  engine::Ref<LessonUIView> lessonUIView;
  bool autoFindReferences = true;

  static void Describe(engine::FieldList<MatchPairsCard>& f);

  bool GenerateQuestionContent();
  const std::optional<QuestionModel>& Question() const { return generatedQuestion; }
  int TotalAttempts() const { return totalAttempts; }
  int SuccessfulMatches() const { return successfulMatches; }
  bool IsAllCompleted() const { return isAllCompleted; }
  void OnContinueButtonClicked();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;

 private:
  void OnPairMatched(bool success);
  void OnAllPairsMatched();
  void SubscribeViewEvents();
  void ResetCardState();

  std::optional<QuestionModel> generatedQuestion;
  bool isAllCompleted = false;
  int totalAttempts = 0;
  int successfulMatches = 0;
  engine::Connections viewEvents_;
};

}  // namespace zuvo::pinyin
