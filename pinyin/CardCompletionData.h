#pragma once
// What a card reports when it completes. The record the driver receives is made by
// BaseLessonCard::CompleteCard; a card that measured something passes its own record, which
// arrives as `additionalData`.
#include <memory>
#include <string>

namespace zuvo::pinyin {

struct CardCompletionData {
  CardCompletionData() = default;
  explicit CardCompletionData(bool success, float completionTime = 0)
      : success(success), completionTime(completionTime) {}

  bool success = false;
  float completionTime = 0;  // seconds from the card's start
  int attempts = 1;
  std::u16string userInput;
  float timeSpent = 0;  // seconds the card measured itself
  std::shared_ptr<const CardCompletionData> additionalData;
};

}  // namespace zuvo::pinyin
