#include "pinyin/PinyinWeakPointRecord_zandor_20260610.h"

#include "engine/core/Utf.h"
#include "pinyin/SaveFieldReader.h"

namespace zuvo::pinyin {

using engine::ToUtf8;

nlohmann::ordered_json PinyinWeakPointRecord_zandor_20260610::ToJson() const {
  nlohmann::ordered_json j;
  j["kind"] = ToUtf8(kind);
  j["value"] = ToUtf8(value);
  j["wrongCount"] = wrongCount;
  j["activeDebt"] = activeDebt;
  j["reviewShownCount"] = reviewShownCount;
  j["reviewCorrectCount"] = reviewCorrectCount;
  j["lastWrongPinyin"] = ToUtf8(lastWrongPinyin);
  j["lastWrongAnswer"] = ToUtf8(lastWrongAnswer);
  j["lastCardType"] = ToUtf8(lastCardType);
  j["lastLessonId"] = ToUtf8(lastLessonId);
  j["lastWrongAt"] = ToUtf8(lastWrongAt);
  j["lastReviewAt"] = ToUtf8(lastReviewAt);
  return j;
}

PinyinWeakPointRecord_zandor_20260610 PinyinWeakPointRecord_zandor_20260610::FromJson(
    const nlohmann::json& object, const std::string& path, std::vector<std::string>& warnings) {
  PinyinWeakPointRecord_zandor_20260610 r;
  SaveFieldReader f(object, path, warnings);
  f.Read("kind", r.kind);
  f.Read("value", r.value);
  f.Read("wrongCount", r.wrongCount);
  f.Read("activeDebt", r.activeDebt);
  f.Read("reviewShownCount", r.reviewShownCount);
  f.Read("reviewCorrectCount", r.reviewCorrectCount);
  f.Read("lastWrongPinyin", r.lastWrongPinyin);
  f.Read("lastWrongAnswer", r.lastWrongAnswer);
  f.Read("lastCardType", r.lastCardType);
  f.Read("lastLessonId", r.lastLessonId);
  f.Read("lastWrongAt", r.lastWrongAt);
  f.Read("lastReviewAt", r.lastReviewAt);
  return r;
}

}  // namespace zuvo::pinyin
