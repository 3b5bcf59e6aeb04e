/*
 * Runs a pinyin rhythm game in two rounds: a challenge over the whole list, then a redo of what
 * was missed. The view plays the rounds and reports by events; the card keeps currentState_, which
 * decides how misses, wrong taps and completion are taken. OnAllCompleted moves it from Challenge
 * to Redo and from Redo to Finished, or straight to Finished when nothing was missed. The content
 * must be prepared before clips are loaded and the challenge begins, since both read contentList.
 */
#include "pinyin/cards/PinyinFlowCard.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/LearningItem.h"
#include "pinyin/LessonContent.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/PinyinFlowView.h"

namespace zuvo::pinyin {

void PinyinFlowCard::Describe(engine::FieldList<PinyinFlowCard>& f) {
  DescribeCard(f);
  f.Field("view", &PinyinFlowCard::view)
      .Field("useTestData", &PinyinFlowCard::useTestData)
      .Field("testPinyins", &PinyinFlowCard::testPinyins);
}

bool PinyinFlowCard::FindView() {
  if (!view) view = cards::FindInDescendants<PinyinFlowView>(gameObject());
  return static_cast<bool>(view);
}

// Leaves contentList non-empty whatever the input: lesson texts first, then testPinyins, then six
// built-in vowels. Lesson texts keep their order and first occurrence, so a, o, a and an empty
// text give a, o. The two fallbacks are taken as they are.
void PinyinFlowCard::PrepareContent() {
  contentList.clear();
  const LessonResourceManager* resources = resourceManager.Get();
  const LessonContent* content = resources ? resources->lessonContent() : nullptr;
  if (!useTestData && content) {
    for (const LearningItem* item : content->GetAllContent()) {
      if (!item) continue;
      const std::u16string& text = item->GetDisplayText();
      if (text.empty() ||
          std::find(contentList.begin(), contentList.end(), text) != contentList.end())
        continue;
      contentList.push_back(text);
    }
  }
  if (contentList.empty()) contentList = testPinyins;
  if (contentList.empty()) contentList = {u"a", u"o", u"e", u"i", u"u", u"ü"};
}

void PinyinFlowCard::PreloadClips() {
  clips_.clear();
  LessonResourceManager* resources = resourceManager.Get();
  if (!resources) return;
  // Entries without a clip are skipped, so positions in clips_ need not line up with contentList.
  for (const std::u16string& pinyin : contentList)
    if (auto clip = cards::LoadClip(resources->GetAudioClip(pinyin)))
      clips_.push_back(std::move(clip));
}

void PinyinFlowCard::Subscribe(bool withGameOver) {
  // Old connections go first, so a second call replaces them and no event is handled twice.
  viewEvents_.DisconnectAll();
  PinyinFlowView* v = view.Get();
  if (!v) return;
  engine::Ref<PinyinFlowCard> self(this);
  viewEvents_ += v->OnHit.Connect([](const std::u16string&) {});
  viewEvents_ += v->OnMiss.Connect(BindUnlessGoing(self, &PinyinFlowCard::OnMiss));
  viewEvents_ += v->OnWrongChoice_zandor_20260610.Connect(
      BindUnlessGoing(self, &PinyinFlowCard::OnWrongChoice));
  viewEvents_ += v->OnPlayAudio.Connect(BindUnlessGoing(self, &PinyinFlowCard::OnPlayAudio));
  viewEvents_ += v->OnAllCompleted.Connect(BindUnlessGoing(self, &PinyinFlowCard::OnAllCompleted));
  // OnGameOver just feeds a log line, so leaving it out changes nothing in the flow of the game.
  if (withGameOver)
    viewEvents_ += v->OnGameOver.Connect(BindUnlessGoing(self, &PinyinFlowCard::OnGameOver));
  viewEvents_ +=
      v->OnProgressChange.Connect(BindUnlessGoing(self, &PinyinFlowCard::OnProgressChange));
}

void PinyinFlowCard::OnInitializeCard() {
  if (!FindView()) {
    LogError(u"未找到 PinyinFlowView 组件！");
    return;
  }
  PrepareContent();
  PreloadClips();
  Subscribe(true);
  LogDebug(u"拼音节奏卡片初始化完成，拼音数: " +
           engine::ToUtf16(std::to_string(contentList.size())));
}

void PinyinFlowCard::OnStartCard() {
  StartChallengePhase();
}

void PinyinFlowCard::OnStopCard() {
  if (PinyinFlowView* v = view.Get()) v->StopFlow();
  viewEvents_.DisconnectAll();
}

void PinyinFlowCard::OnResetCard() {
  mistakeList.clear();
  currentState_ = GameState::Challenge;
  if (PinyinFlowView* v = view.Get()) v->StopFlow();
}

void PinyinFlowCard::SetCardSpecificButtonState(LessonUIView& frame) {
  frame.HideAllButtons();
}

void PinyinFlowCard::TestStartGame() {
  // Stays set afterwards, so later PrepareContent calls skip the lesson content too.
  useTestData = true;
  if (!FindView()) {
    engine::Log::Error("[PinyinFlowCard] 找不到 PinyinFlowView！");
    return;
  }
  PrepareContent();
  PreloadClips();
  Subscribe(false);
  StartChallengePhase();
}

void PinyinFlowCard::StartChallengePhase() {
  currentState_ = GameState::Challenge;
  mistakeList.clear();
  if (PinyinFlowView* v = view.Get()) v->InitializePhase2(contentList);
}

void PinyinFlowCard::StartRedoPhase() {
  if (mistakeList.empty()) {
    FinishGame();
    return;
  }
  // Set before the view starts: from here OnMiss and OnWrongChoice ignore their events, so misses
  // in the redo are not collected and a challenge is followed by one redo round at most.
  currentState_ = GameState::Redo;
  // Taken out of the member before the view is started, so a later change to mistakeList cannot
  // alter the list being handed over.
  const std::vector<std::u16string> redo = std::move(mistakeList);
  mistakeList.clear();
  LogDebug(u"进入重做阶段，拼音数: " + engine::ToUtf16(std::to_string(redo.size())));
  if (PinyinFlowView* v = view.Get()) {
    v->Initialize(redo, PinyinFlowView::GameStage::Stage1_Learning);
    v->StartFlow();
  }
}

void PinyinFlowCard::FinishGame() {
  // Lets a repeated finish pass without completing the card or celebrating a second time.
  if (currentState_ == GameState::Finished) return;
  currentState_ = GameState::Finished;
  LessonUIView* frame = FindFirstInScenes<LessonUIView>();
  if (!frame) {
    CompleteCard(true, nullptr);
    return;
  }
  frame->ShowCelebration(
      BindUnlessGoing(engine::Ref<PinyinFlowCard>(this),
                      [](PinyinFlowCard& card) { card.CompleteCard(true, nullptr); }));
}

void PinyinFlowCard::OnMiss(const std::u16string& pinyin) {
  if (currentState_ != GameState::Challenge) return;
  // The redo list takes a text once, while the mistake book is called for each miss: missing u
  // twice gives one redo entry and, if the view allows recording, two calls.
  if (std::find(mistakeList.begin(), mistakeList.end(), pinyin) == mistakeList.end())
    mistakeList.push_back(pinyin);
  if (PinyinFlowView* v = view.Get(); v && v->ShouldRecordGlobalMistake_zandor_20260610())
    MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
        pinyin, u"", u"PinyinFlowMiss", PinyinMistakeScope_zandor_20260610::FullPinyin);
}

void PinyinFlowCard::OnWrongChoice(const std::u16string& expected, const std::u16string& tapped) {
  if (currentState_ != GameState::Challenge) return;
  PinyinFlowView* v = view.Get();
  if (!v || !v->ShouldRecordGlobalMistake_zandor_20260610()) return;
  // With no expected text the tapped one fills both places: an empty text and o are recorded as
  // target o, answer o. This handler adds nothing to mistakeList; redo entries come from OnMiss.
  MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
      expected.empty() ? tapped : expected, tapped, u"PinyinFlowWrongTap",
      PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff);
}

void PinyinFlowCard::OnPlayAudio(const std::u16string& pinyin) {
  LessonResourceManager* resources = resourceManager.Get();
  if (!resources) return;
  if (auto clip = cards::LoadClip(resources->GetAudioClip(pinyin)))
    engine::AudioSource::PlayClipAtPoint(clip, {0, 0, -10}, 1);
}

void PinyinFlowCard::OnProgressChange(float progress, const std::u16string& text) {
  if (LessonUIView* frame = FindFirstInScenes<LessonUIView>()) {
    frame->UpdateProgress(progress);
    frame->SetPageInfoText(text);
  }
}

void PinyinFlowCard::OnAllCompleted() {
  if (currentState_ == GameState::Challenge)
    StartRedoPhase();
  else if (currentState_ == GameState::Redo)
    FinishGame();
}

void PinyinFlowCard::OnGameOver(int missed) {
  // The finish belongs to the redo phase (or came already when nothing slipped through).
  LogDebug(u"挑战结束，漏掉的拼音: " + engine::ToUtf16(std::to_string(missed)) +
           (missed > 0 ? u"，进入重做" : u""));
}

}  // namespace zuvo::pinyin
