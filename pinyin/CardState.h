#pragma once
// Where a lesson card is in its life (see BaseLessonCard): Uninitialized -> Initialized
// (Initialize) -> Running (StartCard) -> Completed (CompleteCard) or Stopped (StopCard); any ->
// Initialized (ResetCard).

namespace zuvo::pinyin {

enum class CardState : int {
  Uninitialized = 0,
  Initialized = 1,
  Running = 2,
  Stopped = 3,
  Completed = 4
};

inline const char* CardStateName(CardState state) {
  switch (state) {
    case CardState::Uninitialized:
      return "Uninitialized";
    case CardState::Initialized:
      return "Initialized";
    case CardState::Running:
      return "Running";
    case CardState::Stopped:
      return "Stopped";
    case CardState::Completed:
      return "Completed";
  }
  return "Unknown";
}

}  // namespace zuvo::pinyin
