#pragma once
// A snapshot of the running lesson for the result card and tools (LessonController::
// GetProgressInfo): where the lesson is, how far, the streak and the elapsed game time.
#include <string>

namespace zuvo::pinyin {

struct LessonProgressInfo {
  bool isRunning = false;
  int currentCardIndex = 0;
  int totalCards = 0;
  float progress = 0;
  int currentStreak = 0;
  float elapsedTime = 0;  // seconds

  std::u16string GetFormattedTime() const;       // "mm:ss"
  std::u16string GetProgressPercentage() const;  // "83.3%"
  std::u16string GetCardProgressText() const;    // coloured card number " / " total
  bool IsCompleted() const { return progress >= 1 && !isRunning; }
  std::u16string ToString() const;
};

}  // namespace zuvo::pinyin
