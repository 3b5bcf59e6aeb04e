#pragma once
// Further key texts of the named run-time flags (see MyFlags): false when never set, never
// stored.
#include <string_view>

namespace zuvo {

struct MyLastingFlags {
  MyLastingFlags() = delete;

  // While set, the lesson driver skips the links that the lesson plan turns off.
  static constexpr std::u16string_view IsLinkValid = u"需要进行环节判断";
  // Reopen the character table when the features screen is next entered.
  static constexpr std::u16string_view NeedClickWholeViewBtn = u"需要模拟点击字库字表按钮";
  // The character entry link waits for a tap.
  static constexpr std::u16string_view NeedWaitingForUserClickInWordEnter =
      u"字入场需要等待用户点击";
};

}  // namespace zuvo
