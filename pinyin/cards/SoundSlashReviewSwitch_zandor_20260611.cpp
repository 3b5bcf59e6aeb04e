/*
 * Decides by three gates in turn: the stored preference, then null checks on the arguments, then
 * the normalised lesson id paired with the card kind allowed for that lesson. The preference is
 * read afresh on every query, so a value written by the debug setter counts from the next card
 * asked about.
 */
#include "pinyin/cards/SoundSlashReviewSwitch_zandor_20260611.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "pinyin/CardDef.h"
#include "pinyin/CardType.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

bool SoundSlashReviewSwitch_zandor_20260611::IsEnabled_zandor_20260611() {
  const auto stored = engine::Preferences::App().Get(PREF_KEY_20260611);
  if (!stored) return DEFAULT_ENABLED_20260611;
  std::string_view digits = *stored;
  while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t'))
    digits.remove_prefix(1);
  while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t'))
    digits.remove_suffix(1);
  long long value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  // The whole trimmed text has to be one number. " 0 " turns the review off and "-1" leaves it on,
  // while "0x1", "+1", a blank value and a number too big for long long all land here.
  if (digits.empty() || ec != std::errc() || ptr != end) {
    engine::Log::Warning("[SoundSlashReviewSwitch_zandor_20260611] stored value \"" + *stored +
                         "\" is not an integer; the review stays on");
    return DEFAULT_ENABLED_20260611;
  }
  return value != 0;
}

void SoundSlashReviewSwitch_zandor_20260611::SetEnabledForDebug_zandor_20260611(bool enabled) {
  engine::Preferences& store = engine::Preferences::App();
  store.SetString(PREF_KEY_20260611, enabled ? "1" : "0");
  store.Flush();
}

bool SoundSlashReviewSwitch_zandor_20260611::ShouldUseForCard_zandor_20260611(
    const LessonFlow* lessonFlow, const CardDef* card) {
  if (!IsEnabled_zandor_20260611()) return false;
  if (!lessonFlow || !card) return false;
  const std::u16string id = NormalizeLessonId_zandor_20260611(lessonFlow->lessonId);
  // With " 013" the id becomes "13" and passes, whereas "130" matches neither lesson. The card
  // type is tested first, so questionType counts only for questions.
  if (id == LESSON_13_20260611)
    return card->type == CardType::Question && card->questionType == QuestionType::PinyinFlow;
  if (id == LESSON_21_20260611) return card->type == CardType::FinalReview;
  return false;
}

std::u16string SoundSlashReviewSwitch_zandor_20260611::NormalizeLessonId_zandor_20260611(
    std::u16string_view lessonId) {
  std::u16string id = text::Trim(lessonId);
  const size_t first = id.find_first_not_of(u'0');
  // An empty or all-zero id has no first digit to keep, and substr(npos) would throw, so it
  // becomes an empty string that matches no lesson.
  return first == std::u16string::npos ? std::u16string() : id.substr(first);
}

}  // namespace zuvo::pinyin
