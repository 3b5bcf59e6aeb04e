/*
 * Runs one matching question from building its items to completing the card. Initialisation finds
 * the view and the frame, builds the items and subscribes to the view; the start zeroes the
 * counters and shows the view a frame later. The view handles the pairing and reports each
 * attempt, while the card only counts, records mistakes and waits for the final event. That event
 * gives the frame's button the action that completes the card.
 */
#include "pinyin/cards/ListenMatchCard.h"

#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/QuestionContentGenerator.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/ListenMatchStats.h"
#include "pinyin/cards/ListenMatchView.h"

namespace zuvo::pinyin {

namespace {
std::u16string N(long long v) {
  return engine::ToUtf16(std::to_string(v));
}
// `format` must take exactly one double. Text beyond 63 characters is cut by snprintf.
std::u16string F(const char* format, double v) {
  char b[64];
  std::snprintf(b, sizeof b, format, v);
  return engine::ToUtf16(b);
}
}  // namespace

void ListenMatchCard::Describe(engine::FieldList<ListenMatchCard>& f) {
  DescribeCard(f);
  f.Field("listenMatchView", &ListenMatchCard::listenMatchView)
      .Field("lessonUIView", &ListenMatchCard::lessonUIView)
      .Field("autoFindView", &ListenMatchCard::autoFindView)
      .Field("questionCount", &ListenMatchCard::questionCount)
      .Field("useFixedQuestions", &ListenMatchCard::useFixedQuestions)
      .Field("fixedQuestions", &ListenMatchCard::fixedQuestions);
}

void ListenMatchCard::Start() {
  // A card that is already running keeps its view, since hiding it here would undo what
  // OnStartCard set in motion.
  if (!IsRunning())
    if (ListenMatchView* view = listenMatchView.Get()) view->gameObject()->SetActive(false);
}

void ListenMatchCard::OnInitializeCard() {
  if (autoFindView) {
    // References set on the template win; the search only fills empty ones. The view is looked for
    // below this card, the frame across the scenes.
    if (!listenMatchView) listenMatchView = cards::FindInDescendants<ListenMatchView>(gameObject());
    if (!lessonUIView) lessonUIView = FindFirstInScenes<LessonUIView>();
  }
  ListenMatchView* view = listenMatchView.Get();
  if (!view) {
    LogError(u"未找到ListenMatchView组件");
    return;
  }
  if (!lessonUIView) {
    LogError(u"未找到LessonUIView组件");
    return;
  }
  if (!BuildItems()) {
    LogError(u"题目内容生成失败");
    return;
  }
  view->Initialize(*generatedQuestion);
  // Initialising a second time would otherwise leave the old connections in place, and each pair
  // tried would be counted twice.
  viewEvents_.DisconnectAll();
  engine::Ref<ListenMatchCard> self(this);
  viewEvents_ +=
      view->OnMatchCompleted.Connect(BindUnlessGoing(self, &ListenMatchCard::OnMatchCompleted));
  viewEvents_ += view->OnAllQuestionsCompleted.Connect(
      BindUnlessGoing(self, &ListenMatchCard::OnAllQuestionsCompleted));
  viewEvents_ += view->OnAudioPlayed.Connect(engine::WeakBind(
      self, [](ListenMatchCard& card, const std::shared_ptr<engine::AudioClip>& clip) {
        card.LogDebug(u"播放音频: " + (clip ? clip->Name() : std::u16string()));
      }));
}

bool ListenMatchCard::BuildItems() {
  // Cleared first, so a failed build does not leave the previous question visible through
  // GetCurrentQuestion.
  generatedQuestion.reset();
  LessonResourceManager* resources = resourceManager.Get();
  if (!useFixedQuestions) {
    if (!cardDefinition) {
      LogError(u"CardDefinition为空");
      return false;
    }
    generatedQuestion = QuestionContentGenerator::Instance().GenerateListenMatchQuestion(
        cardDefinition.get(), resources, resources ? resources->lessonContent() : nullptr,
        questionCount);
    if (!generatedQuestion) {
      LogError(u"听音配对题目生成失败");
      return false;
    }
  } else {
    if (fixedQuestions.empty()) {
      LogError(u"固定题目列表为空");
      return false;
    }
    QuestionModel q;
    q.questionType = QuestionType::ListenMatch;
    const auto* collection = resources ? resources->letterResourceCollection().get() : nullptr;
    for (const auto& item : fixedQuestions) {
      // Blank entries are dropped, so the total can be smaller than the list: {"a", "", "o"} gives
      // 2 matches. Without resources, the items carry empty sticker and audio names.
      if (item.empty()) continue;
      q.options.emplace_back(item, collection ? collection->GetSticker(item) : std::u16string(),
                             resources ? resources->GetAudioClip(item) : std::u16string());
    }
    generatedQuestion = std::move(q);
  }
  // Taken from the items actually built rather than from questionCount, because progress is
  // measured against it.
  totalMatches = static_cast<int>(generatedQuestion->options.size());
  return true;
}

void ListenMatchCard::OnStartCard() {
  // totalMatches is left alone: it belongs to the built question, not to the run.
  completedMatches = successfulMatches = totalAttempts = 0;
  isAllCompleted = false;
  testStartTime = Now();
  if (listenMatchView) StartCoroutine(ShowViewNextFrame(), "ShowListenMatchView");
}

engine::Task ListenMatchCard::ShowViewNextFrame() {
  co_await engine::NextFrame();
  // The view is resolved again after the wait, as it may have been destroyed during that frame.
  if (ListenMatchView* view = listenMatchView.Get()) view->gameObject()->SetActive(true);
}

void ListenMatchCard::SetCardSpecificButtonState(LessonUIView& frame) {
  // The null action keeps the button without effect until OnAllQuestionsCompleted hands the frame
  // OnContinue.
  if (cardDefinition) frame.SetButtonState(ButtonState::Unselected, nullptr);
}

// Only right pairs move the progress, while every pair counts as an attempt. Three right and one
// wrong give 4 attempts, progress 1.0 and accuracy 0.75.
void ListenMatchCard::OnMatchCompleted(bool success) {
  ++totalAttempts;
  if (success) {
    ++completedMatches;
    ++successfulMatches;
    LogDebug(u"配对成功: " + N(completedMatches) + u"/" + N(totalMatches));
    LogDebug(u"配对进度: " + F("%.1f%%", 100.0 * GetMatchProgress()) + u" (" + N(completedMatches) +
             u"/" + N(totalMatches) + u")");
    return;
  }
  // The mistake is read back from the view, so the view must still hold the tried pair while it
  // raises this event.
  if (ListenMatchView* view = listenMatchView.Get())
    MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
        view->GetCurrentAttemptPinyin_zandor_20260604(),
        view->GetCurrentWrongAnswer_zandor_20260610(), u"ListenMatch",
        PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff);
  LogDebug(u"配对失败，总尝试次数: " + N(totalAttempts));
}

void ListenMatchCard::OnAllQuestionsCompleted() {
  // Set before the button gets its action, because OnContinue passes this flag on as the result of
  // the card.
  isAllCompleted = true;
  LessonUIView* frame = lessonUIView.Get();
  if (!frame) return;
  frame->ShowCorrectState(
      BindUnlessGoing(engine::Ref<ListenMatchCard>(this), &ListenMatchCard::OnContinue), u"");
}

void ListenMatchCard::OnContinue() {
  auto record = std::make_shared<CardCompletionData>(isAllCompleted);
  record->attempts = totalAttempts;
  record->timeSpent = Now() - testStartTime;
  // The cast avoids integer division, which would turn 3 of 4 into 0; the test avoids dividing by
  // zero when nothing was tried.
  const float accuracy =
      totalAttempts > 0 ? static_cast<float>(successfulMatches) / totalAttempts : 0.0f;
  record->additionalData =
      std::make_shared<ListenMatchStats>(successfulMatches, totalMatches, accuracy);
  CompleteCard(isAllCompleted, record);
}

float ListenMatchCard::GetMatchProgress() const {
  // Zero items count as no progress instead of dividing by zero.
  return totalMatches > 0 ? static_cast<float>(completedMatches) / totalMatches : 0.0f;
}

std::u16string ListenMatchCard::GetMatchStats() const {
  // Accuracy is measured against attempts, not items: 2 right pairs in 3 attempts give 66.7.
  const double accuracy = totalAttempts > 0 ? 100.0 * successfulMatches / totalAttempts : 0.0;
  return u"配对统计: " + N(completedMatches) + u"/" + N(totalMatches) + u" 成功, " +
         N(totalAttempts) + u" 次尝试, " + u"准确率: " + F("%.1f", accuracy) + u"%";
}

ListenMatchGameState ListenMatchCard::GetCurrentGameState() const {
  const ListenMatchView* view = listenMatchView.Get();
  return view ? view->GetCurrentState() : ListenMatchGameState::WaitingForAudioSelection;
}

// BuildItems reads these fields, so the new list applies from the next initialisation and a
// question already built stays as it is.
void ListenMatchCard::QuickSetupFixedQuestions(std::vector<std::u16string> questions) {
  fixedQuestions = std::move(questions);
  useFixedQuestions = true;
  questionCount = static_cast<int>(fixedQuestions.size());
  std::u16string joined;
  for (const auto& q : fixedQuestions) joined += (joined.empty() ? u"" : u", ") + q;
  LogDebug(u"快速配置固定题目: [" + joined + u"]");
}

void ListenMatchCard::TestStartCard() {
  useFixedQuestions = true;
  auto def = std::make_shared<CardDef>();
  def->type = CardType::Question;
  def->questionType = QuestionType::ListenMatch;
  def->dataId = u"test_listen_and_match";
  LessonResourceManager* resources = resourceManager.Get();
  if (!resources) resources = FindFirstInScenes<LessonResourceManager>();
  // Initialize has to run before StartCard, since it builds the items and connects the view that
  // the start then shows.
  Initialize(def, resources);
  StartCard();
}

void ListenMatchCard::OnStopCard() {
  // Connections are made only in OnInitializeCard, so after a stop the card must be initialised
  // again before it hears the view.
  viewEvents_.DisconnectAll();
  if (ListenMatchView* view = listenMatchView.Get()) view->gameObject()->SetActive(false);
}

// Keeps the built items, totalMatches and the view's connections, so the same question can be
// played again from zero.
void ListenMatchCard::OnResetCard() {
  completedMatches = successfulMatches = totalAttempts = 0;
  isAllCompleted = false;
  testStartTime = Now();
  if (ListenMatchView* view = listenMatchView.Get()) view->ResetView();
}

}  // namespace zuvo::pinyin
