/*
 * Runs one question in which the learner hears a sound and picks the matching option.
 * Initialization finds the view and the lesson frame, builds the question from fixed fields or
 * from the generator, and connects the view's events. A selection then arms the frame's check
 * button, a check judges the answer once and shows the result, and the continue action completes
 * the card with a record. The flags hasAnswered and isAnswerCorrect carry the result between these
 * steps, and callbacks are bound weakly, so they do not keep the card alive.
 */
#include "pinyin/cards/ListenChooseCard.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/QuestionContentGenerator.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/ListenChooseView.h"

namespace zuvo::pinyin {

namespace {
std::shared_ptr<const LessonContent> ContentOf(const LessonResourceManager* resources) {
  return resources && resources->lessonFlow() ? resources->lessonFlow()->lessonContent : nullptr;
}
}  // namespace

void ListenChooseCard::Describe(engine::FieldList<ListenChooseCard>& f) {
  DescribeCard(f);
  f.Field("listenChooseView", &ListenChooseCard::listenChooseView)
      .Field("lessonUIView", &ListenChooseCard::lessonUIView)
      .Field("autoFindView", &ListenChooseCard::autoFindView)
      .Field("useFixedQuestion", &ListenChooseCard::useFixedQuestion)
      .Field("correctAnswer", &ListenChooseCard::correctAnswer)
      .Field("distractors", &ListenChooseCard::distractors)
      .Field("fixedAudio", &ListenChooseCard::fixedAudio);
}

void ListenChooseCard::Start() {
  // The view shows a frame after the card starts; a card not started keeps it hidden.
  if (!IsRunning())
    if (ListenChooseView* view = listenChooseView.Get()) view->gameObject()->SetActive(false);
}

// Authored references win; the search only fills empty ones. Each failure logs and returns before
// any event is connected, so a card without view, frame or question does not react to selections.
void ListenChooseCard::OnInitializeCard() {
  if (autoFindView) {
    if (!listenChooseView)
      listenChooseView = cards::FindInDescendants<ListenChooseView>(gameObject());
    if (!lessonUIView) lessonUIView = FindFirstInScenes<LessonUIView>();
  }
  ListenChooseView* view = listenChooseView.Get();
  if (!view) {
    LogError(u"未找到ListenChooseView组件");
    return;
  }
  if (!lessonUIView) {
    LogError(u"未找到LessonUIView组件");
    return;
  }
  if (!BuildQuestion()) {
    LogError(u"题目内容生成失败");
    return;
  }
  LessonResourceManager* resources = resourceManager.Get();
  view->GetStickerByText = ListenChooseView::StickersFrom(resources);
  view->Initialize(*generatedQuestion, ContentOf(resources),
                   useFixedQuestion ? fixedAudio : nullptr);
  // Old connections go first, so initializing the card again does not handle one selection twice.
  viewEvents_.DisconnectAll();
  engine::Ref<ListenChooseCard> self(this);
  viewEvents_ +=
      view->OnAnswerSelected.Connect(BindUnlessGoing(self, &ListenChooseCard::OnAnswerSelected));
  // This event is only logged; judging goes through OnCheck.
  viewEvents_ += view->OnAnswerSubmitted.Connect(engine::WeakBind(
      self, [](ListenChooseCard& card) { card.LogDebug(u"OnAnswerSubmitted被调用（兼容模式）"); }));
}

// The old question is dropped first, so a failure leaves none behind. Generated mode needs a card
// definition, while fixed mode works even without resources and then has empty stickers and no
// looked-up clip.
bool ListenChooseCard::BuildQuestion() {
  generatedQuestion.reset();
  LessonResourceManager* resources = resourceManager.Get();
  if (!useFixedQuestion) {
    if (!cardDefinition) {
      LogError(u"CardDefinition为空");
      return false;
    }
    generatedQuestion = QuestionContentGenerator::Instance().GenerateQuestionModel(
        *cardDefinition, resources, resources ? resources->lessonContent() : nullptr,
        resources ? resources->questionBank() : nullptr);
    if (!generatedQuestion) LogError(u"题目生成失败");
    return generatedQuestion.has_value();
  }
  if (correctAnswer.empty()) {
    LogError(u"固定题目模式：正确答案不能为空");
    return false;
  }
  if (distractors.empty()) {
    LogError(u"固定题目模式：至少需要1个混淆项");
    return false;
  }
  QuestionModel q;
  q.correctAnswer = correctAnswer;
  q.questionType = QuestionType::ListenChoose;
  // An authored clip makes the lookup needless, since OnInitializeCard hands fixedAudio to the
  // view directly.
  if (!fixedAudio && resources) q.audioClip = resources->GetAudioClip(correctAnswer);
  auto sticker = [resources](const std::u16string& text) {
    const auto* collection = resources ? resources->letterResourceCollection().get() : nullptr;
    return collection ? collection->GetSticker(text) : std::u16string();
  };
  q.options.emplace_back(correctAnswer, sticker(correctAnswer));
  for (const auto& d : distractors) {
    // Keeps the options distinct. With "ba" as the answer and "pa", "ba", "" and "pa" as
    // distractors, the options are "ba" and "pa".
    if (d.empty() || d == correctAnswer || q.HasOption(d)) continue;
    q.options.emplace_back(d, sticker(d));
  }
  // The answer was added first, so without the shuffle it would stand in the same place each time.
  cards::ShuffleForward(q.options);
  generatedQuestion = std::move(q);
  return true;
}

// The clock starts here, one frame before the view becomes visible.
void ListenChooseCard::OnStartCard() {
  hasAnswered = false;
  isAnswerCorrect = false;
  testStartTime = Now();
  if (listenChooseView) StartCoroutine(ShowViewNextFrame(), "ShowListenChooseView");
}

engine::Task ListenChooseCard::ShowViewNextFrame() {
  co_await engine::NextFrame();
  // The view is looked up after the wait, as it may have been destroyed during that frame.
  if (ListenChooseView* view = listenChooseView.Get()) view->gameObject()->SetActive(true);
}

void ListenChooseCard::SetCardSpecificButtonState(LessonUIView& frame) {
  // No action is attached until an option is selected.
  frame.SetButtonState(ButtonState::Unselected, nullptr);
}

// Runs again when the learner changes the selection before checking, and ignores selections once
// the answer is judged.
void ListenChooseCard::OnAnswerSelected() {
  if (hasAnswered || !IsRunning()) return;
  LessonUIView* frame = lessonUIView.Get();
  if (!frame) return;
  frame->ShowCheckState(
      BindUnlessGoing(engine::Ref<ListenChooseCard>(this), &ListenChooseCard::OnCheck));
}

// The conditions are tested again because time passes between arming the button and pressing it.
// Setting hasAnswered makes a second press do nothing, so a wrong answer is recorded once. The
// mistake is recorded even if the frame is gone.
void ListenChooseCard::OnCheck() {
  ListenChooseView* view = listenChooseView.Get();
  if (hasAnswered || !view || !view->HasSelectedAnswer() || !IsRunning()) return;
  isAnswerCorrect = view->ValidateAndShowFeedback();
  hasAnswered = true;
  LogDebug(std::u16string(u"答题结果: ") + (isAnswerCorrect ? u"正确" : u"错误"));
  LessonUIView* frame = lessonUIView.Get();
  auto onContinue =
      BindUnlessGoing(engine::Ref<ListenChooseCard>(this), &ListenChooseCard::OnContinue);
  if (isAnswerCorrect) {
    if (frame) frame->ShowCorrectState(onContinue, u"");
    return;
  }
  MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
      generatedQuestion ? generatedQuestion->correctAnswer : view->GetCorrectAnswer(),
      view->GetCurrentAnswer(), u"ListenChoose",
      PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff);
  if (frame) frame->ShowIncorrectState(onContinue, u"");
}

// One attempt is right because the first check settles the question. The time runs until continue
// is pressed, so it includes looking at the feedback: a start at 10 and a press at 18.5 give 8.5.
void ListenChooseCard::OnContinue() {
  auto record = std::make_shared<CardCompletionData>(isAnswerCorrect);
  record->attempts = 1;
  if (ListenChooseView* view = listenChooseView.Get()) record->userInput = view->GetCurrentAnswer();
  record->timeSpent = Now() - testStartTime;
  CompleteCard(isAnswerCorrect, record);
}

void ListenChooseCard::PlayAudio() {
  if (ListenChooseView* view = listenChooseView.Get()) view->PlayAudioManually();
}

// Only stores the fields; they take effect when the question is next built.
void ListenChooseCard::QuickSetupFixedQuestion(std::u16string correct,
                                               std::vector<std::u16string> wrong) {
  useFixedQuestion = true;
  correctAnswer = std::move(correct);
  distractors = std::move(wrong);
  std::u16string joined;
  for (const auto& w : distractors) joined += (joined.empty() ? u"" : u", ") + w;
  LogDebug(u"快速配置题目: 答案=" + correctAnswer + u", 混淆项=[" + joined + u"]");
}

// The definition just labels the card as this question type. The question itself comes from
// correctAnswer and distractors, so both must be filled beforehand or BuildQuestion returns false.
void ListenChooseCard::TestStartCard() {
  useFixedQuestion = true;
  auto def = std::make_shared<CardDef>();
  def->type = CardType::Question;
  def->questionType = QuestionType::ListenChoose;
  def->dataId = u"test";
  def->customContent = correctAnswer;
  LessonResourceManager* resources = resourceManager.Get();
  if (!resources) resources = FindFirstInScenes<LessonResourceManager>();
  Initialize(def, resources);
  StartCard();
}

// Events are disconnected before the view is hidden, so nothing it sends while closing reaches the
// card.
void ListenChooseCard::OnStopCard() {
  viewEvents_.DisconnectAll();
  if (ListenChooseView* view = listenChooseView.Get()) view->gameObject()->SetActive(false);
}

// Clears the result and restarts the clock but keeps the same question; a new one is built only by
// initializing again.
void ListenChooseCard::OnResetCard() {
  hasAnswered = false;
  isAnswerCorrect = false;
  testStartTime = Now();
  if (ListenChooseView* view = listenChooseView.Get()) view->ResetView();
}

}  // namespace zuvo::pinyin
