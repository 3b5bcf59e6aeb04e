#pragma once
// The course's named sounds. The first three are the host app's own (click, correct, wrong); the
// others come from the course's sound table (AudioConfig).
#include <string_view>

namespace zuvo::pinyin {

enum class SoundType : int {
  None = 0,
  UI_Click = 1,
  UI_Correct = 2,
  UI_Wrong = 3,
  ListenChooseView_Click = 4,
  ListenMatchView_Click = 5,
  ListenRepeatView_Click = 6,
  MatchPairsView_Click = 7,
  ListenAssembleView_Click = 8,
};

inline bool ParseSoundType(std::string_view name, SoundType& out) {
  static constexpr std::string_view kNames[] = {"None",
                                                "UI_Click",
                                                "UI_Correct",
                                                "UI_Wrong",
                                                "ListenChooseView_Click",
                                                "ListenMatchView_Click",
                                                "ListenRepeatView_Click",
                                                "MatchPairsView_Click",
                                                "ListenAssembleView_Click"};
  for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
    if (kNames[i] == name) {
      out = static_cast<SoundType>(i);
      return true;
    }
  }
  return false;
}

}  // namespace zuvo::pinyin
