#pragma once
// What the lesson driver knows of a card: it hands it its definition and the lesson's resources,
// starts it, stops it when the lesson is left, and waits for OnCardCompleted (raised once). The
// driver finds the card as the component of this interface on the created template's object.
#include <memory>
#include <string>

#include "pinyin/CardCompletionData.h"
#include "pinyin/CardDef.h"
#include "pinyin/CourseEvent.h"

namespace zuvo::pinyin {

class LessonResourceManager;

class ILessonCard {
 public:
  using CompletedEvent = CourseEvent<bool, const CardCompletionData&>;
  using StateChangedEvent = CourseEvent<const std::u16string&>;

  virtual ~ILessonCard() = default;
  virtual void Initialize(std::shared_ptr<const CardDef> cardDef,
                          LessonResourceManager* resourceManager) = 0;
  virtual void StartCard() = 0;
  virtual void StopCard() = 0;
  virtual void ResetCard() = 0;
  virtual bool IsRunning() const = 0;
  // The card's own type, set on its template (not the definition's).
  virtual CardType GetCardType() const = 0;
  virtual CompletedEvent& CardCompleted() = 0;
  virtual StateChangedEvent& CardStateChanged() = 0;
};

}  // namespace zuvo::pinyin
