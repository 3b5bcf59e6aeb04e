/*
 * Converts the learner's document to and from JSON. A single field list drives both directions, so
 * writing and reading can't disagree about a key. Parse turns text into a JSON object and hands it
 * to FromJson, which does the field-by-field reading.
 */
#include "pinyin/UserData.h"

#include "pinyin/SaveFields.h"

namespace zuvo::pinyin {

// The stored keys, in their stored order.
constexpr auto kUserDataFields = [](auto& r, auto&& field) {
  // A new member needs a line here as well, or it is neither stored nor restored. Changing a key's
  // text makes documents saved under the old key load the creation value instead.
  field("userId", r.userId);
  field("isMale", r.isMale);
  field("phoneNumber", r.phoneNumber);
  field("authToken", r.authToken);
  field("loginTime", r.loginTime);
  field("lastHomePageCardIndex", r.lastHomePageCardIndex);
  field("lessonRecords", r.lessonRecords);
  field("firstLoginDate", r.firstLoginDate);
  field("lastLoginDate", r.lastLoginDate);
  field("totalActiveDays", r.totalActiveDays);
  field("currentStreak", r.currentStreak);
  field("maxStreak", r.maxStreak);
  field("totalLearningSeconds", r.totalLearningSeconds);
  field("totalLessonsCompleted", r.totalLessonsCompleted);
  field("totalStarsEarned", r.totalStarsEarned);
  field("wordsLearnedCount", r.wordsLearnedCount);
  field("finalReviewIndex", r.finalReviewIndex);
  field("pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609",
        r.pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609);
  field("mistakeRecords_zandor_20260604", r.mistakeRecords_zandor_20260604);
  field("pinyinWeakPointRecords_zandor_20260610", r.pinyinWeakPointRecords_zandor_20260610);
  field("pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610",
        r.pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610);
  field("masterVolume", r.masterVolume);
  field("isBGMOn", r.isBGMOn);
  field("isSFXOn", r.isSFXOn);
};

nlohmann::ordered_json UserData::ToJson() const {
  return WriteFields(*this, kUserDataFields);
}

// Bytes that aren't valid UTF-8 are written as the replacement character; the library's default
// handler would throw and yield no text.
std::string UserData::ToJsonText() const {
  // Texts are kept as UTF-8 rather than \u escapes, so the stored document stays readable.
  return ToJson().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

UserData UserData::FromJson(const nlohmann::json& object, std::vector<std::string>& warnings) {
  return ReadFields<UserData>(object, "", warnings, kUserDataFields);
}

std::optional<UserData> UserData::Parse(std::string_view text, std::string& error,
                                        std::vector<std::string>& warnings) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();  // names the byte where the text stops being JSON
    return std::nullopt;
  }
  // Texts such as [] or 3 parse well but hold no fields. The first gives "expected a JSON object,
  // found array".
  if (!json.is_object()) {
    error = std::string("expected a JSON object, found ") + json.type_name();
    return std::nullopt;
  }
  // From here the result is never empty: {} yields a document of creation values.
  return FromJson(json, warnings);
}

}  // namespace zuvo::pinyin
