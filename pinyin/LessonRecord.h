#pragma once
// The learner's result for one lesson finished at least once, as the save document keeps it.
// A record marks its lesson as learned when completionCount is above 0. The lesson driver
// creates and updates it; the JSON keys are the field names, in this order.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zuvo::pinyin {

struct LessonRecord {
  std::u16string lessonId;  // the lesson's canonical id (older saves hold other forms)
  int stars = 0;            // best score, 1 to 3
  float bestTime = 0;       // shortest lesson time, seconds
  int completionCount = 0;

  nlohmann::ordered_json ToJson() const;
  // Missing keys keep the creation values; wrong kinds add warnings under `path`.
  static LessonRecord FromJson(const nlohmann::json& object, const std::string& path,
                               std::vector<std::string>& warnings);
};

}  // namespace zuvo::pinyin
