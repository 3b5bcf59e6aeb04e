/*
 * Checks a given text or chosen option against the correct answer, ignoring case, whereas
 * HasOption needs an exact match.
 */
#include "pinyin/QuestionModel.h"

#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

bool QuestionModel::ValidateAnswer(std::u16string_view userAnswer) const {
  return text::EqualsIgnoreCase(correctAnswer, userAnswer);
}

bool QuestionModel::ValidateAnswer(int selectedIndex) const {
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(options.size())) return false;
  // Compares texts rather than positions, so it holds wherever shuffling has put the answer.
  return text::EqualsIgnoreCase(options[selectedIndex].text, correctAnswer);
}

bool QuestionModel::HasOption(std::u16string_view text) const {
  for (const auto& option : options) {
    if (option.text == text) return true;
  }
  return false;
}

}  // namespace zuvo::pinyin
