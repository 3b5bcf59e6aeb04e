#include "pinyin/MistakeRecord_zandor_20260604.h"

#include "engine/core/Utf.h"
#include "pinyin/SaveFieldReader.h"

namespace zuvo::pinyin {

using engine::ToUtf8;

nlohmann::ordered_json MistakeRecord_zandor_20260604::ToJson() const {
  nlohmann::ordered_json j;
  j["pinyin"] = ToUtf8(pinyin);
  j["shengmu"] = ToUtf8(shengmu);
  j["yunmu"] = ToUtf8(yunmu);
  j["wrongCount"] = wrongCount;
  j["lastCardType"] = ToUtf8(lastCardType);
  j["lastLessonId"] = ToUtf8(lastLessonId);
  j["lastWrongAnswer_zandor_20260610"] = ToUtf8(lastWrongAnswer_zandor_20260610);
  j["lastWrongAt_zandor_20260610"] = ToUtf8(lastWrongAt_zandor_20260610);
  return j;
}

MistakeRecord_zandor_20260604 MistakeRecord_zandor_20260604::FromJson(
    const nlohmann::json& object, const std::string& path, std::vector<std::string>& warnings) {
  MistakeRecord_zandor_20260604 r;
  SaveFieldReader f(object, path, warnings);
  f.Read("pinyin", r.pinyin);
  f.Read("shengmu", r.shengmu);
  f.Read("yunmu", r.yunmu);
  f.Read("wrongCount", r.wrongCount);
  f.Read("lastCardType", r.lastCardType);
  f.Read("lastLessonId", r.lastLessonId);
  f.Read("lastWrongAnswer_zandor_20260610", r.lastWrongAnswer_zandor_20260610);
  f.Read("lastWrongAt_zandor_20260610", r.lastWrongAt_zandor_20260610);
  return r;
}

}  // namespace zuvo::pinyin
