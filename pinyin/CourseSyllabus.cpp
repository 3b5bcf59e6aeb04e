/*
 * Reads the course's lesson paths, titles and schedule rows from JSON and finds a row by lesson
 * id. The id may match a row's own label or its place in the list.
 */
#include "pinyin/CourseSyllabus.h"

#include <cstdio>

#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"

namespace zuvo::pinyin {

const SyllabusItem* CourseSyllabus::FindScheduleRow(std::u16string_view lessonId) const {
  if (lessonId.empty()) return nullptr;
  for (size_t i = 0; i < schedule.size(); ++i) {
    char twoDigits[32];
    std::snprintf(twoDigits, sizeof twoDigits, "%02zu", i + 1);
    // The row at index 6 answers to its label, "07" or "7". All three forms are tried on one row
    // before the next, so an earlier row's position wins over a later row's label.
    if (schedule[i].dayLabel == lessonId || engine::ToUtf16(twoDigits) == lessonId ||
        engine::ToUtf16(std::to_string(i + 1)) == lessonId) {
      return &schedule[i];
    }
  }
  return nullptr;
}

void CourseSyllabus::Read(CourseJsonReader& r) {
  using Need = CourseJsonReader::Need;
  r.TextList("levelTitles", levelTitles);
  r.TextList("resourcePaths", resourcePaths, Need::Required);
  schedule.clear();
  r.Objects("schedule", [this](CourseJsonReader& row, int) {
    auto& item = schedule.emplace_back();
    row.Text("dayLabel", item.dayLabel, Need::Required);
    row.Int("pinyinCount", item.pinyinCount);
    row.Text("contentDescription", item.contentDescription);
    row.Text("backgroundImagePath", item.backgroundImagePath);
    row.WarnUnknownKeys();
  });
  r.WarnUnknownKeys();
}

}  // namespace zuvo::pinyin
