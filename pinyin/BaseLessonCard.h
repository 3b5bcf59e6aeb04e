#pragma once
// The common part of every lesson card: the state machine (Uninitialized -> Initialized ->
// Running -> Completed or Stopped; ResetCard -> Initialized), the completion report (raised at
// most once: a second CompleteCard only warns), the default bottom button of the lesson frame by
// the card's own type, and helpers for the card's learning content and its log lines
// ("[DisplayHintCard] ...").
//
// Order of a card's life (each step is the driver's call, see LessonController):
//   Initialize(def, resources)  stores both, Initialized, OnInitializeCard
//   StartCard()                 activates the object, Running, OnStartCard, the bottom button,
//                               OnAutoPlay when autoPlayOnStart
//   CompleteCard(success, data) Completed, OnCardCompleted(success, record) once
//   StopCard()                  Stopped, OnStopCard, hides the object when autoHideOnComplete
// Callbacks handed to the frame hold the card by Ref: a press that arrives after the card was
// destroyed does nothing.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "pinyin/CardState.h"
#include "pinyin/CardTypeField.h"
#include "pinyin/ILessonCard.h"
#include "pinyin/LessonResourceManager.h"

namespace engine {
class AudioClip;
}

namespace zuvo::pinyin {

class LessonUIView;

class BaseLessonCard : public engine::Component, public ILessonCard {
 public:
  CardType cardType = CardType::Question;
  bool autoPlayOnStart = true;
  bool autoHideOnComplete = true;
  bool enableDebugLog = false;
  std::shared_ptr<const CardDef> cardDefinition;
  engine::Ref<LessonResourceManager> resourceManager;
  CardState currentState = CardState::Uninitialized;
  float cardStartTime = 0;
  CompletedEvent OnCardCompleted;
  StateChangedEvent OnCardStateChanged;

  // --- ILessonCard ---
  void Initialize(std::shared_ptr<const CardDef> cardDef,
                  LessonResourceManager* resourceManager) override;
  void StartCard() override;
  void StopCard() override;
  void ResetCard() override;
  bool IsRunning() const override { return currentState == CardState::Running; }
  CardType GetCardType() const override { return cardType; }
  CompletedEvent& CardCompleted() override { return OnCardCompleted; }
  StateChangedEvent& CardStateChanged() override { return OnCardStateChanged; }

  // The primary item's display text when the definition generates from content and its index is
  // within the lesson's primary items; else empty.
  std::u16string GetLearningContent() const;
  // That text's sound (null for an empty text or none).
  std::shared_ptr<engine::AudioClip> GetLearningAudio() const;

 protected:
  template <class T>
  static void DescribeCard(engine::FieldList<T>& f) {
    f.Field("cardType", static_cast<CardType T::*>(&BaseLessonCard::cardType))
        .Field("autoPlayOnStart", static_cast<bool T::*>(&BaseLessonCard::autoPlayOnStart))
        .Field("autoHideOnComplete", static_cast<bool T::*>(&BaseLessonCard::autoHideOnComplete))
        .Field("enableDebugLog", static_cast<bool T::*>(&BaseLessonCard::enableDebugLog));
  }

  virtual void OnInitializeCard() = 0;
  virtual void OnStartCard() = 0;
  virtual void OnStopCard() = 0;
  virtual void OnResetCard() = 0;
  virtual void OnAutoPlay() { PlayCardAudio(); }
  virtual void PlayCardAudio();
  virtual void InitializeButtonState();
  virtual void SetCardSpecificButtonState(LessonUIView& frame);

  void ChangeState(CardState newState);
  void CompleteCard(bool success, std::shared_ptr<const CardResult> data);
  // The default Continue callback: completes with success and no data, if the card still lives.
  std::function<void()> ContinueCallback();
  // A record with success, timeSpent since the start, for CompleteCard's data.
  std::shared_ptr<CardCompletionData> MakeRecord(bool success) const;

  // "[<Type>Card] message"; LogDebug only while enableDebugLog.
  void LogDebug(std::u16string_view message) const;
  void LogWarning(std::u16string_view message) const;
  void LogError(std::u16string_view message) const;
  std::u16string Prefix() const;
  // The engine's game time, seconds.
  static float Now();
};

}  // namespace zuvo::pinyin
