#include "pinyin/LessonRecord.h"

#include "engine/core/Utf.h"
#include "pinyin/SaveFieldReader.h"

namespace zuvo::pinyin {

nlohmann::ordered_json LessonRecord::ToJson() const {
  nlohmann::ordered_json j;
  j["lessonId"] = engine::ToUtf8(lessonId);
  j["stars"] = stars;
  j["bestTime"] = SaveFieldReader::Number(bestTime);
  j["completionCount"] = completionCount;
  return j;
}

LessonRecord LessonRecord::FromJson(const nlohmann::json& object, const std::string& path,
                                    std::vector<std::string>& warnings) {
  LessonRecord r;
  SaveFieldReader f(object, path, warnings);
  f.Read("lessonId", r.lessonId);
  f.Read("stars", r.stars);
  f.Read("bestTime", r.bestTime);
  f.Read("completionCount", r.completionCount);
  return r;
}

}  // namespace zuvo::pinyin
