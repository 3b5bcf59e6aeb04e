#pragma once
// The drag-match card's result: right and wrong drops and the number of items asked.
#include "pinyin/CardResult.h"

namespace zuvo::pinyin {

struct DragMatchResult : CardResult {
  DragMatchResult(int correctCount, int wrongCount, int totalQuestions)
      : correctCount(correctCount), wrongCount(wrongCount), totalQuestions(totalQuestions) {}
  int correctCount = 0;
  int wrongCount = 0;
  int totalQuestions = 0;
  float Accuracy() const {
    return totalQuestions > 0 ? static_cast<float>(correctCount) / totalQuestions : 0.0f;
  }
};

}  // namespace zuvo::pinyin
