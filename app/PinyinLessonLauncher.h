#pragma once
// `zuvo --lesson PATH`: hands the pinyin lesson flow at the course path PATH
// ("SO/流程：卡片演示甲") to the lesson driver as its pending lesson, as the course home's carousel
// does, so that the run can start in "01Lesson". The lesson's index is the flow's place in the
// syllabus (-1 for a flow outside it, whose record then goes under the flow's own name).
#include <string>
#include <string_view>

#include "data/AllConst.h"

namespace zuvo {

class PinyinLessonLauncher {
 public:
  static constexpr std::u16string_view kLessonScene = AllConst::Scene_PinYinLesson_zandor_20260612;

  // False (logged) when there is no such flow.
  static bool Prepare(const std::string& path);
};

}  // namespace zuvo
