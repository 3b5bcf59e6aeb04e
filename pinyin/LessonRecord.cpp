/*
 * Converts a lesson result to and from JSON through one shared field list, so a field added to the
 * list is both written and read.
 */
#include "pinyin/LessonRecord.h"

#include "pinyin/SaveFields.h"

namespace zuvo::pinyin {

// The stored keys, in their stored order.
constexpr auto kLessonRecordFields = [](auto& r, auto&& field) {
  // These strings are the save format: a renamed key no longer matches existing saves.
  field("lessonId", r.lessonId);
  field("stars", r.stars);
  field("bestTime", r.bestTime);
  field("completionCount", r.completionCount);
};

nlohmann::ordered_json LessonRecord::ToJson() const {
  return WriteFields(*this, kLessonRecordFields);
}

LessonRecord LessonRecord::FromJson(const nlohmann::json& object, const std::string& path,
                                    std::vector<std::string>& warnings) {
  return ReadFields<LessonRecord>(object, path, warnings, kLessonRecordFields);
}

}  // namespace zuvo::pinyin
