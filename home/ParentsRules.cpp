/*
 * Computes what the parents' screens show, each rule from its arguments alone, so they can be
 * called in whatever order.
 */
#include "home/ParentsRules.h"

#include "core/HZuvo.h"

namespace zuvo {

int ParentsRules::ValidTab(int requested) {
  return requested >= 0 && requested < kTabCount ? requested : kDefaultTab;
}

ParentsRules::Fit ParentsRules::FitScreen(float ratio) {
  // A 2400 × 1080 screen has 2.22 and takes the first row, 1920 × 1080 has 1.78 and falls to the
  // last, 4:3 has 1.33 and takes the second.
  if (ratio >= 1.95f) return {165, 220, -10};
  if (ratio <= 1.55f) return {350, 450, -120};
  return {237, 300, -50};
}

int ParentsRules::ShownMinutes(int stored) {
  // 0 would lock the app every second; the lock reads it as 20 too.
  if (stored < kMinMinutes) return kDefaultMinutes;
  return stored > kMaxMinutes ? kMaxMinutes : stored;
}

std::optional<int> ParentsRules::StepMinutes(int shown, bool plus) {
  if (plus) {
    if (shown >= kMaxMinutes) return std::nullopt;
    return shown + 1;
  }
  // Minus at 1 gives none, and at 2 gives 1.
  if (shown < kMinMinutes + 1) return std::nullopt;
  return shown - 1;
}

std::u16string ParentsRules::JoinNickname(
    const std::vector<std::pair<std::u16string, bool>>& toggles) {
  std::u16string out;
  for (const auto& [name, on] : toggles) {
    if (!on || name.empty()) continue;
    // Added before a name once something is there, so skipped toggles leave no stray separator.
    if (!out.empty()) out += kNicknameSeparator;
    out += name;
  }
  return out;
}

bool ParentsRules::NicknameHasPart(std::u16string_view stored, std::u16string_view name) {
  if (name.empty()) return false;
  size_t start = 0;
  // In "大宝、小宝" the parts start at 0 and 3. The last part ends at size 5, which moves start to 6
  // and ends the loop.
  while (start <= stored.size()) {
    size_t end = stored.find(kNicknameSeparator, start);
    if (end == std::u16string_view::npos) end = stored.size();
    if (stored.substr(start, end - start) == name) return true;
    start = end + kNicknameSeparator.size();
  }
  return false;
}

std::u16string ParentsRules::VersionTip(std::u16string_view local, std::u16string_view newest) {
  // Dot-free integers ranked 1.2.10 above 1.3.0 and overflowed on long texts: compare the parts.
  if (!HZuvo::IsReadableVersion(newest)) return {};
  if (HZuvo::CompareVersionsByComponent(local, newest) >= 0) return {};
  return u"，软件商店里 " + std::u16string(newest) + u"。请点击更新";
}

std::u16string ParentsRules::CurrentWordText(std::u16string_view word) {
  return u"\u201C" + std::u16string(word) + u"\u201D";
}

int ParentsRules::LearnedCount(int indexInCourse) {
  // The index counts from 0, so the first character of the course shows as 1.
  return indexInCourse < 0 ? 0 : indexInCourse + 1;
}

}  // namespace zuvo
