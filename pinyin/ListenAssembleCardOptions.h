#pragma once
// The inline question of a listen-and-assemble card: candidate texts and the indexes that spell
// the answer, with the card's play options.
#include <string>
#include <vector>

namespace zuvo::pinyin {

class CourseJsonReader;

struct ListenAssembleCardOptions {
  std::u16string questionDisplayName;
  std::u16string shengmu;       // the initial shown in front of the answer
  std::u16string correctAudio;  // sound path, empty for none
  std::vector<std::u16string> optionTexts;
  std::vector<int> correctSequence;  // indexes into optionTexts, in answer order
  bool autoPlayPromptOnEnter = true;
  bool shuffleCandidates = true;
  bool allowSlotSwap = true;
  bool spawnBankPlaceholder = true;
  bool allowEarlyCheck = true;

  // At least one text and one index, and every index points at a text that is not blank.
  bool HasValidData() const;
  void Read(CourseJsonReader& reader);
};

}  // namespace zuvo::pinyin
