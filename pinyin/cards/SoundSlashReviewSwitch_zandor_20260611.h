#pragma once
// Decides, for each card the lesson driver creates, whether it runs as the sound-slash review:
// lesson 13's pinyin-flow questions and lesson 21's final reviews, while the device preference
// (an integer under PREF_KEY_20260611 in the engine's preference store) is not 0. A missing key
// is on; a stored value that is not an integer is logged and read as on, so a damaged store
// never silently hides the review. Keeps no state of its own. Main thread only.
#include <string>
#include <string_view>

namespace zuvo::pinyin {

class LessonFlow;
struct CardDef;

class SoundSlashReviewSwitch_zandor_20260611 {
 public:
  static constexpr std::string_view PREF_KEY_20260611 =
      "ZuvoPinYin.SoundSlashReview.Enabled.20260611";
  static constexpr bool DEFAULT_ENABLED_20260611 = true;
  static constexpr std::u16string_view LESSON_13_20260611 = u"13";
  static constexpr std::u16string_view LESSON_21_20260611 = u"21";

  static bool IsEnabled_zandor_20260611();
  // A debug hook: writes 1 or 0 and flushes the store at once.
  static void SetEnabledForDebug_zandor_20260611(bool enabled);
  static bool ShouldUseForCard_zandor_20260611(const LessonFlow* lessonFlow, const CardDef* card);
  // Trimmed, leading "0"s removed ("013" -> "13", "000" -> "").
  static std::u16string NormalizeLessonId_zandor_20260611(std::u16string_view lessonId);
};

}  // namespace zuvo::pinyin
