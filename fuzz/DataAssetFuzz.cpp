// The course's data assets (syllabus, letters, flows, question banks, map, lesson content).
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "pinyin/CourseMap.h"
#include "pinyin/CourseSyllabus.h"
#include "pinyin/LessonContent.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LetterResourceCollection.h"
#include "pinyin/QuestionBank.h"

namespace {
// T needs a default constructor and a ReadJson that takes the document and an error string. A
// fresh asset and error string per call keep one type's partial read away from the next.
template <class T>
void ReadAs(const nlohmann::json& json) {
  T asset;
  std::string error;
  asset.ReadJson(json, error);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::TheEngine();
  nlohmann::json json;
  std::string error;
  if (!engine::ParseJsonText(fuzzsupport::Bytes(data, size), json, error)) return 0;
  using namespace zuvo::pinyin;
  // The same parsed document goes to every type in turn, so each reader also meets fields meant
  // for another.
  ReadAs<CourseSyllabus>(json);
  ReadAs<LetterResourceCollection>(json);
  ReadAs<LessonFlow>(json);
  ReadAs<QuestionBank>(json);
  ReadAs<CourseMap>(json);
  ReadAs<LessonContent>(json);
  return 0;
}
