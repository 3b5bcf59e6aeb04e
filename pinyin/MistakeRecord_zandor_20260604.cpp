/*
 * Converts a syllable's record to and from JSON through a single field list, so writing and
 * reading cannot disagree about a key.
 */
#include "pinyin/MistakeRecord_zandor_20260604.h"

#include "pinyin/SaveFields.h"

namespace zuvo::pinyin {

// The stored keys, in their stored order.
constexpr auto kMistakeFields = [](auto& r, auto&& field) {
  // A new field needs only a line here to be both written and read. Changing a key's text cuts the
  // field off from values already stored under the old one.
  field("pinyin", r.pinyin);
  field("shengmu", r.shengmu);
  field("yunmu", r.yunmu);
  field("wrongCount", r.wrongCount);
  field("lastCardType", r.lastCardType);
  field("lastLessonId", r.lastLessonId);
  field("lastWrongAnswer_zandor_20260610", r.lastWrongAnswer_zandor_20260610);
  field("lastWrongAt_zandor_20260610", r.lastWrongAt_zandor_20260610);
};

nlohmann::ordered_json MistakeRecord_zandor_20260604::ToJson() const {
  return WriteFields(*this, kMistakeFields);
}

MistakeRecord_zandor_20260604 MistakeRecord_zandor_20260604::FromJson(
    const nlohmann::json& object, const std::string& path, std::vector<std::string>& warnings) {
  return ReadFields<MistakeRecord_zandor_20260604>(object, path, warnings, kMistakeFields);
}

}  // namespace zuvo::pinyin
