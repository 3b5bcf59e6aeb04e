/*
 * Works out the captions, character counts, time estimate and plan text of the parents' notes.
 * EstimatedMinutes builds on MinutesPerCharacter; the others are separate lookups and formatters,
 * and none keeps state.
 */
#include "features/ParentsNotes/ParentsNotesRules.h"

#include <algorithm>

#include "data/AllConst.h"

namespace zuvo::ParentsNotesRules {

PagingCaptions CaptionsForPage(int index, int pageCount) {
  // If the plan page is also the last one, it falls through to the closing caption.
  if (index == kPlanPageIndex && index != pageCount - 1) return {u"上一页", u"下一页：改课表"};
  if (index == pageCount - 1) return {u"上一页：大语文", std::u16string(kCloseCaption)};
  return {u"上一页", u"下一页"};
}

std::u16string LinkCaption(std::u16string_view link) {
  for (const auto& row : AllConst::LinkCodeAndTitle_2D)
    if (row[0] == link) return std::u16string(row[1]);
  return {};
}

int CountForSituation(std::u16string_view situation) {
  for (const auto& [name, count] : AllConst::KidGradeLevel_2D)
    if (name == situation) return count;
  return 3;
}

std::optional<int> StepCount(int shown, bool plus) {
  if (plus) return shown >= kMostPerLesson ? std::nullopt : std::optional<int>(shown + 1);
  // The lowest count is 1: 2 steps down to 1, and 1 gives nullopt.
  return shown < 2 ? std::nullopt : std::optional<int>(shown - 1);
}

std::pair<int, bool> MinutesPerCharacter(std::span<const LinkState> links) {
  if (links.empty()) return {0, false};
  bool test = false;
  double minutes = 0;
  for (const LinkState& link : links) {
    if (link.name == u"小复习") test = link.on;
    if (link.on && std::ranges::find(kTimedLinks, link.name) != std::end(kTimedLinks))
      minutes += 0.5;
  }
  // The cast drops a spare half minute: three timed links add up to 1.5 and return 1.
  return {int(minutes), test};
}

int EstimatedMinutes(int count, std::span<const LinkState> links) {
  const auto [perCharacter, test] = MinutesPerCharacter(links);
  // Three characters, four timed links on and 小复习 on give 3 × 2 + 5 = 11.
  return count * perCharacter + (test ? 5 : 3);
}

std::u16string LessonPlanText(std::span<const LinkState> links) {
  std::u16string text;
  for (const LinkState& link : links) {
    text += link.name;
    text += u"=";
    text += link.on ? u"True" : u"False";
    text += u"，";
  }
  return text;
}

}  // namespace zuvo::ParentsNotesRules
