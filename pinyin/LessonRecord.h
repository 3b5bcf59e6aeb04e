#pragma once
// The learner's result for one lesson finished at least once, as the save document keeps it.
// A record marks its lesson as learned when completionCount is above 0.
#include <string>

namespace zuvo::pinyin {

struct LessonRecord {
  std::u16string lessonId;  // the lesson's canonical id (older saves hold other forms)
  int stars = 0;            // best score, 1 to 3
  float bestTime = 0;       // shortest lesson time, seconds
  int completionCount = 0;
};

}  // namespace zuvo::pinyin
