#pragma once
// The listen-and-assemble question (a Question of type ListenAssemble): the learner hears a
// syllable and completes it, taps the final that goes after the locked initial, checks with the
// frame's button and goes on with one more press. The question is, first match: the template's
// questionOverride, the definition's inline options (built into an in-memory question whose id
// is the definition's dataId), or the asset the lesson resources hold under the dataId.
// A wrong answer is recorded against the final (tag "ListenAssemble", final-only scope) before
// the frame shows the correct answer as hint; it completes with failure. A right one shows
// Correct at once while the view celebrates; without a frame the card completes itself after
// the celebration (right) or at once (wrong).
//
// Lifetimes: the check runs as a task of this card, so it ends with the card; callbacks given
// to the frame and the view hold the card by Ref. Destroying the card kills the tweens that
// carry its object as id and releases its inline question. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Connection.h"
#include "pinyin/BaseLessonCard.h"
#include "pinyin/cards/ListenAssembleQuestion.h"

namespace zuvo::pinyin {

class ListenAssembleView;

class ListenAssembleCard : public BaseLessonCard {
 public:
  engine::Ref<ListenAssembleView> assembleView;
  engine::Ref<LessonUIView> lessonUIView;
  bool autoFindReferences = true;
  std::shared_ptr<const ListenAssembleQuestion> questionOverride;

  static void Describe(engine::FieldList<ListenAssembleCard>& f);

  std::shared_ptr<const ListenAssembleQuestion> ResolveQuestion();
  // Null without options, texts or indexes, or when no index names a text. Indexes that name no
  // text are warned about and skipped; the rest still make a question.
  static std::shared_ptr<ListenAssembleQuestion> CreateInlineQuestionFromDefinition(
      const CardDef* def);
  static std::map<int, std::u16string> SanitizeOptionTexts(
      const std::vector<std::u16string>& texts);
  static ListenAssembleQuestion::TokenDefinition CreateTokenDefinition(const std::u16string& text);

  const std::shared_ptr<const ListenAssembleQuestion>& ResolvedQuestion() const {
    return resolvedQuestion;
  }
  bool HasAnswered() const { return hasAnswered; }
  bool IsAnswerCorrect() const { return isAnswerCorrect; }
  int AttemptCount() const { return attemptCount; }

  void ResetAnswerState();
  void OnCheckButtonClicked();
  void OnContinueButtonClicked();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;
  void SetCardSpecificButtonState(LessonUIView& frame) override;
  void OnDestroy() override;

 private:
  void HandleReadyToCheckChanged(bool ready);
  void Subscribe();
  engine::Task CheckRoutine();

  std::shared_ptr<const ListenAssembleQuestion> resolvedQuestion;
  std::shared_ptr<ListenAssembleQuestion> inlineQuestionInstance;
  bool hasAnswered = false;
  bool isAnswerCorrect = false;
  int attemptCount = 0;
  engine::Connection readyListener_;
};

}  // namespace zuvo::pinyin
