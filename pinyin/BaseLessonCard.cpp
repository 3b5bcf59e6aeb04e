/*
 * Drives a lesson card through its states and calls the subclass hooks at each step. Initialize,
 * StartCard, StopCard and CompleteCard move currentState through ChangeState, which tells the
 * state listeners; the hooks run after the state has changed. StartCard also stamps cardStartTime,
 * from which CompleteCard and MakeRecord work out the time spent. The frame's Continue button
 * leads back into CompleteCard, whose event reports the result.
 */
#include "pinyin/BaseLessonCard.h"

#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/LearningItem.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/Resource.h"
#include "pinyin/SceneQuery.h"

namespace zuvo::pinyin {

namespace {
std::u16string Name(CardType t) {
  return engine::ToUtf16(CardTypeName(t));
}
std::u16string Name(CardState s) {
  return engine::ToUtf16(CardStateName(s));
}
}  // namespace

float BaseLessonCard::Now() {
  // Without an engine the clock stands at 0, so times taken from it are 0 as well.
  return engine::Engine::HasCurrent()
             ? static_cast<float>(engine::Engine::Current().Time().TimeSeconds())
             : 0.0f;
}

std::u16string BaseLessonCard::Prefix() const {
  return u"[" + Name(cardType) + u"Card] ";
}

void BaseLessonCard::LogDebug(std::u16string_view message) const {
  // The flag gates only the output; callers have already built the message by then.
  if (enableDebugLog) engine::Log::Info(Prefix() + std::u16string(message));
}
void BaseLessonCard::LogWarning(std::u16string_view message) const {
  engine::Log::Warning(Prefix() + std::u16string(message));
}
void BaseLessonCard::LogError(std::u16string_view message) const {
  engine::Log::Error(Prefix() + std::u16string(message));
}

// The definition is shared with the caller, while the resource manager is held by Ref and may be
// gone later, so users must check it. Both are stored before OnInitializeCard so that the hook can
// read them.
void BaseLessonCard::Initialize(std::shared_ptr<const CardDef> cardDef,
                                LessonResourceManager* resources) {
  LogDebug(u"初始化卡片: " + Name(cardType));
  cardDefinition = std::move(cardDef);
  resourceManager = resources;
  ChangeState(CardState::Initialized);
  OnInitializeCard();
  LogDebug(u"卡片初始化完成: " + Name(cardType));
}

void BaseLessonCard::StartCard() {
  // A card that has completed or stopped must go through ResetCard or Initialize before it can
  // start again.
  if (currentState != CardState::Initialized) {
    LogWarning(u"卡片状态不正确，无法启动: " + Name(currentState));
    return;
  }
  LogDebug(u"启动卡片: " + Name(cardType));
  if (!gameObject()->ActiveInHierarchy()) {
    gameObject()->SetActive(true);
    // The active flag is read again because an inactive parent keeps the object inactive even
    // after SetActive(true).
    LogDebug(u"已激活卡片物体: " + gameObject()->Name() +
             (gameObject()->ActiveInHierarchy() ? u" (激活)" : u" (未激活)"));
  }
  cardStartTime = Now();
  ChangeState(CardState::Running);
  OnStartCard();
  // Runs after OnStartCard, and the base version hides all frame buttons first, so a button shown
  // by that hook does not last. Cards that need their own button override
  // SetCardSpecificButtonState.
  InitializeButtonState();
  if (autoPlayOnStart) OnAutoPlay();
  LogDebug(u"卡片启动完成: " + Name(cardType));
}

void BaseLessonCard::StopCard() {
  if (currentState != CardState::Running) {
    LogWarning(u"卡片未在运行，无法停止: " + Name(currentState));
    return;
  }
  LogDebug(u"停止卡片: " + Name(cardType));
  // The state changes before the hook, so a CompleteCard call made from OnStopCard is refused with
  // a warning.
  ChangeState(CardState::Stopped);
  OnStopCard();
  if (autoHideOnComplete) gameObject()->SetActive(false);
  LogDebug(u"卡片停止完成: " + Name(cardType));
}

// Works from any state and keeps the definition, the resources and the old cardStartTime, which
// the next StartCard overwrites. The object is shown again because StopCard may have hidden it.
void BaseLessonCard::ResetCard() {
  LogDebug(u"重置card: " + Name(cardType));
  ChangeState(CardState::Initialized);
  OnResetCard();
  gameObject()->SetActive(true);
  LogDebug(u"卡片重置完成: " + Name(cardType));
}

void BaseLessonCard::ChangeState(CardState newState) {
  // Setting the same state again raises no event, for example when a card that is already
  // Initialized is reset.
  if (newState == currentState) return;
  const CardState old = currentState;
  // Stored before the event goes out, so a listener that reads currentState sees the new value.
  currentState = newState;
  LogDebug(u"卡片状态变化: " + Name(old) + u" → " + Name(newState));
  if (OnCardStateChanged.HasListeners())
    OnCardStateChanged.Raise(Name(cardType) + u": " + Name(old) + u" → " + Name(newState));
}

void BaseLessonCard::CompleteCard(bool success, std::shared_ptr<const CardResult> data) {
  if (currentState != CardState::Running) {
    LogWarning(u"卡片未在运行，无法完成: " + Name(currentState));
    return;
  }
  // A card started at 12.0 and completed at 15.5 reports 3.5 seconds.
  const float elapsed = Now() - cardStartTime;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", elapsed);
  LogDebug(u"卡片完成: " + Name(cardType) + u", 成功: " + (success ? u"True" : u"False") +
           u", 耗时: " + engine::ToUtf16(seconds) + u"秒");
  CardCompletionData record(success, elapsed);
  record.additionalData = std::move(data);
  // Leaving Running before the event is raised makes a nested CompleteCard from a listener end at
  // the check above, so the result is reported once per run.
  ChangeState(CardState::Completed);
  OnCardCompleted.Raise(success, record);
}

std::function<void()> BaseLessonCard::ContinueCallback() {
  engine::Ref<BaseLessonCard> self(this);
  return [self] {
    BaseLessonCard* card = self.Get();
    // A late press on a living card that is no longer running still goes on to CompleteCard, which
    // only warns.
    if (!card || IsGoing(card)) return;
    card->LogDebug(Name(card->cardType) + u"卡片Next按钮被点击");
    card->CompleteCard(true, nullptr);
  };
}

std::shared_ptr<CardCompletionData> BaseLessonCard::MakeRecord(bool success) const {
  auto record = std::make_shared<CardCompletionData>(success);
  // Taken when the record is made; CompleteCard measures again for its own record, so the two
  // times can differ.
  record->timeSpent = Now() - cardStartTime;
  return record;
}

void BaseLessonCard::PlayCardAudio() {
  LogDebug(u"播放卡片音频 (基类默认实现)");
}

void BaseLessonCard::InitializeButtonState() {
  LessonUIView* frame = FindFirstInScenes<LessonUIView>();
  // Without a lesson frame in the loaded scenes the card still runs, just with no bottom button.
  if (!frame) return;
  frame->HideAllButtons();
  SetCardSpecificButtonState(*frame);
}

void BaseLessonCard::SetCardSpecificButtonState(LessonUIView& frame) {
  switch (cardType) {
    case CardType::Question:
      // A question starts with no callback on its button, so the default setup gives it no way to
      // complete.
      frame.SetButtonState(ButtonState::Unselected, nullptr);
      break;
    case CardType::DisplayResult:
    case CardType::GuideTransition:
      break;
    default:
      frame.ShowContinueState(ContinueCallback());
      break;
  }
}

std::u16string BaseLessonCard::GetLearningContent() const {
  const CardDef* def = cardDefinition.get();
  const LessonResourceManager* resources = resourceManager.Get();
  if (!def || !def->autoGenerateFromContent || !resources) return {};
  // An index without an item gives null here and so an empty text.
  const LearningItem* item = resources->GetLearningItem(def->contentIndex);
  return item ? item->GetDisplayText() : std::u16string();
}

std::shared_ptr<engine::AudioClip> BaseLessonCard::GetLearningAudio() const {
  // The display text itself is the key for the sound lookup, so whatever leaves the text empty
  // also means no sound.
  const std::u16string content = GetLearningContent();
  LessonResourceManager* resources = resourceManager.Get();
  if (content.empty() || !resources) return nullptr;
  return Resource::LoadSO<engine::AudioClip>(resources->GetAudioClip(content));
}

}  // namespace zuvo::pinyin
