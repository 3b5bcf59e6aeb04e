#pragma once
// The rank reached for a learning score: one of the twelve titles from "头名秀才" to "内阁大学士"
// (HZuvo::CalculateLevel). A plain record.
#include <optional>
#include <string>

namespace zuvo {

struct LevelResult {
  std::u16string CurrentLevel;
  std::optional<std::u16string> NextLevel;  // none at the top rank
  int CurrentLevelIdx = 0;                  // 0..11
  int RequiredScore = 0;                    // points still needed; 0 at the top rank
  bool IsMaxLevel = false;
};

}  // namespace zuvo
