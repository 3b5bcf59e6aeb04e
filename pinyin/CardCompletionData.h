#pragma once
// What a card reports when it completes. The record the driver receives is made by
// BaseLessonCard::CompleteCard; a card that measured something passes its own record (or a
// game's result), which arrives as `additionalData`.
#include <memory>
#include <string>

#include "pinyin/CardResult.h"

namespace zuvo::pinyin {

struct CardCompletionData : CardResult {
  CardCompletionData() = default;
  explicit CardCompletionData(bool success, float completionTime = 0)
      : success(success), completionTime(completionTime) {}

  bool success = false;
  float completionTime = 0;  // seconds from the card's start
  int attempts = 1;
  std::u16string userInput;
  float timeSpent = 0;  // seconds the card measured itself
  std::shared_ptr<const CardResult> additionalData;

  // additionalData as a T, or null when it is none or another kind.
  template <class T>
  const T* AdditionalAs() const {
    return dynamic_cast<const T*>(additionalData.get());
  }
};

}  // namespace zuvo::pinyin
