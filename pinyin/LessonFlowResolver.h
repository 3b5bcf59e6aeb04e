#pragma once
// Turns one lesson flow into the cards the lesson plays, hands them out one at a time, keeps the
// answer tallies (answered, correct, streak of right answers) and fires the flow's streak
// triggers, which insert a copy of their target card right after the card just answered.
// ListenRepeat cards of the flow are left out: they reach a lesson only as a trigger's target.
// A plain object owned by the lesson driver; no randomness, main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pinyin/CourseEvent.h"
#include "pinyin/LessonFlow.h"

namespace zuvo::pinyin {

struct ResolvedCard {
  ResolvedCard(std::shared_ptr<const CardDef> def, bool triggered, std::u16string trigger)
      : cardDef(std::move(def)), isTriggered(triggered), triggerName(std::move(trigger)) {}

  // Shared with the flow for its own cards; an inserted card owns a fresh copy.
  std::shared_ptr<const CardDef> cardDef;
  bool isTriggered = false;
  std::u16string triggerName;
};

struct TriggerRuntimeState {
  explicit TriggerRuntimeState(std::shared_ptr<const TriggerDef> def)
      : triggerDef(std::move(def)) {}
  void Reset() {
    hasTriggered = false;
    triggerCount = 0;
  }

  std::shared_ptr<const TriggerDef> triggerDef;
  bool hasTriggered = false;
  int triggerCount = 0;
};

struct LessonFlowSummary {
  std::u16string lessonId;
  std::u16string displayName;
  int totalCards = 0;
  int currentPosition = 0;
  int currentStreak = 0;
  bool isCompleted = false;
  float progress = 0;
  std::map<CardType, int> cardTypeStats;
};

class LessonFlowResolver {
 public:
  // Resolves the flow: its cards without ListenRepeat, and a runtime state for each enabled
  // trigger. `seed` is kept but nothing draws on it.
  void Initialize(std::shared_ptr<const LessonFlow> lessonFlow, int seed);
  // Counters and trigger states to zero and the flow's own card list back (inserted cards go).
  void Reset();

  // The next card, advancing; null once every card was handed out.
  std::shared_ptr<const ResolvedCard> GetNextCard();
  std::shared_ptr<const ResolvedCard> PeekNextCard() const;
  // Counts an answer; a right one may fire streak triggers.
  void ProcessAnswerResult(bool isCorrect);

  float GetAccuracy() const;  // 1 before any answer
  float GetProgress() const;  // cards handed out / cards; 1 for an empty list
  bool IsCompleted() const { return currentCardIndex_ >= TotalCardCount(); }
  int TotalCardCount() const { return static_cast<int>(resolvedCards_.size()); }
  int CurrentStreak() const { return currentStreak_; }
  int CorrectCount() const { return correctCount_; }
  int AnsweredCount() const { return answeredCount_; }
  int CurrentCardIndex() const { return currentCardIndex_; }
  // Out of range falls back to 0 with a warning.
  void SetStartIndex(int index);

  std::vector<std::shared_ptr<const ResolvedCard>> GetAllResolvedCards() const {
    return resolvedCards_;
  }
  std::vector<std::shared_ptr<TriggerRuntimeState>> GetTriggerStates() const {
    return triggerStates_;
  }
  // Replays from the start up to `targetPosition`, answering question cards from the list
  // (right once it runs out). For tools.
  void SimulateToPosition(int targetPosition, const std::vector<bool>& answerResults);
  LessonFlowSummary GetSummary() const;

  CourseEvent<const ResolvedCard&> OnCardTriggered;
  CourseEvent<int> OnStreakChanged;
  CourseEvent<const std::u16string&> OnTriggerActivated;

 private:
  void ResolveCards();
  void CheckStreakTriggers();
  void ExecuteTrigger(TriggerRuntimeState& state);

  std::shared_ptr<const LessonFlow> lessonFlow_;
  std::vector<std::shared_ptr<const ResolvedCard>> resolvedCards_;
  std::vector<std::shared_ptr<TriggerRuntimeState>> triggerStates_;
  int currentCardIndex_ = 0;
  int currentStreak_ = 0;
  int correctCount_ = 0;
  int answeredCount_ = 0;
  int seed_ = 0;
};

}  // namespace zuvo::pinyin
