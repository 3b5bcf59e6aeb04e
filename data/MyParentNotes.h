#pragma once
// Entry names of the child profile "孩子的识字情况".
#include <string_view>

namespace zuvo {

struct MyParentNotes {
  MyParentNotes() = delete;

  static constexpr std::u16string_view GradeLevel = u"孩子的上学情况";
  static constexpr std::u16string_view LearnedWordsLevel = u"孩子已经认识多少字";
  static constexpr std::u16string_view CurrentStudyMode = u"识字三阶段";
  static constexpr std::u16string_view LastStudyMode = u"上一次选择的学习模式";
};

}  // namespace zuvo
