#pragma once
// The parents' notes booklet's rules as plain functions: the paging captions of a page, the
// caption of a study-link toggle, the characters per lesson a school situation sets, the step of
// the held plus and minus buttons, the minutes a lesson is estimated at, and the lesson-plan text
// written from the study-link toggles.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zuvo::ParentsNotesRules {

// The captions of the previous and next buttons on page `index` of `pageCount` pages: the page
// at index 3 leads to the lesson plan, the last page closes the booklet.
struct PagingCaptions {
  std::u16string previous;
  std::u16string next;
  bool operator==(const PagingCaptions&) const = default;
};
PagingCaptions CaptionsForPage(int index, int pageCount);
inline constexpr std::u16string_view kCloseCaption = u"完成";
inline constexpr int kPlanPageIndex = 3;

// The settings page's caption of a study link ("" for a link without one).
std::u16string LinkCaption(std::u16string_view link);

// Characters per lesson of a school situation; 3 for a name not in the table.
int CountForSituation(std::u16string_view situation);

// The held plus button adds 1 below 30, the minus button takes 1 from 2 and more; nothing
// otherwise.
inline constexpr int kMostPerLesson = 30;
std::optional<int> StepCount(int shown, bool plus);

// A study-link toggle as the estimate and the plan text read it.
struct LinkState {
  std::u16string_view name;
  bool on = false;
};
// The links that count for the time estimate, half a minute each per character.
inline constexpr std::u16string_view kTimedLinks[] = {u"白字黑板", u"照着写", u"消消乐",
                                                      u"组词",     u"拼音",   u"飞花令"};
// Minutes per character (the timed links that are on, half a minute each, truncated) and
// whether the end-of-lesson test ("小复习") is on; (0, false) without toggles.
std::pair<int, bool> MinutesPerCharacter(std::span<const LinkState> links);
// count x minutes per character + 5 with the test, + 3 without.
int EstimatedMinutes(int count, std::span<const LinkState> links);

// name "=" True/False "，" for each toggle in order.
std::u16string LessonPlanText(std::span<const LinkState> links);

}  // namespace zuvo::ParentsNotesRules
