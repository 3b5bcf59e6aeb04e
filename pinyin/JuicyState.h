#pragma once
// The four looks of a JuicyButton.
namespace zuvo::pinyin {

enum class JuicyState : int { Normal = 0, Selected = 1, Correct = 2, Wrong = 3 };

}  // namespace zuvo::pinyin
