#pragma once
// What one lesson teaches, as learning items: the primary items the lesson's questions are about
// and earlier items mixed in for review. A data asset (SO/内容：...); lesson flows point to it and
// the lesson resources and the question generator read it. Read-only at run time.
#include <string>
#include <vector>

#include "pinyin/CardType.h"
#include "pinyin/CourseDataAsset.h"
#include "pinyin/LearningItem.h"

namespace zuvo::pinyin {

class CourseJsonReader;

class LessonContent : public CourseDataAsset {
 public:
  std::u16string lessonId;
  std::u16string lessonName;
  std::u16string description;
  int minQuestionsPerItem = 2;  // authored; not read by the course
  std::vector<LearningItem> primaryContent;
  std::vector<LearningItem> reviewContent;

  // Primary items then review items, in order. Pointers stay valid while this asset lives.
  std::vector<const LearningItem*> GetAllContent() const;
  // Primary items whose `isPrimary` is set; review items never.
  std::vector<const LearningItem*> GetPrimaryContent() const;
  std::vector<const LearningItem*> GetContentByType(ContentType type) const;

  // Up to `count` texts of other items of the target's type, shuffled with the engine's random
  // source. Distinct, and never the target's own text (a review item repeating the target is not
  // a distractor).
  std::vector<std::u16string> GenerateSimpleDistractors(const LearningItem* targetItem,
                                                        int count) const;
  // "{lessonId}_q_{index}_{type}" or "question_{index}_{type}" without a lesson id; the index is
  // the item's position in `primaryContent`, -1 when it is not there.
  std::u16string GenerateQuestionDataId(const LearningItem* item, QuestionType questionType) const;
  bool IsValid() const;

  void Read(CourseJsonReader& reader) override;
};

}  // namespace zuvo::pinyin
