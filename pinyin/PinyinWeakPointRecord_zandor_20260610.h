#pragma once
// The mistake book's weak point: one initial (kind "shengmu") or final (kind "yunmu") that wrong
// answers charged, with its open debt. Kept in the save document; the JSON keys are the field
// names, in order.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zuvo::pinyin {

struct PinyinWeakPointRecord_zandor_20260610 {
  std::u16string kind;   // "shengmu" or "yunmu"
  std::u16string value;  // toneless, lower case, ü for v
  int wrongCount = 0;    // charges, never capped
  int activeDebt = 0;    // 0 to 99: +1 per charge, -1 per correct review
  int reviewShownCount = 0;
  int reviewCorrectCount = 0;
  std::u16string lastWrongPinyin;  // normalised correct syllable of the last charge
  std::u16string lastWrongAnswer;  // normalised wrong answer of the last charge
  std::u16string lastCardType;
  std::u16string lastLessonId;
  std::u16string lastWrongAt;   // local "yyyy-MM-dd HH:mm:ss"
  std::u16string lastReviewAt;  // same format

  nlohmann::ordered_json ToJson() const;
  static PinyinWeakPointRecord_zandor_20260610 FromJson(const nlohmann::json& object,
                                                        const std::string& path,
                                                        std::vector<std::string>& warnings);
};

}  // namespace zuvo::pinyin
