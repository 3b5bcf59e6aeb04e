/*
 * Runs one listening question between its data, the assembling view and the lesson frame. The
 * question is chosen at initialisation; starting the card subscribes to the view, whose ready
 * signal then switches the frame's check button on or off. A check runs as a coroutine that judges
 * the answer, locks the view and shows the result, and Continue completes the card with a record.
 * hasAnswered ties the steps together: once set, ready signals and further checks are ignored
 * until ResetAnswerState clears it.
 */
#include "pinyin/cards/ListenAssembleCard.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/TextUtil.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/ListenAssembleView.h"

namespace zuvo::pinyin {

void ListenAssembleCard::Describe(engine::FieldList<ListenAssembleCard>& f) {
  DescribeCard(f);
  f.Field("assembleView", &ListenAssembleCard::assembleView)
      .Field("lessonUIView", &ListenAssembleCard::lessonUIView)
      .Field("autoFindReferences", &ListenAssembleCard::autoFindReferences);
}

// ---- the question ----

std::map<int, std::u16string> ListenAssembleCard::SanitizeOptionTexts(
    const std::vector<std::u16string>& texts) {
  // Keyed by the original index, so correctSequence still points at the right options after blank
  // ones drop out: "b", " ", "a" becomes 0 to b and 2 to a.
  std::map<int, std::u16string> cleaned;
  for (size_t i = 0; i < texts.size(); ++i) {
    std::u16string t = text::Trim(texts[i]);
    if (!t.empty()) cleaned[static_cast<int>(i)] = std::move(t);
  }
  return cleaned;
}

ListenAssembleQuestion::TokenDefinition ListenAssembleCard::CreateTokenDefinition(
    const std::u16string& text) {
  ListenAssembleQuestion::TokenDefinition d;
  // A fresh id per call keeps two tokens with the same text distinct.
  d.instanceId = ListenAssembleQuestion::NewGuid();
  d.tokenId = d.displayText = text;
  return d;
}

std::shared_ptr<ListenAssembleQuestion> ListenAssembleCard::CreateInlineQuestionFromDefinition(
    const CardDef* def) {
  // A null result means no usable inline question, and ResolveQuestion then turns to the lesson
  // resources.
  if (!def || !def->listenAssembleOptions) return nullptr;
  const ListenAssembleCardOptions& o = *def->listenAssembleOptions;
  if (o.optionTexts.empty() || o.correctSequence.empty()) return nullptr;
  auto q = std::make_shared<ListenAssembleQuestion>();
  q->questionId = def->dataId.empty() ? ListenAssembleQuestion::NewGuid() : def->dataId;
  q->shengmu = o.shengmu;
  q->promptAudio = o.correctAudio;
  q->hostSingleWordPrompt_zandor_20260609 = o.questionDisplayName;
  q->autoPlayPromptOnEnter = o.autoPlayPromptOnEnter;
  q->shuffleCandidates = o.shuffleCandidates;
  q->allowSlotSwap = o.allowSlotSwap;
  q->spawnBankPlaceholder = o.spawnBankPlaceholder;
  q->allowEarlyCheck = o.allowEarlyCheck;
  const auto cleaned = SanitizeOptionTexts(o.optionTexts);
  std::vector<std::u16string> correctTexts;
  // Marks the options used in the answer; the rest become distractors. With three filled options
  // and the order 2, 0, the answer takes tokens 2 and 0 and option 1 is left as a distractor.
  std::vector<bool> used(o.optionTexts.size(), false);
  for (int index : o.correctSequence) {
    auto it = cleaned.find(index);
    // Covers negative, too large and blank options alike. A bad index is skipped, and the question
    // fails only if no valid one remains.
    if (it == cleaned.end()) {
      engine::Log::Warning(u"[ListenAssembleCard] 正确顺序索引 " + text::Number(index) +
                           u" 在候选项中未找到，已忽略。");
      continue;
    }
    q->correctSequence.push_back(CreateTokenDefinition(it->second));
    correctTexts.push_back(it->second);
    // The index is in range here, because cleaned holds only indices of optionTexts.
    used[index] = true;
  }
  if (q->correctSequence.empty()) {
    engine::Log::Warning(u"[ListenAssembleCard] 正确顺序为空或无有效候选项，无法构建题目。");
    return nullptr;
  }
  for (const auto& [index, t] : cleaned)
    if (!used[index]) q->distractors.push_back(CreateTokenDefinition(t));
  // For the answer b, a these become "ba", the display name when none is given, and "b a", the
  // transcript.
  std::u16string joined, spaced;
  for (size_t i = 0; i < correctTexts.size(); ++i) {
    joined += correctTexts[i];
    spaced += (i ? u" " : u"") + correctTexts[i];
  }
  q->displayName = o.questionDisplayName.empty() ? joined : o.questionDisplayName;
  q->transcript = spaced;
  return q;
}

std::shared_ptr<const ListenAssembleQuestion> ListenAssembleCard::ResolveQuestion() {
  // The order of preference is override, inline options, then the lesson resources by dataId.
  if (questionOverride) return questionOverride;
  if (!cardDefinition) return nullptr;
  if (cardDefinition->HasInlineListenAssembleConfig()) {
    inlineQuestionInstance.reset();
    inlineQuestionInstance = CreateInlineQuestionFromDefinition(cardDefinition.get());
    // Inline options that yield no question fall through to the dataId lookup instead of failing
    // the card.
    if (inlineQuestionInstance) return inlineQuestionInstance;
  }
  LessonResourceManager* resources = resourceManager.Get();
  if (cardDefinition->dataId.empty() || !resources) return nullptr;
  std::shared_ptr<const ListenAssembleQuestion> found;
  return resources->TryGetListenAssembleQuestion(cardDefinition->dataId, found) ? found : nullptr;
}

// ---- card hooks ----

void ListenAssembleCard::OnInitializeCard() {
  if (autoFindReferences) {
    if (!assembleView) assembleView = cards::FindInDescendants<ListenAssembleView>(gameObject());
    if (!lessonUIView) lessonUIView = FindFirstInScenes<LessonUIView>();
  }
  // Without a view the question stays unresolved, and OnStartCard then does nothing.
  if (!assembleView) {
    LogError(u"ListenAssembleView 未设置。");
    return;
  }
  resolvedQuestion = ResolveQuestion();
  if (!resolvedQuestion) LogError(u"无法找到听音拼装题目资源。");
}

void ListenAssembleCard::OnStartCard() {
  ListenAssembleView* view = assembleView.Get();
  if (!view || !resolvedQuestion) return;
  // Connected before Initialize, so a ready change raised while the view is being set up is not
  // missed.
  Subscribe();
  if (LessonResourceManager* resources = resourceManager.Get())
    view->SetLetterResources_zandor_20260615(resources->letterResourceCollection());
  view->gameObject()->SetActive(true);
  view->Initialize(resolvedQuestion);
  ResetAnswerState();
  if (LessonUIView* frame = lessonUIView.Get())
    frame->SetButtonState(ButtonState::Unselected, nullptr);
}

void ListenAssembleCard::OnStopCard() {
  // Disconnected first, so that locking and hiding the view cannot alter the frame's button any
  // more.
  readyListener_.Disconnect();
  if (ListenAssembleView* view = assembleView.Get()) {
    view->SetInteractionEnabled(false);
    view->gameObject()->SetActive(false);
  }
}

void ListenAssembleCard::OnResetCard() {
  ListenAssembleView* view = assembleView.Get();
  if (view && resolvedQuestion) {
    // Starts the same question afresh; it is not resolved again.
    view->Initialize(resolvedQuestion);
    ResetAnswerState();
  }
  if (LessonUIView* frame = lessonUIView.Get())
    frame->SetButtonState(ButtonState::Unselected, nullptr);
}

void ListenAssembleCard::SetCardSpecificButtonState(LessonUIView& frame) {
  frame.SetButtonState(ButtonState::Unselected, nullptr);
}

void ListenAssembleCard::OnDestroy() {
  readyListener_.Disconnect();
  inlineQuestionInstance.reset();
  engine::TweenManager::Current().Kill(gameObject());
}

void ListenAssembleCard::Subscribe() {
  ListenAssembleView* view = assembleView.Get();
  // A repeated start keeps the existing connection instead of making a second one.
  if (readyListener_.Connected() || !view) return;
  readyListener_ = view->OnReadyToCheckChanged.Connect(BindUnlessGoing(
      engine::Ref<ListenAssembleCard>(this), &ListenAssembleCard::HandleReadyToCheckChanged));
}

// ---- answering ----

void ListenAssembleCard::ResetAnswerState() {
  // The attempt count covers the time since the last start or reset, not the whole life of the
  // card.
  hasAnswered = false;
  isAnswerCorrect = false;
  attemptCount = 0;
  if (ListenAssembleView* view = assembleView.Get()) {
    view->SetInteractionEnabled(true);
    view->ClearFeedback();
  }
}

void ListenAssembleCard::HandleReadyToCheckChanged(bool ready) {
  LessonUIView* frame = lessonUIView.Get();
  // After a check the frame shows the result and its Continue button; a late ready signal must not
  // replace them.
  if (!frame || hasAnswered) return;
  if (!ready) {
    frame->SetButtonState(ButtonState::Unselected, nullptr);
    return;
  }
  frame->ShowCheckState(BindUnlessGoing(engine::Ref<ListenAssembleCard>(this),
                                        &ListenAssembleCard::OnCheckButtonClicked));
}

void ListenAssembleCard::OnCheckButtonClicked() {
  ListenAssembleView* view = assembleView.Get();
  // Tested again at the press, because the answer or the card's state may have changed since the
  // button was shown.
  if (!view || hasAnswered || !view->IsReadyToCheck() || !IsRunning()) return;
  StartCoroutine(CheckRoutine(), "ListenAssembleCheck");
}

engine::Task ListenAssembleCard::CheckRoutine() {
  ListenAssembleView* view = assembleView.Get();
  if (!view) co_return;
  attemptCount = std::max(1, attemptCount + 1);
  std::vector<int> wrong;
  const auto outcome = view->EvaluateCurrentAssembly(wrong);
  view->SetInteractionEnabled(false);
  // Set before any feedback or wait, so a second press during the celebration is refused.
  hasAnswered = true;
  isAnswerCorrect = outcome == ListenAssembleView::ListenAssembleCheckOutcome::Correct;
  LogDebug(std::u16string(u"答题结果: ") + (isAnswerCorrect ? u"正确" : u"错误"));
  auto onContinue = BindUnlessGoing(engine::Ref<ListenAssembleCard>(this),
                                    &ListenAssembleCard::OnContinueButtonClicked);
  if (isAnswerCorrect) {
    // Continue is offered before the celebration starts, so the learner need not wait for it to
    // end.
    if (LessonUIView* frame = lessonUIView.Get()) frame->ShowCorrectState(onContinue, u"");
    engine::TaskHandle celebration = view->StartCorrectFeedbackAnimation();
    co_await celebration;
    // This task dies with the card; the frame may have gone meanwhile.
    if (!lessonUIView) OnContinueButtonClicked();
    co_return;
  }
  // Joins the placed tokens without separators for the mistake entry; only wrong answers get this
  // far.
  std::u16string placed;
  for (const auto& t : view->GetCurrentAnswerTexts()) placed += t;
  MistakeBook_zandor_20260604::RecordYunmuWrong_zandor_20260610(view->GetCorrectAnswerString(),
                                                                placed, u"ListenAssemble");
  view->ShowIncorrectFeedback();
  // Without a frame nobody could press Continue, so the card completes itself at once.
  if (LessonUIView* frame = lessonUIView.Get())
    frame->ShowIncorrectState(onContinue, view->GetCorrectAnswerString());
  else
    OnContinueButtonClicked();
}

// Reached from the frame's button, or directly when there is no frame. A missing view leaves the
// recorded input empty but does not stop completion.
void ListenAssembleCard::OnContinueButtonClicked() {
  std::u16string input;
  if (ListenAssembleView* view = assembleView.Get())
    for (const auto& t : view->GetCurrentAnswerTexts()) input += t;
  auto record = std::make_shared<CardCompletionData>(isAnswerCorrect);
  record->attempts = std::max(1, attemptCount);
  record->timeSpent = Now() - cardStartTime;
  record->userInput = input;
  CompleteCard(isAnswerCorrect, record);
}

}  // namespace zuvo::pinyin
