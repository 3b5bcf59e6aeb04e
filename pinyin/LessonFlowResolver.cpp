/*
 * Runs a lesson as a growing list of cards with a cursor, `currentCardIndex_`, that points at the
 * next card to hand out. Initialize must come first; the driver then alternates GetNextCard with
 * ProcessAnswerResult for answered questions. A right answer goes through CheckStreakTriggers to
 * ExecuteTrigger, which inserts at the cursor, so the inserted card is what GetNextCard returns
 * next. Total, progress and completion are computed from the current list and change with each
 * insertion.
 */
#include "pinyin/LessonFlowResolver.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo::pinyin {

void LessonFlowResolver::Initialize(std::shared_ptr<const LessonFlow> lessonFlow, int seed) {
  lessonFlow_ = std::move(lessonFlow);
  seed_ = seed;
  currentCardIndex_ = currentStreak_ = correctCount_ = answeredCount_ = 0;
  // Needs `lessonFlow_` to be set already. With a null flow both lists end up empty and
  // IsCompleted() is true at once.
  ResolveCards();
  triggerStates_.clear();
  if (lessonFlow_) {
    for (const auto& trigger : lessonFlow_->triggers) {
      // This filter is what lets CheckStreakTriggers dereference `triggerDef` without a test.
      if (trigger && trigger->enabled) {
        triggerStates_.push_back(std::make_shared<TriggerRuntimeState>(trigger));
      }
    }
  }
  engine::Log::Info("LessonFlowResolver initialized: " + std::to_string(resolvedCards_.size()) +
                    " cards, " + std::to_string(triggerStates_.size()) + " active triggers");
}

void LessonFlowResolver::ResolveCards() {
  resolvedCards_.clear();
  if (!lessonFlow_) return;
  for (const auto& card : lessonFlow_->cards) {
    // Dropped cards shift the positions: in a flow of Question, ListenRepeat, Question the last
    // card has index 2 there but 1 here. Indices in this class refer to the resolved list.
    if (!card || card->type == CardType::ListenRepeat) continue;
    resolvedCards_.push_back(std::make_shared<ResolvedCard>(card, false, u""));
  }
}

void LessonFlowResolver::Reset() {
  currentCardIndex_ = currentStreak_ = correctCount_ = answeredCount_ = 0;
  // The states are reset in place, so pointers obtained from GetTriggerStates stay valid across a
  // reset.
  for (auto& state : triggerStates_) state->Reset();
  if (lessonFlow_) ResolveCards();
  engine::Log::Info("LessonFlowResolver reset");
}

std::shared_ptr<const ResolvedCard> LessonFlowResolver::GetNextCard() {
  if (currentCardIndex_ < 0 || currentCardIndex_ >= TotalCardCount()) return nullptr;
  // After this the cursor is one past the card being played, which is where a trigger inserts.
  return resolvedCards_[currentCardIndex_++];
}

std::shared_ptr<const ResolvedCard> LessonFlowResolver::PeekNextCard() const {
  if (currentCardIndex_ < 0 || currentCardIndex_ >= TotalCardCount()) return nullptr;
  return resolvedCards_[currentCardIndex_];
}

// The tallies are updated before listeners and triggers run, so both see the new streak. Listeners
// get the streak change before any trigger events it causes, and a wrong answer raises 0 even if
// the streak was 0 already.
void LessonFlowResolver::ProcessAnswerResult(bool isCorrect) {
  ++answeredCount_;
  if (isCorrect) {
    ++currentStreak_;
    ++correctCount_;
    OnStreakChanged.Raise(currentStreak_);
    CheckStreakTriggers();
  } else {
    currentStreak_ = 0;
    OnStreakChanged.Raise(0);
  }
  char accuracy[32];
  std::snprintf(accuracy, sizeof accuracy, "%.2f%%", GetAccuracy() * 100.0);
  engine::Log::Info(std::string("Answer result: ") + (isCorrect ? "Correct" : "Incorrect") +
                    ", Accuracy: " + accuracy +
                    ", Current streak: " + std::to_string(currentStreak_));
}

void LessonFlowResolver::CheckStreakTriggers() {
  // Copied: an inserted card must not disturb the walk over the states.
  auto states = triggerStates_;
  for (auto& state : states) {
    const TriggerDef& def = *state->triggerDef;
    if (def.kind != TriggerKind::StreakTrigger) continue;
    // Tests for at least the threshold, not equality: with threshold 3 an EveryTime trigger fires
    // at streaks 3, 4, 5 and so on, while a Once trigger stops after its first insertion until
    // Reset. The copied list shares its state objects, so the marks set by ExecuteTrigger persist.
    if (currentStreak_ < def.threshold) continue;
    bool mayFire = def.repeatPolicy == TriggerRepeatPolicy::EveryTime ||
                   (def.repeatPolicy == TriggerRepeatPolicy::Once && !state->hasTriggered);
    if (mayFire) ExecuteTrigger(*state);
  }
}

void LessonFlowResolver::ExecuteTrigger(TriggerRuntimeState& state) {
  const TriggerDef& def = *state.triggerDef;
  if (!def.targetCard) return;  // refused by validation; nothing to insert
  if (def.placement == TriggerPlacement::ReplaceNext ||
      def.placement == TriggerPlacement::SkipNext) {
    return;
  }
  if (currentCardIndex_ < 0) return;
  auto entry = std::make_shared<ResolvedCard>(def.targetCard->Clone(), true, def.name);
  const int index = std::min(currentCardIndex_, TotalCardCount());
  // If two triggers fire on the same answer, both insert at the same index and the later one in
  // the list plays first. With the cursor at the end, say 5 of 5, the card is appended, the total
  // becomes 6 and a completed lesson has a card to play again.
  resolvedCards_.insert(resolvedCards_.begin() + index, entry);
  // Recorded before the events are raised, so a listener that looks at the trigger states finds
  // them current.
  state.hasTriggered = true;
  ++state.triggerCount;
  OnCardTriggered.Raise(*entry);
  OnTriggerActivated.Raise(def.name);
  engine::Log::Info("Trigger '" + engine::ToUtf8(def.name) + "' activated, inserted " +
                    CardTypeName(def.targetCard->type) + " card at index " + std::to_string(index));
}

float LessonFlowResolver::GetAccuracy() const {
  if (answeredCount_ == 0) return 1;
  return static_cast<float>(correctCount_) / static_cast<float>(answeredCount_);
}

float LessonFlowResolver::GetProgress() const {
  if (resolvedCards_.empty()) return 1;
  // An insertion lowers the value: 2 of 5 is 0.4, and after one inserted card 2 of 6 is about
  // 0.33.
  return static_cast<float>(currentCardIndex_) / static_cast<float>(resolvedCards_.size());
}

// Moves the cursor only; tallies and trigger states stay as they are. In an empty list every index
// is out of range, 0 included.
void LessonFlowResolver::SetStartIndex(int index) {
  if (index >= 0 && index < TotalCardCount()) {
    currentCardIndex_ = index;
    engine::Log::Info("[LessonFlowResolver] Start index overridden to: " + std::to_string(index));
  } else {
    engine::Log::Warning("[LessonFlowResolver] SetStartIndex failed: index " +
                         std::to_string(index) + " is out of bounds (Total cards: " +
                         std::to_string(TotalCardCount()) + "). Defaulting to 0.");
    currentCardIndex_ = 0;
  }
}

void LessonFlowResolver::SimulateToPosition(int targetPosition,
                                            const std::vector<bool>& answerResults) {
  Reset();
  size_t next = 0;
  // Both sides of the test follow the live list, so cards inserted during the replay count towards
  // the target position. The loop also ends when the cards run out.
  while (currentCardIndex_ < targetPosition && !IsCompleted()) {
    auto card = GetNextCard();
    if (card && card->cardDef && card->cardDef->type == CardType::Question) {
      // Only question cards use up an entry, inserted ones included. With the list {false} the
      // first question is wrong and the rest are right. The answers take the normal path and raise
      // the same events.
      bool answer = next < answerResults.size() ? answerResults[next++] : true;
      ProcessAnswerResult(answer);
    }
  }
}

LessonFlowSummary LessonFlowResolver::GetSummary() const {
  LessonFlowSummary summary;
  if (lessonFlow_) {
    summary.lessonId = lessonFlow_->lessonId;
    summary.displayName = lessonFlow_->displayName;
  }
  summary.totalCards = TotalCardCount();
  summary.currentPosition = currentCardIndex_;
  summary.currentStreak = currentStreak_;
  summary.isCompleted = IsCompleted();
  summary.progress = GetProgress();
  for (int i = 0; i < kCardTypeCount; ++i) summary.cardTypeStats[static_cast<CardType>(i)] = 0;
  // Counts the list as it stands, with inserted cards and without the dropped ones, so it can
  // differ from the flow's own statistics.
  for (const auto& card : resolvedCards_) {
    if (card->cardDef) ++summary.cardTypeStats[card->cardDef->type];
  }
  return summary;
}

}  // namespace zuvo::pinyin
