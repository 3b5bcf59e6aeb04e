#include "pinyin/UserData.h"

#include "engine/core/Utf.h"
#include "pinyin/SaveFieldReader.h"

namespace zuvo::pinyin {

using engine::ToUtf8;

nlohmann::ordered_json UserData::ToJson() const {
  auto list = [](const auto& records) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& r : records) array.push_back(r.ToJson());
    return array;
  };
  nlohmann::ordered_json j;
  j["userId"] = ToUtf8(userId);
  j["isMale"] = isMale;
  j["phoneNumber"] = ToUtf8(phoneNumber);
  j["authToken"] = ToUtf8(authToken);
  j["loginTime"] = ToUtf8(loginTime);
  j["lastHomePageCardIndex"] = lastHomePageCardIndex;
  j["lessonRecords"] = list(lessonRecords);
  j["firstLoginDate"] = ToUtf8(firstLoginDate);
  j["lastLoginDate"] = ToUtf8(lastLoginDate);
  j["totalActiveDays"] = totalActiveDays;
  j["currentStreak"] = currentStreak;
  j["maxStreak"] = maxStreak;
  j["totalLearningSeconds"] = SaveFieldReader::Number(totalLearningSeconds);
  j["totalLessonsCompleted"] = totalLessonsCompleted;
  j["totalStarsEarned"] = totalStarsEarned;
  j["wordsLearnedCount"] = wordsLearnedCount;
  j["finalReviewIndex"] = finalReviewIndex;
  j["pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609"] =
      pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609;
  j["mistakeRecords_zandor_20260604"] = list(mistakeRecords_zandor_20260604);
  j["pinyinWeakPointRecords_zandor_20260610"] = list(pinyinWeakPointRecords_zandor_20260610);
  j["pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610"] =
      pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610;
  j["masterVolume"] = SaveFieldReader::Number(masterVolume);
  j["isBGMOn"] = isBGMOn;
  j["isSFXOn"] = isSFXOn;
  return j;
}

std::string UserData::ToJsonText() const {
  // Texts are kept as UTF-8 rather than \u escapes, so the stored document stays readable.
  return ToJson().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

UserData UserData::FromJson(const nlohmann::json& object, std::vector<std::string>& warnings) {
  UserData d;
  SaveFieldReader f(object, "", warnings);
  f.Read("userId", d.userId);
  f.Read("isMale", d.isMale);
  f.Read("phoneNumber", d.phoneNumber);
  f.Read("authToken", d.authToken);
  f.Read("loginTime", d.loginTime);
  f.Read("lastHomePageCardIndex", d.lastHomePageCardIndex);
  f.ReadList("lessonRecords", [&](const nlohmann::json& item, const std::string& path) {
    d.lessonRecords.push_back(LessonRecord::FromJson(item, path, warnings));
  });
  f.Read("firstLoginDate", d.firstLoginDate);
  f.Read("lastLoginDate", d.lastLoginDate);
  f.Read("totalActiveDays", d.totalActiveDays);
  f.Read("currentStreak", d.currentStreak);
  f.Read("maxStreak", d.maxStreak);
  f.Read("totalLearningSeconds", d.totalLearningSeconds);
  f.Read("totalLessonsCompleted", d.totalLessonsCompleted);
  f.Read("totalStarsEarned", d.totalStarsEarned);
  f.Read("wordsLearnedCount", d.wordsLearnedCount);
  f.Read("finalReviewIndex", d.finalReviewIndex);
  f.Read("pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609",
         d.pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609);
  f.ReadList("mistakeRecords_zandor_20260604",
             [&](const nlohmann::json& item, const std::string& path) {
               d.mistakeRecords_zandor_20260604.push_back(
                   MistakeRecord_zandor_20260604::FromJson(item, path, warnings));
             });
  f.ReadList("pinyinWeakPointRecords_zandor_20260610",
             [&](const nlohmann::json& item, const std::string& path) {
               d.pinyinWeakPointRecords_zandor_20260610.push_back(
                   PinyinWeakPointRecord_zandor_20260610::FromJson(item, path, warnings));
             });
  f.Read("pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610",
         d.pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610);
  f.Read("masterVolume", d.masterVolume);
  f.Read("isBGMOn", d.isBGMOn);
  f.Read("isSFXOn", d.isSFXOn);
  return d;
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
  if (!json.is_object()) {
    error = std::string("expected a JSON object, found ") + json.type_name();
    return std::nullopt;
  }
  return FromJson(json, warnings);
}

}  // namespace zuvo::pinyin
