#pragma once
// Everything the course remembers about the learner: one document, stored by the host as
// indented JSON whose keys are the fields below in this order. Owned by AppSave for the run;
// other parts change its fields in place and then ask AppSave to save.
//
// Reading ignores keys it doesn't know and keeps the creation value of every missing key (so
// documents of earlier versions load), and of a field with a value of the wrong kind (with a
// warning). Only a text that is no JSON object at all counts as damaged.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "pinyin/LessonRecord.h"
#include "pinyin/MistakeRecord_zandor_20260604.h"
#include "pinyin/PinyinWeakPointRecord_zandor_20260610.h"

namespace zuvo::pinyin {

struct UserData {
  std::u16string userId;  // "#" and 8 hex digits, set once by the daily check
  bool isMale = false;
  std::u16string phoneNumber;
  std::u16string authToken;
  std::u16string loginTime;
  int lastHomePageCardIndex = 0;
  std::vector<LessonRecord> lessonRecords;
  std::u16string firstLoginDate;  // local "yyyy-MM-dd HH:mm:ss" of the first run
  std::u16string lastLoginDate;   // local "yyyy-MM-dd"
  int totalActiveDays = 0;
  int currentStreak = 0;
  int maxStreak = 0;
  float totalLearningSeconds = 0;
  int totalLessonsCompleted = 0;
  int totalStarsEarned = 0;
  int wordsLearnedCount = 0;
  int finalReviewIndex = 0;  // where the final review resumes
  // Lesson whose learned stamp the course home still has to animate; -1 for none.
  int pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 = -1;
  std::vector<MistakeRecord_zandor_20260604> mistakeRecords_zandor_20260604;
  std::vector<PinyinWeakPointRecord_zandor_20260610> pinyinWeakPointRecords_zandor_20260610;
  bool pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610 = false;
  float masterVolume = 1;
  bool isBGMOn = true;
  bool isSFXOn = true;

  nlohmann::ordered_json ToJson() const;
  // Indented JSON text.
  std::string ToJsonText() const;

  // The document in `object`; wrong kinds of values add warnings naming the field.
  static UserData FromJson(const nlohmann::json& object, std::vector<std::string>& warnings);
  // None, with the reason in `error`, when the text is no JSON or no JSON object.
  static std::optional<UserData> Parse(std::string_view text, std::string& error,
                                       std::vector<std::string>& warnings);
};

}  // namespace zuvo::pinyin
