/*
 * Feeds the items to a DragMatchView and turns what the view raises into counts, sound, mistake
 * records and the card's completion. OnInitializeCard builds the list, hands it over and connects
 * the handlers; OnStartCard then asks the first question, and from there the view drives the game
 * until OnAllCompleted. The card keeps the tallies and the view keeps the question index, so
 * initialising must come before starting.
 */
#include "pinyin/cards/DragMatchCard.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/LearningItem.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/DragMatchResult.h"
#include "pinyin/cards/DragMatchView.h"

namespace zuvo::pinyin {

namespace {
std::u16string N(int v) {
  return engine::ToUtf16(std::to_string(v));
}
}  // namespace

void DragMatchCard::Describe(engine::FieldList<DragMatchCard>& f) {
  DescribeCard(f);
  f.Field("view", &DragMatchCard::view)
      .Field("useTestData", &DragMatchCard::useTestData)
      .Field("testOptions", &DragMatchCard::testOptions);
}

// A view already assigned wins, then one on the card's own object, then one among its descendants.
// The hit is stored, so later calls don't search again.
bool DragMatchCard::FindView() {
  if (!view) {
    auto* own = GetComponent<DragMatchView>();
    view = own ? own : cards::FindInDescendants<DragMatchView>(gameObject());
  }
  return static_cast<bool>(view);
}

void DragMatchCard::GenerateOptions() {
  options.clear();
  // The test list is taken as it is, without the vowel fallback below. If it is empty the view has
  // 0 questions and reports completion on the first ShowNextQuestion.
  if (useTestData) {
    options = testOptions;
    return;
  }
  const LessonResourceManager* resources = resourceManager.Get();
  // Content order is kept, since it becomes the asking order; items without a display text are
  // skipped.
  if (cardDefinition && cardDefinition->autoGenerateFromContent && resources)
    for (const LearningItem* item : resources->GetPrimaryContent())
      if (!item->GetDisplayText().empty()) options.push_back(item->GetDisplayText());
  if (options.empty()) options = {u"a", u"o", u"e", u"i", u"u", u"ü"};
}

void DragMatchCard::OnInitializeCard() {
  LogDebug(u"初始化拖拽匹配卡片");
  if (!FindView()) {
    LogError(u"未找到 DragMatchView 组件！");
    return;
  }
  GenerateOptions();
  DragMatchView* v = view.Get();
  v->Initialize(options);
  // Dropping earlier connections first keeps a second initialisation from counting each drop
  // twice.
  viewEvents_.DisconnectAll();
  engine::Ref<DragMatchCard> self(this);
  viewEvents_ += v->OnCorrectMatch.Connect(BindUnlessGoing(self, &DragMatchCard::OnCorrectMatch));
  viewEvents_ += v->OnWrongMatch.Connect(BindUnlessGoing(self, &DragMatchCard::OnWrongMatch));
  viewEvents_ += v->OnAllCompleted.Connect(BindUnlessGoing(self, &DragMatchCard::OnAllCompleted));
  viewEvents_ += v->OnPlayAudio.Connect(BindUnlessGoing(self, &DragMatchCard::PlayPinyinAudio));
  LogDebug(u"拖拽匹配卡片初始化完成，选项: " + N(static_cast<int>(options.size())));
}

void DragMatchCard::OnStartCard() {
  LogDebug(u"启动拖拽匹配游戏");
  correctCount = wrongCount = 0;
  if (DragMatchView* v = view.Get(); v && autoPlayOnStart) {
    // Must be on before an item is asked: the view judges drops only while it is active.
    v->SetActive(true);
    v->ShowNextQuestion();
  }
}

void DragMatchCard::SetCardSpecificButtonState(LessonUIView& frame) {
  frame.HideAllButtons();
}

void DragMatchCard::PlayPinyinAudio(const std::u16string& item) {
  LessonResourceManager* resources = resourceManager.Get();
  if (!resources) return;
  if (auto clip = cards::LoadClip(resources->GetAudioClip(item)))
    engine::AudioSource::PlayClipAtPoint(clip, {0, 0, 0}, 1);
}

void DragMatchCard::OnCorrectMatch(const std::u16string& item) {
  ++correctCount;
  LogDebug(u"正确匹配: " + item + u", 总计: " + N(correctCount));
  PlayPinyinAudio(item);
}

void DragMatchCard::OnWrongMatch(const std::u16string& item) {
  ++wrongCount;
  const DragMatchView* v = view.Get();
  // A wrong drop leaves the view's target in place, so it still names the item asked: dropping "e"
  // while "o" is asked records "o" and "e". Without a view the dropped item fills both places.
  const std::u16string asked = v ? v->GetCurrentTargetPinyin_zandor_20260604() : item;
  MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
      asked, item, u"DragMatch", PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff);
  LogDebug(u"错误匹配: " + item + u", 总计: " + N(wrongCount));
}

void DragMatchCard::OnAllCompleted() {
  LogDebug(u"游戏完成，正确: " + N(correctCount) + u", 错误: " + N(wrongCount));
  LessonUIView* frame = FindFirstInScenes<LessonUIView>();
  if (!frame) {
    CompleteCard(true, nullptr);
    return;
  }
  // Captures nothing and reads the tallies from the card it is given, when it runs.
  auto complete = [](DragMatchCard& card) {
    card.CompleteCard(true,
                      std::make_shared<DragMatchResult>(card.correctCount, card.wrongCount,
                                                        static_cast<int>(card.options.size())));
  };
  frame->ShowCorrectState(BindUnlessGoing(engine::Ref<DragMatchCard>(this), complete), u"");
}

void DragMatchCard::TestStartGame() {
  useTestData = true;
  if (!FindView()) {
    engine::Log::Error("[DragMatchCard] 找不到 DragMatchView！");
    return;
  }
  GenerateOptions();
  view->Initialize(options);
  view->SetActive(true);
  view->ShowNextQuestion();
  engine::Log::Info(u"[DragMatchCard] 测试游戏已启动，请拖拽选项到目标框！");
}

// Inactive, the view starts no further question after a right drop. A question already waiting out
// its delay can still raise OnPlayAudio, which no longer reaches the card once disconnected.
void DragMatchCard::OnStopCard() {
  LogDebug(u"停止拖拽匹配游戏");
  if (DragMatchView* v = view.Get()) v->SetActive(false);
  viewEvents_.DisconnectAll();
}

// Clears the tallies only; tiles and question index are renewed by the view's Initialize.
void DragMatchCard::OnResetCard() {
  LogDebug(u"重置拖拽匹配游戏");
  correctCount = wrongCount = 0;
}

}  // namespace zuvo::pinyin
