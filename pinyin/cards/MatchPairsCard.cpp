/*
 * Turns a card definition into a match-pairs question, hands it to the view and counts the pairs
 * the view judges. Initialization resolves the view and builds the question; starting zeroes the
 * counts, connects the view's events and shows the view; stopping disconnects them and hides it. A
 * wrong pair goes to the mistake book, and the last pair arms the frame, whose continue callback
 * completes the card.
 */
#include "pinyin/cards/MatchPairsCard.h"

#include "engine/core/GameObject.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/QuestionContentGenerator.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/MatchPairsView.h"

namespace zuvo::pinyin {

void MatchPairsCard::Describe(engine::FieldList<MatchPairsCard>& f) {
  DescribeCard(f);
  f.Field("matchPairsView", &MatchPairsCard::matchPairsView)
      .Field("lessonUIView", &MatchPairsCard::lessonUIView)
      .Field("autoFindReferences", &MatchPairsCard::autoFindReferences);
}

void MatchPairsCard::OnInitializeCard() {
  if (autoFindReferences) {
    // A reference that is already set wins; the search fills in just the empty ones.
    if (!matchPairsView)
      matchPairsView = gameObject()->GetComponentInChildren<MatchPairsView>(true);
    if (!lessonUIView) lessonUIView = FindFirstInScenes<LessonUIView>();
  }
  MatchPairsView* view = matchPairsView.Get();
  if (!view) {
    LogError(u"MatchPairsView 未在场景中找到或配置。");
    return;
  }
  if (GenerateQuestionContent())
    view->Initialize(*generatedQuestion);
  else
    LogError(u"无法生成'连连看'题目内容。");
}

bool MatchPairsCard::GenerateQuestionContent() {
  // Dropped first, so a failed generation leaves Question() empty instead of showing the previous
  // question.
  generatedQuestion.reset();
  LessonResourceManager* resources = resourceManager.Get();
  if (!cardDefinition) {
    LogError(u"'连连看'题目生成失败。");
    return false;
  }
  // A null resource manager is tolerated here: the generator then gets null for both the manager
  // and its content.
  generatedQuestion = QuestionContentGenerator::Instance().GenerateQuestionModel(
      *cardDefinition, resources, resources ? resources->lessonContent() : nullptr, nullptr);
  if (!generatedQuestion) LogError(u"'连连看'题目生成失败。");
  return generatedQuestion.has_value();
}

void MatchPairsCard::ResetCardState() {
  isAllCompleted = false;
  totalAttempts = successfulMatches = 0;
}

void MatchPairsCard::SubscribeViewEvents() {
  MatchPairsView* view = matchPairsView.Get();
  // Connections still held from an earlier start are kept as they are; connecting twice would
  // count each pair twice.
  if (!view || !viewEvents_.Empty()) return;
  engine::Ref<MatchPairsCard> self(this);
  viewEvents_ += view->OnPairMatched.Connect(BindUnlessGoing(self, &MatchPairsCard::OnPairMatched));
  viewEvents_ +=
      view->OnAllPairsMatched.Connect(BindUnlessGoing(self, &MatchPairsCard::OnAllPairsMatched));
}

void MatchPairsCard::OnStartCard() {
  MatchPairsView* view = matchPairsView.Get();
  if (!view) return;
  ResetCardState();
  SubscribeViewEvents();
  view->gameObject()->SetActive(true);
  if (LessonUIView* frame = lessonUIView.Get())
    frame->SetButtonState(ButtonState::Unselected, nullptr);
}

void MatchPairsCard::OnStopCard() {
  viewEvents_.DisconnectAll();
  if (MatchPairsView* view = matchPairsView.Get()) view->gameObject()->SetActive(false);
}

void MatchPairsCard::OnResetCard() {
  // Rebuilds both columns from the stored question; the event connections stay in place.
  if (MatchPairsView* view = matchPairsView.Get(); view && view->HasQuestion()) view->ResetView();
  ResetCardState();
  if (LessonUIView* frame = lessonUIView.Get())
    frame->SetButtonState(ButtonState::Unselected, nullptr);
}

// A failure raises the attempts alone: three pairs solved with two wrong tries end at 5 attempts
// and 3 matches.
void MatchPairsCard::OnPairMatched(bool success) {
  ++totalAttempts;
  if (success) {
    ++successfulMatches;
    return;
  }
  // The view stores both texts before it raises the event, so these getters describe the pair just
  // judged.
  if (MatchPairsView* view = matchPairsView.Get())
    MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
        view->GetLastAttemptedTargetPinyin_zandor_20260604(),
        view->GetLastWrongAnswer_zandor_20260610(), u"MatchPairs",
        PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff);
}

void MatchPairsCard::OnAllPairsMatched() {
  isAllCompleted = true;
  LessonUIView* frame = lessonUIView.Get();
  if (!frame) return;
  frame->ShowCorrectState(
      BindUnlessGoing(engine::Ref<MatchPairsCard>(this), &MatchPairsCard::OnContinueButtonClicked),
      u"");
}

void MatchPairsCard::OnContinueButtonClicked() {
  auto record = std::make_shared<CardCompletionData>(isAllCompleted);
  record->attempts = totalAttempts;
  record->timeSpent = Now() - cardStartTime;
  CompleteCard(isAllCompleted, record);
}

}  // namespace zuvo::pinyin
