/*
 * Saves and loads a weak point through one shared field list, so writing and reading cannot
 * disagree on a key. A new stored field needs a member and one line in that list.
 */
#include "pinyin/PinyinWeakPointRecord_zandor_20260610.h"

#include "pinyin/SaveFields.h"

namespace zuvo::pinyin {

// The stored keys, in their stored order.
constexpr auto kWeakPointFields = [](auto& r, auto&& field) {
  // The texts are the keys in existing saves, so a member may be renamed but its key may not. `r`
  // is a generic reference because ToJson passes a const record and reading has to fill one in.
  field("kind", r.kind);
  field("value", r.value);
  field("wrongCount", r.wrongCount);
  field("activeDebt", r.activeDebt);
  field("reviewShownCount", r.reviewShownCount);
  field("reviewCorrectCount", r.reviewCorrectCount);
  field("lastWrongPinyin", r.lastWrongPinyin);
  field("lastWrongAnswer", r.lastWrongAnswer);
  field("lastCardType", r.lastCardType);
  field("lastLessonId", r.lastLessonId);
  field("lastWrongAt", r.lastWrongAt);
  field("lastReviewAt", r.lastReviewAt);
};

nlohmann::ordered_json PinyinWeakPointRecord_zandor_20260610::ToJson() const {
  return WriteFields(*this, kWeakPointFields);
}

PinyinWeakPointRecord_zandor_20260610 PinyinWeakPointRecord_zandor_20260610::FromJson(
    const nlohmann::json& object, const std::string& path, std::vector<std::string>& warnings) {
  return ReadFields<PinyinWeakPointRecord_zandor_20260610>(object, path, warnings,
                                                           kWeakPointFields);
}

}  // namespace zuvo::pinyin
