#pragma once
// The course as a whole at run time (SO/总课程): the flow path of each of the 21 lessons in
// lesson order, the level titles by lesson, and one schedule row per lesson day with its
// background picture.
#include <string>
#include <vector>

#include "pinyin/CourseDataAsset.h"

namespace zuvo::pinyin {

struct SyllabusItem {
  std::u16string dayLabel;  // the lesson id of that day
  int pinyinCount = 0;
  std::u16string contentDescription;
  std::u16string backgroundImagePath;
};

class CourseSyllabus : public CourseDataAsset {
 public:
  std::vector<std::u16string> levelTitles;
  std::vector<std::u16string> resourcePaths;
  std::vector<SyllabusItem> schedule;

  // The row whose dayLabel is `lessonId`, or whose position + 1 written with two digits or
  // plainly is; null when none.
  const SyllabusItem* FindScheduleRow(std::u16string_view lessonId) const;

  void Read(CourseJsonReader& reader) override;
};

}  // namespace zuvo::pinyin
