#pragma once
// The listen-and-match card's result: right pairs, the question's number of items, and right
// pairs per pair tried (0 when none was tried).
#include "pinyin/CardResult.h"

namespace zuvo::pinyin {

struct ListenMatchStats : CardResult {
  ListenMatchStats(int correctMatches, int totalMatches, float accuracy)
      : correctMatches(correctMatches), totalMatches(totalMatches), accuracy(accuracy) {}
  int correctMatches = 0;
  int totalMatches = 0;
  float accuracy = 0;
};

}  // namespace zuvo::pinyin
