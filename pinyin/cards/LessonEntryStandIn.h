#pragma once
// Stands in for the course home's lesson carousel on each home card: a tap on the card's button
// hands lesson `lessonIndex` to the lesson driver (PreparePendingLesson_zandor_20260619) and
// starts the scene transition to "01Lesson". A lesson whose flow cannot be loaded is refused with
// a log line. When the host gives no asynchronous load, the scene is loaded directly.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo::pinyin {

class LessonEntryStandIn : public engine::Component {
 public:
  static constexpr std::u16string_view kLessonScene = u"01Lesson";
  int lessonIndex = 0;

  static void Describe(engine::FieldList<LessonEntryStandIn>& f);
  // Enters the lesson; false when its flow is missing or a transition already runs.
  bool EnterLesson();

 protected:
  void Awake() override;
};

}  // namespace zuvo::pinyin
