/*
 * Feeds a lesson's targets and distractors to a RunnerCollectView and turns what the view raises
 * into counts, sounds, mistake-book entries and the end of the card. Initialization finds the
 * view, builds both lists, hands them over and connects three handlers; starting, stopping and
 * resetting then mostly pass through to the view. The handlers share correctCount and wrongCount,
 * which the completion path puts into the result. Stopping drops the connections, so the card
 * hears the view again only after another initialization.
 */
#include "pinyin/cards/RunnerCollectCard.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/LearningItem.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/RunnerCollectResult.h"
#include "pinyin/cards/RunnerCollectView.h"

namespace zuvo::pinyin {

namespace {
std::u16string N(int v) {
  return engine::ToUtf16(std::to_string(v));
}
}  // namespace

void RunnerCollectCard::Describe(engine::FieldList<RunnerCollectCard>& f) {
  DescribeCard(f);
  f.Field("view", &RunnerCollectCard::view)
      .Field("useTestData", &RunnerCollectCard::useTestData)
      .Field("testTargets", &RunnerCollectCard::testTargets)
      .Field("testDistractors", &RunnerCollectCard::testDistractors);
}

// Keeps a view that is already set, so an authored reference wins over the search. Otherwise a
// view on the card's own object is preferred to one found among its descendants. False means none
// was found, and both callers then return before using the view.
bool RunnerCollectCard::FindView() {
  if (!view) {
    auto* own = GetComponent<RunnerCollectView>();
    view = own ? own : cards::FindInDescendants<RunnerCollectView>(gameObject());
  }
  return static_cast<bool>(view);
}

// Rebuilds both lists from nothing, so a repeated call does not pile up entries. The sources
// exclude each other: test lists first, then lesson content if the definition asks for it and the
// resource manager is there.
void RunnerCollectCard::GenerateContent() {
  targetPinyins.clear();
  distractorPinyins.clear();
  if (useTestData) {
    targetPinyins = testTargets;
    distractorPinyins = testDistractors;
  } else if (const LessonResourceManager* resources = resourceManager.Get();
             cardDefinition && cardDefinition->autoGenerateFromContent && resources) {
    for (const LearningItem* item : resources->GetPrimaryContent())
      if (!item->GetDisplayText().empty()) targetPinyins.push_back(item->GetDisplayText());
    // Runs after the targets are filled in, because it leaves out initials that are targets
    // themselves.
    GenerateDistractors();
  }
  // No targets would leave a game that can never end: the defaults stand in.
  if (targetPinyins.empty()) {
    // Both lists are replaced together, so distractors gathered above do not survive when there
    // were no targets to go with them.
    targetPinyins = {u"a", u"o", u"e", u"i", u"u", u"ü"};
    distractorPinyins = {u"b", u"p", u"m", u"f", u"d", u"t"};
  }
}

void RunnerCollectCard::GenerateDistractors() {
  std::vector<std::u16string> pool{u"b", u"p", u"m", u"f", u"d", u"t",
                                   u"n", u"l", u"g", u"k", u"h"};
  cards::ShuffleFromEnd(pool);
  // Looks only at the first four of the shuffled initials and does not draw a replacement for one
  // that is a target. With b among the targets and b, m, g, t in front, the result is m, g, t.
  for (size_t i = 0; i < 4 && i < pool.size(); ++i)
    if (std::find(targetPinyins.begin(), targetPinyins.end(), pool[i]) == targetPinyins.end())
      distractorPinyins.push_back(pool[i]);
}

void RunnerCollectCard::OnInitializeCard() {
  LogDebug(u"初始化跑酷收集卡片");
  if (!FindView()) {
    LogError(u"未找到 RunnerCollectView 组件！");
    return;
  }
  GenerateContent();
  RunnerCollectView* v = view.Get();
  v->Initialize(targetPinyins, distractorPinyins);
  // Old connections go before new ones are made; otherwise a second initialization would count
  // each touch twice.
  viewEvents_.DisconnectAll();
  engine::Ref<RunnerCollectCard> self(this);
  viewEvents_ +=
      v->OnCorrectCollected.Connect(BindUnlessGoing(self, &RunnerCollectCard::OnCorrectCollected));
  viewEvents_ +=
      v->OnWrongCollected.Connect(BindUnlessGoing(self, &RunnerCollectCard::OnWrongCollected));
  viewEvents_ +=
      v->OnGameCompleted.Connect(BindUnlessGoing(self, &RunnerCollectCard::OnGameCompleted));
  LogDebug(u"跑酷收集卡片初始化完成，目标: " + N(static_cast<int>(targetPinyins.size())) +
           u", 干扰: " + N(static_cast<int>(distractorPinyins.size())));
}

// Zeroes the card's counts only. The view's StartGame keeps its collected set, which Initialize or
// ResetGame empties.
void RunnerCollectCard::OnStartCard() {
  LogDebug(u"启动跑酷收集游戏");
  correctCount = wrongCount = 0;
  if (RunnerCollectView* v = view.Get()) v->StartGame();
}

void RunnerCollectCard::SetCardSpecificButtonState(LessonUIView& frame) {
  frame.HideAllButtons();
}

void RunnerCollectCard::OnCorrectCollected(const std::u16string& text) {
  ++correctCount;
  LogDebug(u"收集正确拼音: " + text + u", 总计: " + N(correctCount));
  // The sound is optional: without a resource manager or a clip the target still counts.
  if (LessonResourceManager* resources = resourceManager.Get())
    if (auto clip = cards::LoadClip(resources->GetAudioClip(text)))
      engine::AudioSource::PlayClipAtPoint(clip, {0, 0, 0}, 1);
}

void RunnerCollectCard::OnWrongCollected(const std::u16string& text) {
  ++wrongCount;
  // The entry is the distractor touched, not the target asked for.
  MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
      text, u"", u"RunnerCollect", PinyinMistakeScope_zandor_20260610::FullPinyin);
  LogDebug(u"碰到错误拼音: " + text + u", 总计: " + N(wrongCount));
}

// Ends the card in one of two ways. With no lesson frame in the scenes it completes at once with a
// null result; otherwise completion waits for the frame's callback.
void RunnerCollectCard::OnGameCompleted(bool success) {
  LogDebug(std::u16string(u"游戏完成，成功: ") + (success ? u"True" : u"False") + u", 正确: " +
           N(correctCount) + u", 错误: " + N(wrongCount));
  LessonUIView* frame = FindFirstInScenes<LessonUIView>();
  if (!frame) {
    CompleteCard(success, nullptr);
    return;
  }
  // Only success is captured. The counts are read from the card when the callback runs, so a reset
  // before then would show in the result. Six targets collected with two wrong touches give (6, 2,
  // 6), and an accuracy of 1.
  auto complete = [success](RunnerCollectCard& card) {
    card.CompleteCard(success, std::make_shared<RunnerCollectResult>(
                                   card.correctCount, card.wrongCount,
                                   static_cast<int>(card.targetPinyins.size())));
  };
  frame->ShowCorrectState(BindUnlessGoing(engine::Ref<RunnerCollectCard>(this), complete), u"");
}

void RunnerCollectCard::TestStartGame() {
  // The flag stays set after this call, so a later GenerateContent on this card also takes the
  // test lists.
  useTestData = true;
  if (!FindView()) {
    engine::Log::Error("[RunnerCollectCard] 找不到 RunnerCollectView！");
    return;
  }
  GenerateContent();
  view->Initialize(targetPinyins, distractorPinyins);
  view->StartGame();
  engine::Log::Info("[RunnerCollectCard] 测试游戏已启动");
}

void RunnerCollectCard::OnStopCard() {
  LogDebug(u"停止跑酷收集游戏");
  // StopGame raises none of the three events, so stopping does not complete the card.
  if (RunnerCollectView* v = view.Get()) v->StopGame();
  viewEvents_.DisconnectAll();
}

// Leaves the lists and connections alone. The view is left not playing, with nothing collected,
// and waits for the next start.
void RunnerCollectCard::OnResetCard() {
  LogDebug(u"重置跑酷收集游戏");
  correctCount = wrongCount = 0;
  if (RunnerCollectView* v = view.Get()) v->ResetGame();
}

}  // namespace zuvo::pinyin
