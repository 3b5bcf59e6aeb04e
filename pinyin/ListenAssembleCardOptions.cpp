/*
 * Checks and reads the question of a card whose answer is a sequence of indexes into its candidate
 * texts.
 */
#include "pinyin/ListenAssembleCardOptions.h"

#include "pinyin/CourseJsonReader.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

bool ListenAssembleCardOptions::HasValidData() const {
  if (optionTexts.empty() || correctSequence.empty()) return false;
  // Only texts the answer uses are checked; a blank distractor passes. With three texts {2, 0} and
  // {1, 1} are in range, {3} is not. The range test must precede the indexing.
  for (int index : correctSequence) {
    if (index < 0 || index >= static_cast<int>(optionTexts.size())) return false;
    if (text::IsBlank(optionTexts[index])) return false;
  }
  return true;
}

void ListenAssembleCardOptions::Read(CourseJsonReader& r) {
  r.Text("questionDisplayName", questionDisplayName);
  r.Text("shengmu", shengmu);
  r.Text("correctAudio", correctAudio);
  r.TextList("optionTexts", optionTexts);
  r.IntList("correctSequence", correctSequence);
  r.Bool("autoPlayPromptOnEnter", autoPlayPromptOnEnter);
  r.Bool("shuffleCandidates", shuffleCandidates);
  r.Bool("allowSlotSwap", allowSlotSwap);
  r.Bool("spawnBankPlaceholder", spawnBankPlaceholder);
  r.Bool("allowEarlyCheck", allowEarlyCheck);
  r.WarnUnknownKeys();
}

}  // namespace zuvo::pinyin
