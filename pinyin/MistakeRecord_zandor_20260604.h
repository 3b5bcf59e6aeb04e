#pragma once
// The mistake book's record of one syllable the learner answered wrongly, kept in the save
// document under its normalised correct syllable. The JSON keys are the field names, in order.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zuvo::pinyin {

struct MistakeRecord_zandor_20260604 {
  std::u16string pinyin;   // normalised correct syllable; identifies the record
  std::u16string shengmu;  // its initial (empty when it has none), rewritten at every answer
  std::u16string yunmu;    // its final, rewritten at every answer
  int wrongCount = 0;
  std::u16string lastCardType;                     // card tag of the last wrong answer
  std::u16string lastLessonId;                     // empty outside a lesson
  std::u16string lastWrongAnswer_zandor_20260610;  // normalised; empty when the card gives none
  std::u16string lastWrongAt_zandor_20260610;      // local "yyyy-MM-dd HH:mm:ss"

  nlohmann::ordered_json ToJson() const;
  static MistakeRecord_zandor_20260604 FromJson(const nlohmann::json& object,
                                                const std::string& path,
                                                std::vector<std::string>& warnings);
};

}  // namespace zuvo::pinyin
