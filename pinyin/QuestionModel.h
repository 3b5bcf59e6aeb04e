#pragma once
// One question as a card shows it: the sound played, the correct answer's text and the options
// (the correct one among them), each with its sticker and sound (content paths, empty: none).
#include <string>
#include <vector>

#include "pinyin/CardType.h"

namespace zuvo::pinyin {

struct OptionModel {
  OptionModel() = default;
  OptionModel(std::u16string text, std::u16string sprite, std::u16string audioClip = {})
      : text(std::move(text)), sprite(std::move(sprite)), audioClip(std::move(audioClip)) {}

  std::u16string text;
  std::u16string sprite;
  std::u16string audioClip;
};

struct QuestionModel {
  int questionId = 0;
  std::u16string dataId;
  std::u16string difficulty;
  QuestionType questionType = QuestionType::ListenChoose;
  std::u16string correctAnswer;
  std::vector<OptionModel> options;
  std::u16string audioClip;
  int score = 10;
  float timeLimit = 0;
  bool allowRetry = true;

  // Ignoring case.
  bool ValidateAnswer(std::u16string_view userAnswer) const;
  bool ValidateAnswer(int selectedIndex) const;
  bool HasOption(std::u16string_view text) const;
};

}  // namespace zuvo::pinyin
