/*
 * Runs one lesson from hand-over to exit. Awake settles which flow to play; Start wires the ways
 * out, checks the set-up, builds the resolver and starts the lesson. From there it is a loop:
 * StartNextCard creates a card and listens to it, the card's completion event arrives in
 * OnCurrentCardCompleted, and that starts the next card until the resolver's index reaches its
 * total. The card on screen is held by a pair of Refs that ClearCurrentCard empties. The static
 * pending index outlives the hand-over, because the completion step still uses it to find the save
 * record.
 */
#include "pinyin/LessonController.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/RectTransform.h"
#include "pinyin/AppSave.h"
#include "pinyin/Audio.h"
#include "pinyin/CardCompletionData.h"
#include "pinyin/DialogueBox.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/ILessonCard.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/Resource.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"
#include "pinyin/cards/FinalReviewCard.h"
#include "pinyin/cards/ListenChooseCard.h"
#include "pinyin/cards/PinyinFlowCard.h"
#include "pinyin/cards/SoundSlashReviewCard_zandor_20260611.h"
#include "pinyin/cards/SoundSlashReviewSwitch_zandor_20260611.h"

namespace zuvo::pinyin {

namespace {
using Bridge = ZuvoPinYinHostBridge_zandor_20260608;
using Carousel = FeatureShowcaseCarouselMono;
constexpr std::u16string_view kTag = u"[LessonController] ";

std::u16string U(const std::string& s) {
  return engine::ToUtf16(s);
}
std::u16string N(long long v) {
  return engine::ToUtf16(std::to_string(v));
}
std::u16string Fixed1(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return engine::ToUtf16(b);
}
std::u16string CardName(CardType t) {
  return U(CardTypeName(t));
}
}  // namespace

engine::Ref<LessonController> LessonController::_instance;
std::shared_ptr<LessonFlow> LessonController::PendingLessonFlow;
int LessonController::PendingLessonIndex_zandor_20260609 = -1;
LessonController::Seams& LessonController::seams() {
  return engine::Engine::Current().Local<Seams>();
}

void LessonController::Describe(engine::FieldList<LessonController>& f) {
  // The scene key "lessonFlow" fills the path string, not the shared pointer of the same name;
  // Awake loads the asset from that path when no lesson was handed over.
  f.Field("lessonFlow", &LessonController::lessonFlowPath)
      .Field("resourceManager", &LessonController::resourceManager)
      .Field("cardContainer", &LessonController::cardContainer)
      .Field("lessonUIView", &LessonController::lessonUIView)
      .Field("soundSlashSpeakerIcon_zandor_20260615",
             &LessonController::soundSlashSpeakerIcon_zandor_20260615)
      .Field("soundSlashOptionSprite_zandor_20260618",
             &LessonController::soundSlashOptionSprite_zandor_20260618)
      .Field("soundSlashOptionPinyinFont_zandor_20260618",
             &LessonController::soundSlashOptionPinyinFont_zandor_20260618)
      .Field("enableDebugLog", &LessonController::enableDebugLog);
}

void LessonController::Debug(const std::u16string& text) const {
  if (enableDebugLog) engine::Log::Info(std::u16string(kTag) + text);
}

void LessonController::Status(const std::u16string& text) {
  OnFlowStatusChanged.Raise(text);
}

// --- Statics ---------------------------------------------------------------------------------

void LessonController::PreparePendingLesson_zandor_20260619(int lessonIndex,
                                                            std::shared_ptr<LessonFlow> flow) {
  // The index and the flow travel as a pair, and the index carries more weight: a flow that does
  // not resolve to it is dropped later. With a negative index the flow is taken as it is.
  PendingLessonIndex_zandor_20260609 = lessonIndex;
  PendingLessonFlow = std::move(flow);
}

void LessonController::ClearPendingLesson_zandor_20260619() {
  PendingLessonFlow.reset();
  PendingLessonIndex_zandor_20260609 = -1;
}

std::u16string LessonController::CurrentLessonId_zandor_20260604() {
  LessonController* c = Instance();
  return c && c->lessonFlow ? c->lessonFlow->AssetName() : std::u16string();
}

ILessonCard* LessonController::CurrentCard() const {
  return dynamic_cast<ILessonCard*>(currentCardComponent.Get());
}

// --- Taking over the lesson ------------------------------------------------------------------

void LessonController::Awake() {
  if (LessonController* old = _instance.Get(); old && old != this)
    engine::Log::Info(std::u16string(kTag) + u"检测到旧实例未清理，强制接管单例");
  // The newest controller wins, even while an older one still exists; that is why OnDestroy and
  // ReturnToMainMenu compare before they reset the instance.
  _instance = this;
  MistakeBook_zandor_20260604::SetCurrentLessonIdSource(&CurrentLessonId_zandor_20260604);
  // Sources are tried in order: the pending index, then a pending flow that came without an index,
  // then the path set in the scene. The path is used when the first two left lessonFlow empty.
  if (!TryAcceptPendingLessonByIndex_zandor_20260619("Awake")) TakePendingFlow();
  if (!lessonFlow && !lessonFlowPath.empty())
    lessonFlow = Resource::LoadSO<LessonFlow>(lessonFlowPath);
}

void LessonController::Start() {
  // Must come before the set-up, which can return early with an error and would then leave the
  // player without a working close button or back key.
  WireExits();
  InitializeLessonSystem();
}

void LessonController::OnDestroy() {
  Bridge::SetBackAction(kBackActionId, {});
  if (_instance.Get() == this) _instance.Reset();
}

void LessonController::WireExits() {
  if (!lessonUIView)
    if (auto* found = FindFirstInScenes<LessonUIView>()) lessonUIView = found;
  // The callbacks are handed to the view and the host bridge, which may outlast this component, so
  // they capture a Ref and do nothing once it reads as null. Capturing `this` could leave a
  // dangling pointer.
  engine::Ref<LessonController> self(this);
  if (LessonUIView* view = lessonUIView.Get())
    view->SetCloseButtonCallback([self] {
      if (LessonController* c = self.Get()) c->OnExitButtonClicked();
    });
  Bridge::SetBackAction(kBackActionId, [self] {
    if (LessonController* c = self.Get()) c->OnBackKey();
  });
}

void LessonController::OnBackKey() {
  LessonUIView* view = lessonUIView.Get();
  engine::GameObject* question = view ? view->exitConfirmDialog.Get() : nullptr;
  // A missing view or dialog falls through to an immediate return, even during a lesson.
  // ActiveSelf makes the key a toggle: one press opens the question, the next one closes it.
  if (isLessonRunning && question) {
    if (question->ActiveSelf())
      view->OnCancelExit();
    else
      view->ShowExitConfirmDialog();
    return;
  }
  Debug(u"返回键");
  ReturnToMainMenu();
}

bool LessonController::TakePendingFlow() {
  if (!PendingLessonFlow) return false;
  lessonFlow = PendingLessonFlow;
  PendingLessonFlow.reset();
  Debug(u"已接收待处理课程: " + lessonFlow->AssetName());
  return true;
}

bool LessonController::TryAcceptPendingLessonByIndex_zandor_20260619(const char* phase) {
  // The index is read but left set when a lesson is accepted, since CompleteLessonSuccessfully
  // uses it to choose the save record. A failed load leaves it set as well, so
  // InitializeLessonSystem can try again with the same number.
  const int index = PendingLessonIndex_zandor_20260609;
  if (index < 0) return false;
  const std::u16string p = U(phase);
  if (PendingLessonFlow) {
    const int flowIndex =
        Carousel::ResolveLessonIndexByFlow_zandor_20260609(PendingLessonFlow.get());
    if (flowIndex == index) {
      lessonFlow = PendingLessonFlow;
      PendingLessonFlow.reset();
      Debug(u"[" + p + u"] 已接收点击课时: index=" + N(index) + u", id=" + lessonFlow->AssetName() +
            u", lessonId=" + lessonFlow->lessonId);
      return true;
    }
    // Example: index 4 arrives with a flow that resolves to 6. The flow is dropped and index 4 is
    // loaded below, so the lesson played matches the one that was picked.
    engine::Log::Warning(std::u16string(kTag) + u"[" + p +
                         u"] PendingLessonFlow 与点击索引不一致，按 index 重新补载: index=" +
                         N(index) + u", flowIndex=" + N(flowIndex) + u", flow=" +
                         PendingLessonFlow->AssetName());
    PendingLessonFlow.reset();
  }
  std::shared_ptr<LessonFlow> flow;
  std::u16string path;
  if (!Carousel::TryLoadLessonFlowByIndex_zandor_20260619(index, flow, path) || !flow) {
    engine::Log::Error(std::u16string(kTag) + u"[" + p + u"] 按点击索引补载课时失败: index=" +
                       N(index) + u", path=" + path);
    return false;
  }
  lessonFlow = flow;
  Debug(u"[" + p + u"] 已按点击索引补载课时: index=" + N(index) + u", id=" + flow->AssetName() +
        u", lessonId=" + flow->lessonId + u", path=" + path);
  return true;
}

// --- Set-up ----------------------------------------------------------------------------------

void LessonController::InitializeLessonSystem() {
  Debug(u"开始初始化课程系统");
  if (!lessonFlow) {
    if (!TryAcceptPendingLessonByIndex_zandor_20260619("Initialize") && !TakePendingFlow())
      TryAcceptPendingLessonByIndex_zandor_20260619("Fallback");
  }
  if (!ValidateConfiguration()) {
    engine::Log::Error(std::u16string(kTag) + u"配置验证失败，无法启动课程");
    // Nothing to count: no bar and no counter, only the way out.
    if (LessonUIView* view = lessonUIView.Get()) {
      if (engine::Slider* bar = view->progressBar.Get()) bar->gameObject()->SetActive(false);
      if (engine::Text* page = view->pageNumberText.Get()) page->gameObject()->SetActive(false);
    }
    return;
  }
  LessonResourceManager* resources = resourceManager.Get();
  try {
    resources->Initialize();
    Debug(u"资源管理器初始化成功\n" + resources->GetResourceStats());
  } catch (const std::exception& e) {
    engine::Log::Error(std::u16string(kTag) + u"资源管理器初始化异常: " + U(e.what()));
    engine::Log::Error(std::u16string(kTag) + u"资源管理器初始化失败");
    return;
  }
  try {
    flowResolver = std::make_unique<LessonFlowResolver>();
    flowResolver->Initialize(lessonFlow, 0);
    engine::Ref<LessonController> self(this);
    flowResolver->OnCardTriggered.Add([self](const ResolvedCard& card) {
      if (LessonController* c = self.Get())
        c->Debug(u"触发器插入卡片: " +
                 CardName(card.cardDef ? card.cardDef->type : CardType::Question));
    });
    flowResolver->OnStreakChanged.Add([self](int streak) {
      if (LessonController* c = self.Get()) c->Debug(u"连对数变化: " + N(streak));
    });
    flowResolver->OnTriggerActivated.Add([self](const std::u16string& name) {
      if (LessonController* c = self.Get()) c->Debug(u"触发器激活: " + name);
    });
    Debug(u"流程解析器初始化成功，共 " + N(flowResolver->TotalCardCount()) + u" 张卡片");
  } catch (const std::exception& e) {
    // Dropping the half-built resolver matters: StartLesson, StartNextCard and GetProgressInfo
    // take a null resolver to mean there is nothing to play.
    flowResolver.reset();
    engine::Log::Error(std::u16string(kTag) + u"流程解析器初始化异常: " + U(e.what()));
    engine::Log::Error(std::u16string(kTag) + u"流程解析器初始化失败");
    return;
  }
  StartLesson();
  Debug(u"课程系统初始化完成");
}

// Repairs as well as checks: it searches for a missing manager or view, and can add a manager and
// a container itself. Only a missing flow makes it return false; a lesson without a view still
// runs, just with no progress display.
bool LessonController::ValidateConfiguration() {
  if (!lessonFlow) {
    engine::Log::Error(std::u16string(kTag) +
                       u"LessonFlow 未配置，请在 Inspector 中设置课程流程资源");
    return false;
  }
  if (!resourceManager) {
    if (auto* found = FindFirstInScenes<LessonResourceManager>()) {
      resourceManager = found;
      Debug(u"已自动在场景中找到并绑定 LessonResource 组件");
    } else if (auto* own = GetComponent<LessonResourceManager>()) {
      resourceManager = own;
    } else {
      engine::Log::Warning(
          std::u16string(kTag) +
          u"未能在场景中找到 LessonResource 组件。这通常是因为重构导致脚本挂载丢失。");
      engine::Log::Warning(std::u16string(kTag) + u"正在尝试自动挂载一个新实例以恢复运行...");
      resourceManager = gameObject()->AddComponent<LessonResourceManager>();
      engine::Log::Error(std::u16string(kTag) +
                         u"已自动添加 LessonResource 组件，但它没有卡片预制体映射和字母资源。\n"
                         u"修复方法：\n1. 在场景中选中 LessonController 所在物体\n"
                         u"2. 重新挂载 LessonResource 组件并填写 cardPrefabs 列表\n"
                         u"3. 设置 letterResourceCollection");
    }
  }
  LessonResourceManager* resources = resourceManager.Get();
  // The flow has to be passed on before InitializeLessonSystem calls Initialize on the manager,
  // which would otherwise start out with whatever flow it held before.
  if (resources->lessonFlow() != lessonFlow) {
    resources->SetLessonFlow(lessonFlow);
    Debug(u"已更新 LessonResource 的 LessonFlow 引用");
  }
  if (!cardContainer) {
    engine::GameObject* container = engine::GameObject::Create(u"CardContainer", gameObject());
    container->AddComponent<engine::RectTransform>();
    cardContainer = container;
    Debug(u"自动创建了卡片容器");
  }
  if (!lessonUIView) {
    if (auto* found = FindFirstInScenes<LessonUIView>()) {
      lessonUIView = found;
      Debug(u"自动找到了LessonUIView组件");
    } else {
      engine::Log::Warning(std::u16string(kTag) + u"未找到LessonUIView组件，进度条将无法更新");
    }
  }
  if (LessonUIView* view = lessonUIView.Get()) {
    engine::Ref<LessonController> self(this);
    view->SetCloseButtonCallback([self] {
      if (LessonController* c = self.Get()) c->OnExitButtonClicked();
    });
    Debug(u"关闭按钮回调已设置");
  }
  return true;
}

// --- The card loop ---------------------------------------------------------------------------

void LessonController::StartLesson() {
  if (isLessonRunning) {
    engine::Log::Warning(std::u16string(kTag) + u"课程已在运行中");
    return;
  }
  if (!flowResolver) return;
  Debug(u"开始课程: " + (lessonFlow ? lessonFlow->displayName : std::u16string()));
  isLessonRunning = true;
  lessonStartTime = static_cast<float>(engine::Engine::Current().Time().TimeSeconds());
  flowResolver->Reset();
  if (LessonUIView* view = lessonUIView.Get()) ShowPage(*view, 1, flowResolver->TotalCardCount());
  StartNextCard();
  Status(u"课程开始: " + (lessonFlow ? lessonFlow->displayName : std::u16string()));
}

void LessonController::ClearCurrentCard() {
  // Listeners go first, so a card on its way out cannot report a completion that would advance the
  // lesson again. Both Refs are emptied right after the Destroy call, which makes CurrentCard()
  // read as null at once. The object has its own Ref, so it is destroyed even when no card
  // component is set.
  if (ILessonCard* card = CurrentCard()) {
    card->CardCompleted().Remove(completedListener_);
    card->CardStateChanged().Remove(stateListener_);
  }
  if (engine::GameObject* object = currentCardObject.Get()) engine::Destroy(object);
  currentCardComponent.Reset();
  currentCardObject.Reset();
}

void LessonController::Subscribe() {
  ILessonCard* card = CurrentCard();
  if (!card) return;
  engine::Ref<LessonController> self(this);
  completedListener_ = card->CardCompleted().Add([self](bool success, const CardCompletionData& d) {
    if (LessonController* c = self.Get()) c->OnCurrentCardCompleted(success, d);
  });
  stateListener_ = card->CardStateChanged().Add([self](const std::u16string& text) {
    if (LessonController* c = self.Get()) {
      c->Debug(u"卡片状态变化: " + text);
      c->Status(text);
    }
  });
}

void LessonController::StartNextCard() {
  if (!flowResolver) return;
  if (flowResolver->CurrentCardIndex() >= flowResolver->TotalCardCount()) {
    CompleteLessonSuccessfully();
    return;
  }
  ClearCurrentCard();
  std::shared_ptr<const ResolvedCard> next = flowResolver->GetNextCard();
  if (!next || !next->cardDef) {
    engine::Log::Error(std::u16string(kTag) + u"无法获取下一张卡片");
    return;
  }
  // Cached before the card is created, because a retry builds a fresh object from this entry and
  // does not ask the resolver again.
  _currentResolvedCard = next;
  Debug(u"启动卡片: " + CardName(next->cardDef->type) + u" (索引: " +
        N(flowResolver->CurrentCardIndex()) + u")");
  if (!InstantiateCard(*next)) {
    engine::Log::Error(std::u16string(kTag) + u"卡片 " + CardName(next->cardDef->type) +
                       u" 实例化失败");
    return;
  }
  ILessonCard* card = CurrentCard();
  // Initialize gives the card its definition before it runs, and Subscribe comes before StartCard
  // so that a card finishing inside StartCard is still heard. In that case the next StartNextCard
  // runs nested in this one and `card` may be gone on return, so the status line below reads from
  // `next`, which this call keeps alive.
  card->Initialize(next->cardDef, resourceManager.Get());
  Subscribe();
  card->StartCard();
  Status(u"正在运行: " + CardName(next->cardDef->type));
}

bool LessonController::InstantiateCard(const ResolvedCard& resolved) {
  const CardDef& def = *resolved.cardDef;
  LessonResourceManager* resources = resourceManager.Get();
  const std::u16string path = resources ? resources->GetPrefabByCardDef(def) : std::u16string();
  std::shared_ptr<engine::Template> prefab =
      path.empty() ? nullptr : Resource::LoadSO<engine::Template>(path);
  if (!prefab || !prefab->Root()) {
    engine::Log::Error(std::u16string(kTag) + u"未找到卡片 " + CardName(def.type) + u" (" +
                       U(QuestionTypeName(def.questionType)) + u") 的预制体");
    return false;
  }
  engine::GameObject* object = engine::Instantiate(prefab->Root(), cardContainer.Get());
  if (!object) {
    engine::Log::Error(std::u16string(kTag) + u"卡片实例化失败");
    return false;
  }
  object->SetActive(true);
  currentCardObject = object;
  // The sound-slash review may take the object first; the final review goes in where it did not.
  if (seams().SwapCard) seams().SwapCard(*object, def, lessonFlow.get(), *this);
  if (SoundSlashReviewSwitch_zandor_20260611::ShouldUseForCard_zandor_20260611(lessonFlow.get(),
                                                                               &def))
    SwapInSoundSlashReview(*object, def);
  if (def.type == CardType::FinalReview) FinalReviewCard::SwapInto(*object);
  engine::Component* card = nullptr;
  for (const auto& c : object->Components()) {
    // Takes the first component that implements ILessonCard. Those marked for destruction are
    // passed over, since a card replaced by one of the swaps above may still be listed until its
    // removal takes effect.
    if (!c->IsDestroyPending() && dynamic_cast<ILessonCard*>(c.get())) {
      card = c.get();
      break;
    }
  }
  if (!card) {
    engine::Log::Error(std::u16string(kTag) + u"预制体 " + prefab->Root()->Name() +
                       u" 没有实现ILessonCard接口");
    engine::Destroy(object);
    currentCardObject.Reset();
    return false;
  }
  currentCardComponent = card;
  return true;
}

void LessonController::SwapInSoundSlashReview(engine::GameObject& object, const CardDef& def) {
  // Candidates are collected first and destroyed afterwards, because removing a component while
  // looping over Components() could invalidate the loop. DestroyImmediate takes the old cards away
  // before the new one is added, so the lookup in InstantiateCard finds the replacement rather
  // than the template's card.
  std::vector<engine::Component*> replaced;
  for (const auto& c : object.Components()) {
    if (c->IsDestroyPending()) continue;
    if (dynamic_cast<ListenChooseCard*>(c.get()) || dynamic_cast<FinalReviewCard*>(c.get()) ||
        dynamic_cast<PinyinFlowCard*>(c.get()))
      replaced.push_back(c.get());
  }
  for (engine::Component* c : replaced) engine::DestroyImmediate(c);
  auto* review = object.AddComponent<SoundSlashReviewCard_zandor_20260611>();
  review->speakerIcon_zandor_20260615 = soundSlashSpeakerIcon_zandor_20260615;
  review->SetOptionVisuals_zandor_20260618(soundSlashOptionSprite_zandor_20260618,
                                           soundSlashOptionPinyinFont_zandor_20260618);
  ZuvoPinYinHostBridge_zandor_20260608::AddOpList_zandor_20260608(
      u"拼音课启用听音斩复习: lesson=" + (lessonFlow ? lessonFlow->lessonId : std::u16string()) +
      u", card=" + CardName(def.type));
}

void LessonController::OnCurrentCardCompleted(bool success, const CardCompletionData& data) {
  ILessonCard* card = CurrentCard();
  if (!card) return;
  const CardType type = card->GetCardType();
  Debug(u"卡片完成: " + CardName(type) + u", 成功: " + (success ? u"True" : u"False"));
  if (type == CardType::Question && flowResolver) {
    // A wrong answer is reported to the resolver even when the card is about to be replayed, so a
    // must-pass question missed twice and then answered correctly is reported three times. The
    // replay returns early: no completion event, no progress and no next card until the answer is
    // right.
    flowResolver->ProcessAnswerResult(success);
    if (_currentResolvedCard && _currentResolvedCard->cardDef &&
        _currentResolvedCard->cardDef->requireSuccessToAdvance && !success) {
      Debug(u"[Flow] 卡片配置了'必须答对才能继续'，当前回答错误，准备重试...");
      RestartCurrentCardDev();
      return;
    }
  }
  OnCardCompleted.Raise(success, type, data);
  UpdateProgressBar();
  StartNextCard();
}

// Example: with the resolver's index at 11 of 11 the caller asks for page 12, which is clamped to
// 11, and the bar gets 11/11 = 1. With a total of 0 both bounds are 0, so page and bar are 0 and
// nothing is divided by zero.
void LessonController::ShowPage(LessonUIView& view, int page, int total) {
  // The counter names the card on screen ("3/11"); the bar fills to the same card, so it is
  // full exactly when the counter reads the last one, and never shows a card past the end.
  page = std::clamp(page, total > 0 ? 1 : 0, std::max(total, 0));
  view.currentPage = page;
  view.totalPages = total;
  view.UpdateProgress(total > 0 ? static_cast<float>(page) / static_cast<float>(total) : 0.0f);
  view.UpdatePageDisplay();
}

void LessonController::UpdateProgressBar() {
  LessonUIView* view = lessonUIView.Get();
  if (!view || !flowResolver) return;
  const float progress = flowResolver->GetProgress();
  ShowPage(*view, flowResolver->CurrentCardIndex() + 1, flowResolver->TotalCardCount());
  Debug(u"进度更新: " + Fixed1(progress * 100) + u"% (" + N(flowResolver->CurrentCardIndex()) +
        u"/" + N(flowResolver->TotalCardCount()) + u")");
}

void LessonController::RestartCurrentCardDev() {
  if (!_currentResolvedCard) {
    engine::Log::Warning(std::u16string(kTag) + u"无法重启：没有缓存的卡片数据");
    return;
  }
  // Despite the DEV tag in its log text, this is the normal retry path for questions that must be
  // answered correctly. It rebuilds the card from the cached entry and leaves the resolver alone,
  // so the lesson stays at the same position.
  ClearCurrentCard();
  const auto entry = _currentResolvedCard;
  if (!InstantiateCard(*entry)) {
    engine::Log::Error(std::u16string(kTag) + u"卡片重试实例化失败");
    return;
  }
  ILessonCard* card = CurrentCard();
  card->Initialize(entry->cardDef, resourceManager.Get());
  Subscribe();
  card->StartCard();
  Debug(u"[DEV] 卡片已重启: " + CardName(entry->cardDef->type));
}

// --- The end -----------------------------------------------------------------------------

void LessonController::CompleteLessonSuccessfully() {
  if (!isLessonRunning) return;
  const float seconds =
      static_cast<float>(engine::Engine::Current().Time().TimeSeconds()) - lessonStartTime;
  const int cards = flowResolver->CurrentCardIndex();
  Debug(u"课程完成! 耗时: " + Fixed1(seconds) + u"秒, 完成卡片: " + N(cards));

  // The index from the hand-over is preferred; working it out from the flow is the fallback for a
  // lesson started without one. If no id can be resolved, the record is kept under "temp_lesson".
  const int index = PendingLessonIndex_zandor_20260609 >= 0
                        ? PendingLessonIndex_zandor_20260609
                        : Carousel::ResolveLessonIndexByFlow_zandor_20260609(lessonFlow.get());
  std::u16string lessonId =
      index >= 0 ? Carousel::ResolveCanonicalLessonIdByIndex_zandor_20260609(index)
                 : Carousel::ResolveCanonicalLessonIdByFlow_zandor_20260609(lessonFlow.get());
  if (lessonId.empty()) lessonId = u"temp_lesson";

  const int stars = StarsFor(flowResolver->CorrectCount(), flowResolver->AnsweredCount());

  if (UserData* data = AppSave::Data()) {
    LessonRecord* record = nullptr;
    for (auto& r : data->lessonRecords) {
      // With a known index, records are compared by lesson index, so an id stored in another
      // spelling that resolves to the same lesson still matches. The id is then rewritten below in
      // canonical form, and no second record is added for that lesson.
      const bool same = index >= 0
                            ? Carousel::ResolveLessonIndexById_zandor_20260604(r.lessonId) == index
                            : Carousel::ResolveCanonicalLessonId_zandor_20260609(r.lessonId) ==
                                  Carousel::ResolveCanonicalLessonId_zandor_20260609(lessonId);
      if (same) {
        record = &r;
        break;
      }
    }
    bool first = false;
    if (record) {
      first = record->completionCount <= 0;
      record->lessonId = lessonId;
    } else {
      LessonRecord fresh;
      fresh.lessonId = lessonId;
      data->lessonRecords.push_back(fresh);
      // Taken after push_back, since the vector stores a copy of `fresh` and may move its elements
      // when it grows.
      record = &data->lessonRecords.back();
      first = true;
    }
    if (first && index >= 0)
      data->pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 = index;
    // Results only improve: a stored 3 stays 3 after a run worth 2, and a best time of 40 s gives
    // way to 35 s but not to 50 s. A bestTime of 0 or less means none is stored yet, so the first
    // time is taken whatever it is.
    record->stars = std::max(record->stars, stars);
    if (record->bestTime <= 0 || seconds < record->bestTime) record->bestTime = seconds;
    record->completionCount += 1;
    const int count = record->completionCount;
    data->totalLessonsCompleted = Carousel::CountCompletedLessons_zandor_20260608(data);
    // Summed afresh over all records instead of adding this run's stars, so replaying a lesson
    // cannot count its stars twice.
    int total = 0;
    for (const auto& r : data->lessonRecords) total += r.stars;
    data->totalStarsEarned = total;
    if (AppSave* save = AppSave::Instance()) save->Save();
    Bridge::AddOpList_zandor_20260608(
        u"拼音课完成课时: index=" + N(index) + u", id=" + lessonId + u", first=" +
        (first ? u"True" : u"False") + u", count=" + N(count) + u", stampPending=" +
        N(data->pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609) + u", completed=" +
        N(data->totalLessonsCompleted));
  }

  ClearPendingLesson_zandor_20260619();
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Correct, 1);
  // Cleared before the popup opens: the back key then returns directly instead of asking, and
  // ReturnToMainMenu skips StopLesson.
  isLessonRunning = false;
  ClearCurrentCard();
  if (LessonUIView* view = lessonUIView.Get()) {
    view->HideTopBar();
    view->HideAllButtons();
  }
  ShowEndPopup();
  OnLessonCompleted.Raise(seconds, cards);
  Status(u"课程完成");
}

int LessonController::StarsFor(int correct, int answered) {
  // This case also avoids a division by zero. Out of 20 answers, 19 right is 0.95 and earns 3, 15
  // right is 0.75 and earns 2, and 14 right is 0.7 and earns 1.
  if (answered <= 0) return 3;
  const float accuracy = static_cast<float>(correct) / static_cast<float>(answered);
  return accuracy >= 0.95f ? 3 : accuracy >= 0.75f ? 2 : 1;
}

void LessonController::ShowEndPopup() {
  auto prefab = Resource::LoadSO<engine::Template>(kEndPopup);
  if (!prefab || !prefab->Root()) {
    engine::Log::Error(std::u16string(kTag) + u"未找到课后练习结束弹窗预制体: Resources/" +
                       std::u16string(kEndPopup));
    Bridge::AddOpListIntoCloud_zandor_20260608(u"拼音课结算弹窗缺失: " + std::u16string(kEndPopup));
    return;
  }
  engine::GameObject* parent = nullptr;
  // The popup becomes a sibling of the lesson frame, placed last so that it draws over it. Without
  // a view, or with a view that has no parent, the first canvas found is used.
  if (LessonUIView* view = lessonUIView.Get()) parent = view->gameObject()->Parent();
  if (!parent)
    if (auto* canvas = FindFirstInScenes<engine::Canvas>()) parent = canvas->gameObject();
  engine::GameObject* popup = engine::Instantiate(prefab->Root(), parent);
  if (!popup) return;
  popup->SetAsLastSibling();
  if (auto* box = popup->GetComponentInChildren<DialogueBox>(true)) {
    engine::Ref<LessonController> self(this);
    box->OnClickRight(
        [self] {
          if (LessonController* c = self.Get()) {
            c->Debug(u"从结算弹窗确认退出");
            c->ReturnToMainMenu();
          }
        },
        false);
  }
}

// --- Leaving -----------------------------------------------------------------------------

void LessonController::OnExitButtonClicked() {
  Debug(u"用户点击退出按钮");
  ReturnToMainMenu();
}

void LessonController::ReturnToMainMenu() {
  // The close button, the back key and the popup can all lead here, possibly in quick succession.
  // The flag is not cleared again, so the scene is requested and this object destroyed once.
  if (_returningToMainMenu_zandor_20260902) {
    Debug(u"返回主菜单已在进行中，忽略重复请求");
    return;
  }
  _returningToMainMenu_zandor_20260902 = true;
  Debug(u"执行返回主菜单逻辑...");
  Bridge::AddOpList_zandor_20260608(u"拼音课课程返回首页");
  ClearPendingLesson_zandor_20260619();
  if (isLessonRunning) {
    // An exception from the card's StopCard or from a status listener is logged and goes no
    // further, so that the scene change below still happens.
    try {
      StopLesson();
    } catch (const std::exception& e) {
      engine::Log::Exception(std::string("[LessonController] ") + e.what(), "ReturnToMainMenu");
      Bridge::AddOpList_zandor_20260608(u"拼音课停止课程异常[" + U(typeid(e).name()) + u"]");
    }
  }
  // Dropped here rather than left to OnDestroy, so Instance() already reads as none when the home
  // scene is requested.
  if (_instance.Get() == this) _instance.Reset();
  Bridge::LoadScene_zandor_20260608(kHomeScene);
  engine::Destroy(gameObject());
  Debug(u"场景加载请求已发送");
}

void LessonController::StopLesson() {
  if (!isLessonRunning) {
    engine::Log::Warning(std::u16string(kTag) + u"课程未在运行");
    return;
  }
  Debug(u"停止课程");
  // The card is told to stop while it still exists. The running flag drops before the status is
  // raised, so a listener that checks IsRunning() sees false.
  if (ILessonCard* card = CurrentCard()) card->StopCard();
  ClearCurrentCard();
  isLessonRunning = false;
  Status(u"课程已停止");
}

void LessonController::RestartLesson() {
  // StopLesson just warns when nothing is running, so this also works as a plain start. The
  // cleared flag is what lets StartLesson past its own guard.
  StopLesson();
  StartLesson();
}

void LessonController::StopCurrentCard() {
  // Stops the card but leaves it in place and the lesson marked as running; ClearCurrentCard is
  // not called here.
  if (ILessonCard* card = CurrentCard()) card->StopCard();
}

LessonProgressInfo LessonController::GetProgressInfo() const {
  LessonProgressInfo info;
  // Without a resolver the default values come back. The elapsed time is 0 unless a lesson is
  // running, because lessonStartTime still holds the start of the last run.
  if (!flowResolver) return info;
  info.isRunning = isLessonRunning;
  info.currentCardIndex = flowResolver->CurrentCardIndex();
  info.totalCards = flowResolver->TotalCardCount();
  info.progress = flowResolver->GetProgress();
  info.currentStreak = flowResolver->CurrentStreak();
  info.elapsedTime =
      isLessonRunning
          ? static_cast<float>(engine::Engine::Current().Time().TimeSeconds()) - lessonStartTime
          : 0;
  return info;
}

void LessonController::SetLessonUIView(LessonUIView* view) {
  lessonUIView = view;
  // A view attached in mid-lesson shows the current page at once instead of waiting for the next
  // completed card.
  if (view) UpdateProgressBar();
}

}  // namespace zuvo::pinyin
