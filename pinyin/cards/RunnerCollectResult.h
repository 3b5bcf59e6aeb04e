#pragma once
// The runner card's result: targets collected, grey bubbles touched, targets asked.
#include "pinyin/CardResult.h"

namespace zuvo::pinyin {

struct RunnerCollectResult : CardResult {
  RunnerCollectResult(int correctCount, int wrongCount, int totalTargets)
      : correctCount(correctCount), wrongCount(wrongCount), totalTargets(totalTargets) {}
  int correctCount = 0;
  int wrongCount = 0;
  int totalTargets = 0;
  float Accuracy() const {
    return totalTargets > 0 ? static_cast<float>(correctCount) / totalTargets : 0.0f;
  }
};

}  // namespace zuvo::pinyin
