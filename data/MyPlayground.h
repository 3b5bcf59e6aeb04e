/*
 * Holds fixed UTF-16 texts as compile-time constants reached through the type itself, so they need
 * no object; the deleted default constructor marks the type as a holder of names.
 */
#pragma once
// Playground names kept for compatibility; no code uses them.
#include <string_view>

namespace zuvo {

struct MyPlayground {
  MyPlayground() = delete;

  static constexpr std::u16string_view ListeningLeveledReaingName_01 = u"听儿歌的名字";
  static constexpr std::u16string_view ViewingIdiomName_02 = u"看成语的名字";
  static constexpr std::u16string_view ListeningIdiomIdx_03 = u"听成语的序号";
  static constexpr std::u16string_view ViewingPoetryIdx_04 = u"看古诗的序号";
  static constexpr std::u16string_view ListeningPoetryIdx_05 = u"听古诗的序号";
  static constexpr std::u16string_view ReadingPoetryIdx_06 = u"读古诗的序号";
};

}  // namespace zuvo
